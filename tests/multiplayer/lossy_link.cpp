/*
 * Carries UDP datagrams between a game and a server on loopback, holding each back for a set time
 * and losing some by chance. The constructor binds one socket and starts a thread, which queues
 * what arrives and sends it on when due. As both sides talk to that one socket, the sender's port
 * tells the direction.
 */
#include "multiplayer/lossy_link.h"

#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

#include <deque>
#include <random>

namespace {

using Clock = std::chrono::steady_clock;

struct Loopback : sockaddr_in {
    explicit Loopback(uint16_t port = 0) : sockaddr_in{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}, {}} {}

    sockaddr* Raw() { return reinterpret_cast<sockaddr*>(static_cast<sockaddr_in*>(this)); }
    uint16_t Port() const { return ntohs(sin_port); }

    socklen_t size = sizeof(sockaddr_in);
};

struct Datagram {
    Clock::time_point due;
    Loopback to;
    std::string bytes;
};

}  // namespace

LossyLink::LossyLink(const ServerAddress& server, std::chrono::milliseconds delay, double dropChance)
    : socket_(socket(AF_INET, SOCK_DGRAM, 0)) {
    Loopback here;
    // Port 0 lets the system pick a free port, which getsockname then writes back into here.
    if (bind(socket_, here.Raw(), here.size) != 0 || getsockname(socket_, here.Raw(), &here.size) != 0)
        throw std::runtime_error("no port for the proxy");
    address_.port = here.Port();
    thread_ = std::jthread([=, this](const std::stop_token& stop) { Forward(stop, server.port, delay, dropChance); });
}

LossyLink::~LossyLink() {
    // Assigning an empty thread stops and joins the running one, so the socket is closed only
    // after its last use.
    thread_ = {};
    close(socket_);
}

void LossyLink::Forward(const std::stop_token& stop, uint16_t serverPort, std::chrono::milliseconds delay,
                        double dropChance) const {
    // Seeded by default, so the sequence of drops is the same in every run.
    std::minstd_rand random;
    std::bernoulli_distribution dropped(dropChance);
    std::deque<Datagram> underWay;
    Loopback game;
    while (!stop.stop_requested()) {
        // The timeout of 1 ms keeps due datagrams and a stop request from waiting for new traffic.
        if (pollfd readable{socket_, POLLIN, 0}; poll(&readable, 1, 1) > 0) {
            std::string bytes(4096, '\0');
            Loopback from;
            bytes.resize(
                std::max<ssize_t>(recvfrom(socket_, bytes.data(), bytes.size(), 0, from.Raw(), &from.size), 0));
            const bool fromServer = from.Port() == serverPort;
            // The game's port is learned from what it sends, and replies go to the latest one.
            if (!fromServer) game = from;
            if (!dropped(random))
                underWay.push_back({Clock::now() + delay, fromServer ? game : Loopback(serverPort), bytes});
        }
        // The delay is the same for all, so the front is due first, and the order is kept.
        for (; !underWay.empty() && underWay.front().due <= Clock::now(); underWay.pop_front()) {
            Datagram& next = underWay.front();
            sendto(socket_, next.bytes.data(), next.bytes.size(), 0, next.to.Raw(), next.to.size);
        }
    }
}
