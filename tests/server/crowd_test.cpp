// Many connections at once against a real relay on loopback: hoarders, and senders of messages that never end.
#include <arpa/inet.h>
#include <enet/enet.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <ctime>
#include <fstream>

#include "protocol/room_messages.h"
#include "server/http/listener.h"
#include "server/web.h"
#include "support/local_server.h"
#include "support/room_guest.h"

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

/// Connections made with the library itself, from an address of the loopback range other than the game's.
class Crowd {
public:
    Crowd() { enet_initialize(); }
    Crowd(const Crowd&) = delete;
    ~Crowd() {
        for (ENetHost* host : hosts_) enet_host_destroy(host);
    }

    /// `count` connections from the address, in one socket.
    void FromOne(const char* address, const ServerAddress& to, int count) { Add(address, to, count); }
    /// One connection from each of `count` addresses.
    void FromMany(const ServerAddress& to, int count) {
        for (int i = 0; i < count; ++i) Add(fmt::format("127.0.{}.{}", 1 + i / 250, 1 + i % 250).c_str(), to, 1);
    }

    /// Keeps every connection answering for that long.
    void Serve(Clock::duration time) {
        const auto end = Clock::now() + time;
        do {
            for (ENetHost* host : hosts_) {
                ENetEvent event;
                while (enet_host_service(host, &event, 0) > 0) {
                    if (event.type == ENET_EVENT_TYPE_CONNECT) ++connected;
                    if (event.type == ENET_EVENT_TYPE_DISCONNECT) ++disconnected;
                    if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
                }
            }
            std::this_thread::sleep_for(2ms);
        } while (Clock::now() < end);
    }

    void SayHello() {
        const std::string hello = protocol::Encode(protocol::Hello{"3.0"});
        for (ENetPeer* peer : Connected()) {
            enet_peer_send(peer, 0, enet_packet_create(hello.data(), hello.size(), ENET_PACKET_FLAG_RELIABLE));
        }
    }

    /// Sends by hand only the first fragment of `count` reliable messages of the largest size on each connection.
    void StartMessages(int count) {
        for (ENetPeer* peer : Connected()) {
            for (int message = 0; message < count; ++message) {
                const auto start =
                    static_cast<uint16_t>(peer->channels[0].outgoingReliableSequenceNumber + 1 + message * 100);
                struct [[gnu::packed]] {
                    uint16_t peerID;
                    ENetProtocolSendFragment fragment;
                    char byte;
                } datagram{};
                datagram.peerID =
                    htons(peer->outgoingPeerID | (peer->outgoingSessionID << ENET_PROTOCOL_HEADER_SESSION_SHIFT));
                datagram.fragment = {
                    .header = {.command =
                                   ENET_PROTOCOL_COMMAND_SEND_FRAGMENT | int{ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE},
                               .channelID = 0,
                               .reliableSequenceNumber = htons(start)},
                    .startSequenceNumber = htons(start),
                    .dataLength = htons(1),
                    .fragmentCount = htonl(128),
                    .fragmentNumber = 0,
                    .totalLength = htonl(protocol::kMaxMessageBytes),
                    .fragmentOffset = 0,
                };
                const ENetBuffer buffer{.data = &datagram, .dataLength = sizeof datagram};
                enet_socket_send(peer->host->socket, &peer->address, &buffer, 1);
            }
        }
    }

    int connected = 0;
    int disconnected = 0;

private:
    void Add(const char* from, const ServerAddress& to, int count) {
        ENetAddress local{.port = 0};
        enet_address_set_host_ip(&local, from);
        ENetHost* host = enet_host_create(&local, count, 2, 0, 0);
        ASSERT_NE(host, nullptr) << from;
        hosts_.push_back(host);
        ENetAddress remote{.port = to.port};
        enet_address_set_host(&remote, to.host.c_str());
        for (int i = 0; i < count; ++i) enet_host_connect(host, &remote, 2, 0);
    }

    std::vector<ENetPeer*> Connected() const {
        std::vector<ENetPeer*> peers;
        for (ENetHost* host : hosts_) {
            for (ENetPeer& peer : std::span(host->peers, host->peerCount)) {
                if (peer.state == ENET_PEER_STATE_CONNECTED) peers.push_back(&peer);
            }
        }
        return peers;
    }

    std::vector<ENetHost*> hosts_;
};

size_t ResidentBytes() {
    size_t pages = 0;
    size_t resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

TEST(Crowd, OneAddressHoldingAThousandConnectionsShutsNobodyOut) {
    LocalServer server;
    Crowd hoarder;
    hoarder.FromOne("127.0.0.2", server.Address(), 1100);
    hoarder.Serve(2s);
    EXPECT_EQ(hoarder.connected, 32) << "an address's share";

    const auto start = Clock::now();
    RoomGuest newcomer(server.Address());
    EXPECT_GT(newcomer.Enter("room"), 0);
    EXPECT_LT(Clock::now() - start, 1s);

    hoarder.Serve(5s);
    EXPECT_EQ(hoarder.disconnected, hoarder.connected) << "none of them said hello";
}

TEST(Crowd, MessagesThatNeverEndHoldLittleMemory) {
    LocalServer server;
    Crowd senders;
    senders.FromMany(server.Address(), 500);
    senders.Serve(2s);
    ASSERT_EQ(senders.connected, 500);
    senders.SayHello();
    senders.Serve(500ms);

    const size_t before = ResidentBytes();
    senders.StartMessages(17);
    senders.Serve(1500ms);
    const size_t after = ResidentBytes();
    EXPECT_LT(after - before, 20u << 20) << (after - before) / 1024 << " KB";
    EXPECT_EQ(senders.disconnected, 0) << "the relay keeps them as long as they answer";

    RoomGuest newcomer(server.Address());
    EXPECT_GT(newcomer.Enter("room"), 0);
}

/// A connection from that loopback address, or -1.
int Dial(const std::string& from, uint16_t port) {
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in local{AF_INET, 0, {}};
    inet_pton(AF_INET, from.c_str(), &local.sin_addr);
    const sockaddr_in remote{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    if (bind(connection, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0 ||
        connect(connection, reinterpret_cast<const sockaddr*>(&remote), sizeof remote) != 0) {
        close(connection);
        return -1;
    }
    return connection;
}

/// How many of the connections the server has closed; all are closed after.
int CloseCountingClosed(const std::vector<int>& connections) {
    int closed = 0;
    for (const int connection : connections) {
        char byte = 0;
        closed += recv(connection, &byte, 1, MSG_DONTWAIT) == 0;
        close(connection);
    }
    return closed;
}

TEST(Crowd, SlowHttpClientsKeepNobodyWaiting) {
    LocalServer server;
    Player player;
    ASSERT_TRUE(Ask(player, UploadOf("quarryAAAA", LevelText("Quarry"))).Ok());
    std::vector<int> slow;
    for (int i = 0; i < 500; ++i)
        slow.push_back(Dial(fmt::format("127.0.{}.{}", 1 + i / 250, 1 + i % 250), server.Address().port));
    ASSERT_THAT(slow, testing::Each(testing::Ge(0)));

    const std::string head = "GET /status HTTP/1.1\r\nHost: a\r\n";
    for (size_t byte = 0; byte < 4; ++byte) {
        for (const int connection : slow) send(connection, &head[byte], 1, MSG_NOSIGNAL);
        for (const char* path :
             {"status", "GetMaps.php?meta&from=0&count=20&sortType=None&search=&favsList=&includeHidden=0"}) {
            const auto start = Clock::now();
            const Http::Reply reply = Ask(player, {.path = path});
            EXPECT_LT(Clock::now() - start, 1s) << path;
            EXPECT_TRUE(reply.Ok()) << path << ": " << reply.error;
        }
        std::this_thread::sleep_for(1s);
    }

    std::this_thread::sleep_for(2s);
    EXPECT_EQ(CloseCountingClosed(slow), 500) << "a head has a few seconds to arrive";
}

TEST(Crowd, OneAddressHasAShareOfHttpConnections) {
    LocalServer server;
    std::vector<int> held;
    for (int i = 0; i < 40; ++i) held.push_back(Dial("127.0.0.3", server.Address().port));
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(CloseCountingClosed(held), 8);
}

/// Of every thread of this process, so far.
Clock::duration ProcessorTime() {
    timespec spent{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
    return std::chrono::seconds(spent.tv_sec) + std::chrono::nanoseconds(spent.tv_nsec);
}

TEST(Crowd, AClientGoneWhileItsRequestIsAnsweredCostsNothing) {
    const auto listener = server::Listener::Open({"127.0.0.1", 0}, [](const server::Request&) {
        std::this_thread::sleep_for(600ms);
        return server::Reply{.body = "late"};
    });
    ASSERT_NE(listener, nullptr);
    const int connection = Dial("127.0.0.4", listener->Port());
    ASSERT_GE(connection, 0);
    const std::string request = "GET /status HTTP/1.1\r\nHost: a\r\n\r\n";
    send(connection, request.data(), request.size(), MSG_NOSIGNAL);
    std::this_thread::sleep_for(50ms);
    // Gone at once, with a reset rather than a goodbye.
    const linger abrupt{.l_onoff = 1, .l_linger = 0};
    setsockopt(connection, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
    close(connection);

    const auto before = ProcessorTime();
    std::this_thread::sleep_for(400ms);
    EXPECT_LT(ProcessorTime() - before, 50ms) << "the server waits for the answer without spinning";
}

}  // namespace
