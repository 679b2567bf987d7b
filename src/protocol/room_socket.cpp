#include "protocol/room_socket.h"

#include <enet/enet.h>

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "protocol/room_messages.h"

namespace protocol {
namespace {

constexpr size_t kChannels = 2;  // One for each `Delivery`.
constexpr size_t kMaxBacklogBytes = 32 << 20;
constexpr size_t kBytesToQueueOne = 256;
constexpr int kSocketBufferBytes = 4 << 20;
/// What a listening socket holds of the messages that are still arriving, over all its peers. Each peer may always
/// have one under way, but only one once they are many.
constexpr size_t kAllWaitingBytes = 16 << 20;
constexpr size_t kMostWaitingBytes = 16 * kMaxMessageBytes;

/// A silent peer is given up after `least` milliseconds if it has been asked often enough, and else after `most`.
struct Patience {
    uint32_t least;
    uint32_t most;
};
constexpr Patience kWhileCalling{3000, 7000};
constexpr Patience kWithRelay{5000, 60000};
/// A game answers nothing during one long step of building a map.
constexpr Patience kWithPlayer{30000, 45000};
/// Longer than a frame means to take, and far shorter than any patience.
constexpr auto kAway = std::chrono::seconds(1);

std::optional<ENetAddress> Resolve(const ServerAddress& address) {
    static const bool ready = enet_initialize() == 0;
    ENetAddress found{.port = address.port};
    return ready && enet_address_set_host(&found, address.host.c_str()) == 0 ? std::optional(found) : std::nullopt;
}

void SetPatience(ENetPeer* peer, Patience patience) {
    constexpr uint32_t kOftenEnough = 8;  // The wait doubles with each try, up to this many times the first.
    enet_peer_timeout(peer, kOftenEnough, patience.least, patience.most);
}

/// An answer that a stalled game gave late counts as a round trip of many seconds. Left in the estimate, it would put
/// off every resend, and the noticing of a lost connection, for minutes.
void ForgetStalls(ENetHost& host) {
    constexpr uint32_t kSlowestRoundTrip = 400;  // Milliseconds.
    for (ENetPeer& peer : std::span(host.peers, host.peerCount)) {
        peer.roundTripTime = std::min(peer.roundTripTime, kSlowestRoundTrip);
        peer.roundTripTimeVariance = std::min(peer.roundTripTimeVariance, kSlowestRoundTrip / 4);
    }
}

/// ENet judges a peer's silence before it reads what has come in. After this end has been away, in a frame of some
/// seconds on a busy machine, the answers that came meanwhile are read first, and the judging waits for the next
/// service; so the time away is not laid on the peer.
bool HearFirst(ENetHost& host, ENetEvent& event) {
    constexpr enet_uint32 kPutOff = 1000;  // Milliseconds, well past this service.
    std::vector<enet_uint32> due;
    const enet_uint32 later = enet_time_get() + kPutOff;
    for (ENetPeer& peer : std::span(host.peers, host.peerCount)) due.push_back(std::exchange(peer.nextTimeout, later));
    const bool heard = enet_host_service(&host, &event, 0) > 0;
    for (size_t i = 0; i < due.size(); ++i) host.peers[i].nextTimeout = due[i];
    return heard;
}

}  // namespace

struct RoomSocket::Host {
    ENetHost* enet;
    Patience patience;
    std::vector<size_t> backlog;  ///< For each peer, the bytes queued or not yet acknowledged.
    std::vector<Peer> dropped;
    bool listening = false;
    std::chrono::steady_clock::time_point serviced = std::chrono::steady_clock::now();

    /// Each message under way holds its whole length from its first fragment on.
    void BoundWaiting() const {
        if (!listening) return;
        enet->maximumWaitingData =
            std::clamp<size_t>(kAllWaitingBytes / std::max<size_t>(enet->connectedPeers, 1), 1, kMostWaitingBytes);
    }
};

std::unique_ptr<RoomSocket> RoomSocket::Listen(const ServerAddress& address, int maxPeers, int perAddress) {
    const auto local = Resolve(address);
    ENetHost* enet = local ? enet_host_create(&*local, maxPeers, kChannels, 0, 0) : nullptr;
    if (!enet) return nullptr;
    // A connection from an address that has its share is not answered, and so never takes a peer's place.
    if (perAddress > 0) enet->duplicatePeers = perAddress;
    return std::unique_ptr<RoomSocket>(
        new RoomSocket(std::make_unique<Host>(Host{.enet = enet, .patience = kWithPlayer, .listening = true})));
}

std::unique_ptr<RoomSocket> RoomSocket::Dial(const ServerAddress& address) {
    const auto remote = Resolve(address);
    ENetHost* enet = remote ? enet_host_create(nullptr, 1, kChannels, 0, 0) : nullptr;
    if (!enet) return nullptr;
    std::unique_ptr<RoomSocket> socket(
        new RoomSocket(std::make_unique<Host>(Host{.enet = enet, .patience = kWithRelay})));
    ENetPeer* relay = enet_host_connect(enet, &*remote, kChannels, 0);
    if (!relay) return nullptr;
    SetPatience(relay, kWhileCalling);
    return socket;
}

RoomSocket::RoomSocket(std::unique_ptr<Host> host) : host_(std::move(host)) {
    ENetHost& enet = *host_->enet;
    host_->backlog.resize(enet.peerCount);
    enet.maximumPacketSize = kMaxMessageBytes;
    enet.maximumWaitingData = 16 * kMaxMessageBytes;
    enet_socket_set_option(enet.socket, ENET_SOCKOPT_RCVBUF, kSocketBufferBytes);
}

RoomSocket::~RoomSocket() {
    Flush();
    for (ENetPeer& peer : std::span(host_->enet->peers, host_->enet->peerCount)) enet_peer_disconnect_now(&peer, 0);
    enet_host_destroy(host_->enet);
}

std::optional<RoomSocket::Event> RoomSocket::Poll(std::chrono::milliseconds wait) {
    if (!host_->dropped.empty()) {
        const Peer peer = host_->dropped.back();
        host_->dropped.pop_back();
        return Event{Event::Kind::Disconnected, peer};
    }

    ENetEvent event{};
    if (enet_host_check_events(host_->enet, &event) <= 0) {
        ForgetStalls(*host_->enet);
        host_->BoundWaiting();
        const auto now = std::chrono::steady_clock::now();
        const bool wasAway = now - std::exchange(host_->serviced, now) > kAway;
        if (!(wasAway && HearFirst(*host_->enet, event)) && enet_host_service(host_->enet, &event, wait.count()) <= 0)
            return std::nullopt;
    }
    const auto peer = static_cast<Peer>(event.peer - host_->enet->peers);
    if (event.type == ENET_EVENT_TYPE_DISCONNECT) return Event{Event::Kind::Disconnected, peer};
    if (event.type == ENET_EVENT_TYPE_CONNECT) {
        SetPatience(event.peer, host_->patience);
        // Peers answer once a frame. Left alone, the throttle takes that jitter for congestion and thins the stream.
        enet_peer_throttle_configure(event.peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, ENET_PEER_PACKET_THROTTLE_SCALE,
                                     0);
        return Event{Event::Kind::Connected, peer};
    }
    std::string bytes(event.packet->data, event.packet->data + event.packet->dataLength);
    enet_packet_destroy(event.packet);
    return Event{Event::Kind::Received, peer, std::move(bytes)};
}

void RoomSocket::Send(Peer peer, std::string_view bytes, Delivery delivery) {
    size_t& backlog = host_->backlog.at(peer);
    if (backlog > kMaxBacklogBytes) return Drop(peer);

    const uint32_t flags = delivery == Delivery::Reliable ? ENET_PACKET_FLAG_RELIABLE : 0;
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), flags);
    if (!packet) return Drop(peer);
    backlog += bytes.size() + kBytesToQueueOne;
    packet->userData = &backlog;
    packet->freeCallback = [](ENetPacket* sent) {
        *static_cast<size_t*>(sent->userData) -= sent->dataLength + kBytesToQueueOne;
    };
    const auto channel = static_cast<uint8_t>(delivery);
    if (enet_peer_send(&host_->enet->peers[peer], channel, packet) != 0) enet_packet_destroy(packet);
}

void RoomSocket::Flush() {
    enet_host_flush(host_->enet);
}

void RoomSocket::Drop(Peer peer) {
    ENetPeer& connection = host_->enet->peers[peer];
    if (connection.state == ENET_PEER_STATE_DISCONNECTED) return;
    enet_peer_disconnect_now(&connection, 0);
    host_->dropped.push_back(peer);
}

}  // namespace protocol
