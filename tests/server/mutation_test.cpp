// Damaged messages and requests, from a fixed seed. VELKRATH_MUTATIONS=20 makes the runs twenty times as long.
#include <arpa/inet.h>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <random>

#include "server/relay_table.h"
#include "server/server.h"
#include "support/temporary_folder.h"

using namespace protocol;
using namespace testing;
#include "support/mutations.h"

namespace {

class Mutator {
public:
    size_t Below(size_t top) { return top == 0 ? 0 : random_() % top; }

    // Copies a random sample and makes zero to three edits, so about a quarter of the results stay
    // whole and can get a vandal past the first checks. The list of samples must not be empty,
    // since samples[0] would be read even then.
    std::string From(const std::vector<std::string>& samples) {
        std::string bytes = samples[Below(samples.size())];
        for (size_t edits = Below(4); edits > 0; --edits) {
            const size_t at = Below(bytes.size());
            const std::string& other = samples[Below(samples.size())];
            switch (Below(6)) {
                case 0: bytes.replace(at, 1, 1, static_cast<char>(Below(256))); break;
                case 1: bytes.replace(at, 1, 1, static_cast<char>(Below(8))); break;
                // Close to the end fewer than four bytes are replaced by four, so the string
                // grows: at the last byte, by three.
                case 2: bytes.replace(at, 4, "\xFF\xFF\xFF\x7F"); break;
                // Erases at most size - 1 bytes, so a string that was not empty never becomes so.
                case 3: bytes.erase(at, Below(bytes.size())); break;
                case 4: bytes.insert(at, Below(9000), bytes[at]); break;
                default: bytes.insert(at, other.substr(Below(other.size()), Below(24)));
            }
        }
        return bytes;
    }

private:
    std::mt19937 random_{20260101};
};

// Some messages are about the given view and some about 1001, the honest player's. Joined is among
// them too, though it is the relay that sends it.
std::vector<std::string> SampleMessages(int view) {
    const std::vector<NetValue> values{true, uint8_t{2}, 7, 1.5f, glm::vec3(1), glm::quat(), "text"};
    const NetProperties properties{{{"Scene", "Quarry"}, {"GameType", 1}}};
    std::vector<std::string> samples;
    for (const auto& message : std::initializer_list<protocol::Message>{
             Hello{"3.0"}, Enter{true, true, "honest"}, Enter{true, true, "other", "key", {2, properties, {"Scene"}}},
             Leave{}, SetProfile{1, {"Eve", properties}}, SetOpen{true}, SetVisible{false}, CreateView{view, "Truck"},
             DestroyView{view}, DestroyView{1001}, Packet{1, view, values}, Packet{1, 1001, values},
             protocol::Call{1, view, CallTarget::AllBuffered, 0, "Name", values},
             protocol::Call{1, 1001, CallTarget::OnePlayer, 2, "Name", values},
             Joined{{"honest"}, true, 1, {{2, {"Bob"}}}}}) {
        samples.push_back(Encode(message));
    }
    return samples;
}

TEST(Mutations, OfRelayMessagesLeaveOtherPlayersPlaying) {
    RelayTable table;
    table.Seat(1, "honest");
    table.Seat(2, "honest");
    table.Say(1, CreateView{1001});
    Mutator mutator;
    std::map<int, std::vector<std::string>> samples;  // For each vandal, about a view that it may own.
    size_t forwarded = 0;

    for (int i = 0; i < Scaled(5000); ++i) {
        const int vandal = 3 + static_cast<int>(mutator.Below(4));
        // A vandal starts afresh when it is new, when the relay has dropped it, or about once in
        // 200 rounds. The erase both asks and clears, so one drop brings one reconnection. Until
        // it has joined it has no number, hence view 0.
        if (!samples.contains(vandal) || table.dropped.erase(vandal) || mutator.Below(200) == 0) {
            table.relay.Connected(vandal, table.now);
            samples[vandal] = SampleMessages(0);
        }
        // Five milliseconds a round make 25 seconds of relay time over 5000 rounds; without them
        // all messages would come at one instant, and the honest player would look like a flood.
        table.Wait(std::chrono::milliseconds(5));
        table.relay.Received(vandal, mutator.From(samples[vandal]), table.now);
        for (const std::string& bytes : std::exchange(table.sent[vandal], {})) {
            const protocol::Message message = Decode(bytes).value();
            if (const auto* joined = std::get_if<Joined>(&message))
                samples[vandal] = SampleMessages(joined->number * 1000);
            // A room's state is the master's to change: a vandal in the room is told how it stands instead.
            forwarded += std::holds_alternative<SetOpen>(message) || std::holds_alternative<SetVisible>(message);
        }

        // Counted before Take empties the list. Player 1 has not spoken since the last round, so
        // any packet for 1001 seen here would come from a vandal.
        forwarded += table.sent[2].size();
        EXPECT_THAT(table.Take<Packet>(2), Each(Field(&Packet::view, Ne(1001))));
        table.Say(1, Packet{.view = 1001, .values = {i}});
        ASSERT_THAT(table.Take<Packet>(2), ElementsAre(Field(&Packet::values, ElementsAre(NetValue(i)))));
        table.sent[1].clear();
    }
    EXPECT_GT(forwarded, 100u) << "the vandals never got into the room";
}

/// Sends the bytes as they are, and gives all that comes back.
std::string Exchange(uint16_t port, const std::string& bytes) {
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    std::string reply;
    if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        // A damaged request may make the server close early; MSG_NOSIGNAL turns the write into an
        // error instead of a signal that would end the test.
        send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        // Ends the sending side only, so a request cut short is seen to be over while the answer
        // can still be read; the loop then reads until the server closes.
        shutdown(connection, SHUT_WR);
        std::array<char, 4096> piece{};
        for (ssize_t count = 0; (count = recv(connection, piece.data(), piece.size(), 0)) > 0;) {
            reply.append(piece.data(), count);
        }
    }
    close(connection);
    return reply;
}

struct Caller {
    std::string token;
    std::string session;

    // Leaves out the blank line that ends the headers: Get adds it at once, and Post after its own
    // two headers. The Range skips bytes 6 to 8, so an honest download that obeyed it would fail
    // the check for the whole level.
    std::string Head(const std::string& start) const {
        return fmt::format("{} HTTP/1.1\r\nX-Velkrath-Token: {}\r\nX-Velkrath-Session: {}\r\nRange: bytes=0-5,9-\r\n",
                           start, token, session);
    }
    std::string Get(const std::string& path) const { return Head("GET /" + path) + "\r\n"; }
    std::string Post(const std::string& path, const std::string& body, const char* type = "application/json") const {
        return fmt::format("{}Content-Type: {}\r\nContent-Length: {}\r\n\r\n{}", Head("POST /" + path), type,
                           body.size(), body);
    }
    std::string Upload(const std::string& id, const std::string& level) const {
        // Both parts start from this text; the first has the plain value "file", and only the
        // second gets a file name, which carries the map's id.
        const char* part = "--b\r\nContent-Disposition: form-data; name=\"file\"";
        return Post("UploadFile.php",
                    fmt::format("{0}\r\n\r\nfile\r\n{0}; filename=\"{1}\"\r\n\r\n{2}\r\n--b--\r\n", part, id, level),
                    "multipart/form-data; boundary=b");
    }
};

TEST(Mutations, OfHttpRequestsLeaveOthersMapsAlone) {
    const TemporaryFolder folder;
    // Port 0 lets the system choose a free port, read back below. An error that the server reports
    // fails the test, whatever its answers look like.
    const server::Server server({.address = {.port = 0},
                                 .dataFolder = folder.Path(),
                                 .reportError = [](std::string_view error) { ADD_FAILURE() << error; }});
    const auto exchange = std::bind_front(Exchange, server.Address().port);
    const Caller honest{std::string(32, 'a')};
    const std::string level = "Honest\nA map\n0\nTrue\nAnn\n1\n";
    ASSERT_THAT(exchange(honest.Upload("honestAAAA", level)), EndsWith("success"));

    Caller vandal{"0123456789abcdef0123456789abcdef"};
    const std::string login = R"({"installation": ")" + vandal.token + "\"}";
    const std::string welcome = exchange(vandal.Post("api/login", login));
    // The session is the 32 characters before the last two of the answer. An answer under 34 bytes
    // would wrap the subtraction and make substr throw.
    vandal.session = welcome.substr(welcome.size() - 34, 32);
    const std::string score = R"({"name": "Hill", "code": "GC", "value": -5, "amount": 9, "start": 0, "count": 10})";
    ASSERT_THAT(exchange(vandal.Post("api/create-statistic", score)), HasSubstr("200 OK"));

    const std::string vandalism = "Vandal\n|\n0\nFalse\nEve\n";
    // None of the samples carries the honest caller's token, so whatever they do must leave
    // honestAAAA as it was.
    std::vector<std::string> samples{vandal.Upload("honestAAAA", vandalism), vandal.Upload("vandalAAAA", vandalism),
                                     vandal.Post("api/login", R"({"installation": ")" + std::string(32, 'b') + "\"}")};
    for (const char* path :
         {"GetMaps.php?meta&from=0&count=20&sortType=nameAsc&search=%C3%a&favsList=blank999vandalAAAA999&includeHidden="
          "1",
          "GetMaps.php?ID=vandalAAAA", "MapRemover.php?ID=honestAAAA", "ChangeMapRating.php?ID=vandalAAAA&amount=-1",
          "LevelPics/honestAAAA.jpg", "RoutesHandlerNew.php?submit&playerID=Eve&routeID=routeAAAAA&time=1.5"}) {
        samples.push_back(vandal.Get(path));
    }
    const std::vector<std::string> operations{"api/set-display-name", "api/add-currency", "api/update-statistic",
                                              "api/create-statistic", "api/leaderboard"};

    Mutator mutator;
    for (int i = 0; i < Scaled(500); ++i) {
        // Some keep a sound frame around a damaged body, so that the damage gets past the HTTP parser.
        const std::string& operation = operations[mutator.Below(operations.size())];
        // Of four rounds one damages a JSON body, one a level and two the whole request; Post
        // counts the length after the damage, so the first two stay well framed.
        exchange(i % 4 == 0   ? vandal.Post(operation, mutator.From({score}))
                 : i % 4 == 1 ? vandal.Upload("vandalAAAA", mutator.From({vandalism}))
                              : mutator.From(samples));
        if (i % 50 == 49) {
            ASSERT_THAT(exchange(honest.Get("GetMaps.php?ID=honestAAAA")), EndsWith(level));
        }
    }
}

}  // namespace
