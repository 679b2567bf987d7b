/*
 * Sends requests through Http and checks when and how their replies arrive. Keep makes a callback
 * that collects replies in the fixture in order of arrival, while the player runs the frames in
 * which they are handed over.
 */
#include "platform/net/http.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>

#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "platform/net/server_link.h"
#include "support/local_server.h"
#include "support/player.h"

using namespace testing;

namespace {

class HttpClient : public Test {
protected:
    Http::Callback Keep() {
        return [this](const Http::Reply& reply) { replies.push_back(reply); };
    }

    Player player;
    std::vector<Http::Reply> replies;
};

TEST_F(HttpClient, WithoutAServerARequestFailsOnTheNextFrame) {
    Http::Send({.path = "status"}, Keep());
    // Send itself does not call back, even when failure is certain; the caller hears of it a frame
    // later.
    EXPECT_THAT(replies, IsEmpty());
    player.Frames(1);
    EXPECT_FALSE(replies.at(0).Ok());
}

TEST_F(HttpClient, GivesUpOnALongReplyAndOnASilentServer) {
    const LocalServer server;
    // The server's status text is 15 bytes long, so a limit of 5 cuts it off.
    Http::Send({.path = "status", .maxReplyBytes = 5}, Keep());
    ASSERT_TRUE(player.WaitForReplies());
    EXPECT_THAT(replies.at(0).error, HasSubstr("too large"));

    // A socket that listens but never accepts: the system completes the connection, and no reply
    // follows. Port 0 lets the system choose a free port, which getsockname then reads back.
    const int silent = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(silent, reinterpret_cast<sockaddr*>(&address), size), 0);
    listen(silent, 1);
    getsockname(silent, reinterpret_cast<sockaddr*>(&address), &size);
    ServerLink::Use(ServerAddress{.port = ntohs(address.sin_port)});
    Http::Send({.path = "status", .timeout = 0.2f}, Keep());
    ASSERT_TRUE(player.WaitForReplies());
    EXPECT_THAT(replies.at(1).error, HasSubstr("Timeout"));
    close(silent);
}

TEST_F(HttpClient, AnswersWhilePausedButOnlyThoseStillThere) {
    const LocalServer server;
    Time::SetScale(0);
    auto& stays = Node::Create("Stays").Add<Component>();
    auto& goes = Node::Create("Goes").Add<Component>();
    // Each component asks twice, by callback and by coroutine, which makes four requests.
    // Destroying one component drops its two, and the other's still arrive although time stands
    // still.
    for (Component* asker : {&stays, &goes}) {
        Http::Send({.path = "status"}, *asker, Keep());
        asker->Start([this]() -> Routine {
            const Http::Request request{.path = "status"};
            Http::Reply reply;
            co_await Http::Fetch(request, reply);
            replies.push_back(reply);
        });
    }
    goes.node.DestroyNow();
    ASSERT_TRUE(player.WaitForReplies());
    EXPECT_THAT(replies, AllOf(SizeIs(2), Each(Field(&Http::Reply::body, "Velkrath server"))));
}

}  // namespace
