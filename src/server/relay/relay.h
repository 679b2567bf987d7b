#pragma once

#include <chrono>
#include <functional>
#include <list>
#include <set>
#include <unordered_map>

#include "protocol/room_messages.h"
#include "protocol/room_socket.h"
#include "server/relay/limits.h"

namespace server {

/// The lobby and the rooms. It takes the players' messages and says what to send to whom; it knows no socket.
/// A message that is malformed or out of place is ignored.
class Relay {
public:
    using Peer = protocol::RoomSocket::Peer;
    using Delivery = protocol::RoomSocket::Delivery;
    using Clock = std::chrono::steady_clock;

    /// Neither call may come back into the relay.
    struct Outbox {
        std::function<void(Peer, std::string_view, Delivery)> send;
        std::function<void(Peer)> drop;
    };

    explicit Relay(Outbox outbox, RelayLimits limits = {}) : outbox_(std::move(outbox)), limits_(limits) {}

    void Connected(Peer peer, Clock::time_point now);
    void Received(Peer peer, std::string_view bytes, Clock::time_point now);
    void Disconnected(Peer peer);
    /// Closes connections that never said hello, and tells the lobby what it has not heard yet. Call it often.
    void Tick(Clock::time_point now);

private:
    struct Room;

    struct Player {
        Peer peer = 0;
        std::optional<std::string> version;  ///< Set by its hello.
        protocol::Profile profile;
        Room* room = nullptr;
        int number = 0;
        size_t bufferedBytes = 0;
        double messageCredit = 0;
        double byteCredit = 0;
        Clock::time_point lastHeard;
        Clock::time_point connected;
        bool expelled = false;  ///< It goes once its message has been dealt with.

        bool InLobby(const std::string& ofVersion) const { return !room && version == ofVersion; }
    };

    /// A create or a call that is kept for those who join later.
    struct Buffered {
        Player* sender;
        int view;
        std::string bytes;
    };

    struct Room {
        std::string version;
        std::string key;
        RoomInfo info;
        std::vector<std::string> listedKeys;
        std::map<int, Player*> members;  ///< By number.
        int lastNumber = 0;
        std::set<int> views;
        std::vector<Buffered> buffer;
    };

    // relay.cpp
    bool Afford(Player& player, size_t bytes, Clock::time_point now) const;
    void Send(const Player& player, protocol::Message message) const;
    void SendToRoom(const Room& room, const Player* except, std::string_view bytes,
                    Delivery delivery = Delivery::Reliable) const;
    void Handle(Player& player, protocol::Hello& hello);
    void Handle(Player& player, protocol::SetProfile& change);
    void Handle(Player&, auto& /*onlyTheRelaySendsThis*/) {}

    // rooms.cpp
    void Handle(Player& player, protocol::Enter& request);
    void Handle(Player& player, protocol::Leave&);
    void Handle(Player& player, protocol::SetOpen& change);
    void Handle(Player& player, protocol::SetVisible& change);
    Room* FindRoom(const std::string& version, const std::string& name);
    static std::optional<RoomRefusal> Objection(const Room* room, const protocol::Enter& request);
    void Admit(Player& player, Room& room);
    void RemoveFromRoom(Player& player);
    void ShowLobby(const Player& player) const;
    static protocol::Listed Listing(const Room& room);
    void UpdateLobby(const Room& room);
    void TellLobby(const std::string& version, const std::string& bytes) const;
    Clock::duration LobbyInterval() const;

    // views.cpp
    void Handle(Player& player, protocol::CreateView& create);
    void Handle(Player& player, protocol::DestroyView& destroy);
    void Handle(Player& player, protocol::Call& call);
    void Handle(Player& player, protocol::Packet& packet);
    static bool Owns(const Player& player, int view);
    bool Keep(Player& sender, int view, const std::string& bytes) const;
    static void Purge(Room& room, const std::function<bool(const Buffered&)>& goes);

    Outbox outbox_;
    RelayLimits limits_;
    std::unordered_map<Peer, Player> players_;
    std::list<Room> rooms_;  ///< Oldest first.

    /// The lobby hears of a room at most once an interval, and then of its latest state.
    struct LobbyNews {
        std::string bytes;
        Clock::time_point told;
        bool pending = false;
    };
    std::map<std::pair<std::string, std::string>, LobbyNews> lobbyNews_;  ///< By version and room name.
    Clock::time_point now_;                                               ///< The time of the latest call.
    Clock::time_point nextSweep_;
};

}  // namespace server
