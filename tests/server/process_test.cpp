/*
 * Checks that an answered upload outlasts a kill, that a server starts only where none answers
 * yet, and how a server address is read from text.
 */
#include <csignal>

#include "protocol/room_socket.h"
#include "server/web.h"
#include "support/local_server.h"
#include "support/server_process.h"

namespace {

TEST(ServerProgram, KeepsAnAnsweredUploadThroughAKillAndStopsCleanlyOnASignal) {
    const TemporaryFolder folder;
    Player player;
    ServerProcess first(folder.Path());
    ASSERT_EQ(Ask(player, UploadOf("survivorAB", LevelText("Survivor"))).body, "success");
    // SIGKILL cannot be caught, so no clean-up runs; the map is found again only if it was stored
    // before the answer went out.
    first.End(SIGKILL);

    ServerProcess second(folder.Path());
    EXPECT_EQ(Ask(player, {.path = "GetMaps.php?ID=survivorAB"}).body, LevelText("Survivor"));
    EXPECT_EQ(second.End(SIGTERM), 0);
}

TEST(HostedServer, StartsOnlyWhereNoneAnswers) {
    LocalServer running;
    const TemporaryFolder folder;
    const server::Options options{.address = running.Address(), .dataFolder = folder.Path()};
    EXPECT_EQ(server::StartUnlessRunning(options), nullptr);
    EXPECT_THROW(server::Server{options}, server::AddressTaken);

    running.Stop();
    // The started server lives only to the end of this statement, which frees the port for the
    // listener below; faced with that other program, the next start takes a different port.
    EXPECT_EQ(server::StartUnlessRunning(options)->Address().port, options.address.port);
    const auto anotherProgram = protocol::RoomSocket::Listen(options.address, 1);
    EXPECT_NE(server::StartUnlessRunning(options)->Address().port, options.address.port);
}

TEST(ServerOption, IsAHostWithAnOptionalPort) {
    EXPECT_EQ(ServerAddress::Parse("trails.example")->Text(), "trails.example:27460");
    EXPECT_EQ(ServerAddress::Parse("10.0.0.7:80")->Text(), "10.0.0.7:80");
    for (const char* bad : {"", ":80", "host:", "host:0", "host:65536", "host:80x", "http://host", "me@host"}) {
        EXPECT_FALSE(ServerAddress::Parse(bad)) << bad;
    }
}

}  // namespace
