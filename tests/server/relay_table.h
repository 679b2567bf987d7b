#pragma once

#include <utility>

#include "server/relay/relay.h"

/// A relay without sockets, and what it has sent to whom.
class RelayTable {
public:
    explicit RelayTable(server::RelayLimits limits = {})
        : relay({.send = [this](int to, std::string_view bytes, auto) { sent[to].emplace_back(bytes); },
                 .drop = [this](int peer) { dropped.insert(peer); }},
                limits) {}

    void Say(int peer, protocol::Message message) { relay.Received(peer, protocol::Encode(std::move(message)), now); }
    void Connect(int peer, const std::string& version = "3.0") {
        relay.Connected(peer, now);
        Say(peer, protocol::Hello{version});
    }
    /// Connects, and joins or creates the room.
    void Seat(int peer, const std::string& room = "room", const std::string& key = "") {
        Connect(peer);
        Say(peer, protocol::Enter{true, true, room, key});
    }

    /// Lets time pass for the relay.
    void Wait(server::Relay::Clock::duration time) {
        now += time;
        relay.Tick(now);
    }

    /// The messages of that kind since the player was last asked about.
    template <class Kind>
    std::vector<Kind> Take(int peer) {
        std::vector<Kind> found;
        for (const std::string& bytes : std::exchange(sent[peer], {})) {
            const protocol::Message message = protocol::Decode(bytes).value();
            if (const auto* one = std::get_if<Kind>(&message)) found.push_back(*one);
        }
        return found;
    }

    std::map<int, std::vector<std::string>> sent;
    std::set<int> dropped;
    server::Relay::Clock::time_point now;
    server::Relay relay;
};
