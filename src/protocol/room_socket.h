#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/address.h"

namespace protocol {

/// Messages over UDP, for either end of a connection to the relay. For one thread at a time.
class RoomSocket {
public:
    /// Names one connection while it lasts. A calling socket has only 0.
    using Peer = int;

    enum class Delivery {
        Reliable,  ///< Once, and in order.
        Newest,    ///< May be lost, and never arrives after a later one.
    };

    struct Event {
        enum class Kind { Connected, Received, Disconnected };
        Kind kind{};
        Peer peer = 0;
        std::string bytes;
    };

    /// These two give null when the host is unknown or the port is taken.
    /// A listening socket takes at most `perAddress` of its `maxPeers` connections from any one address, and keeps the
    /// messages that are still arriving within a bounded amount of memory.
    static std::unique_ptr<RoomSocket> Listen(const ServerAddress& address, int maxPeers, int perAddress = 0);
    /// Calling ends in a `Connected` or a `Disconnected` event.
    static std::unique_ptr<RoomSocket> Dial(const ServerAddress& address);
    /// Tells every peer.
    ~RoomSocket();

    /// The next event. With none at hand it first sends what is queued, then waits that long for one.
    std::optional<Event> Poll(std::chrono::milliseconds wait = {});
    /// Queues a message. A peer that lets too much pile up is dropped.
    void Send(Peer peer, std::string_view bytes, Delivery delivery = Delivery::Reliable);
    void Flush();
    /// A `Disconnected` event follows.
    void Drop(Peer peer);

private:
    struct Host;
    explicit RoomSocket(std::unique_ptr<Host> host);

    std::unique_ptr<Host> host_;
};

}  // namespace protocol
