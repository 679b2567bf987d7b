#pragma once

#include <functional>
#include <vector>

#include "protocol/room_messages.h"
#include "protocol/room_socket.h"

/// Another player at the relay, without a game: it sends what the test tells it to, honest or not, and keeps what it
/// is sent.
class RoomGuest {
public:
    /// Returns once it is in the lobby.
    explicit RoomGuest(const ServerAddress& address, const std::string& version = "3.0");

    /// Joins or creates the room, and returns the player's number there; 0 if it was refused.
    int Enter(const std::string& room, const RoomOptions& options = {}, const std::string& password = "");
    void Send(protocol::Message message);

    /// Every message of that kind so far.
    template <class Kind>
    std::vector<Kind> Got() {
        Listen();
        std::vector<Kind> found;
        for (const protocol::Message& message : received_) {
            if (const auto* one = std::get_if<Kind>(&message)) found.push_back(*one);
        }
        return found;
    }

    protocol::RoomSocket& Socket() { return *socket_; }

private:
    void Listen();
    void Await(const std::function<bool()>& condition);

    std::unique_ptr<protocol::RoomSocket> socket_;
    bool connected_ = false;
    std::vector<protocol::Message> received_;
};
