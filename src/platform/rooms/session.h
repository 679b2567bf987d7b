/*
 * Declares the one object behind `Rooms` and `NetworkView`, holding the connection, the state, the
 * players and the views. Each message from the relay ends in the `Handle` overload for its type,
 * except stream packets, which are kept by view until they are read. A view is in `views` from
 * `Bind` until it is destroyed or the room is forgotten.
 */
#pragma once

#include <deque>

#include "platform/rooms/network_view.h"
#include "protocol/room_messages.h"
#include "protocol/room_socket.h"

namespace Rooms {

/// The connection to the relay, and this machine's picture of the lobby and the room. Private to this folder.
class Session : public Object {
public:
    Session();
    static Session& Get();

    // session.cpp
    void Connect(const std::string& version);
    void Disconnect();
    void Pump();
    void Enter(protocol::Enter request, const std::string& password);
    void Leave();
    void SendInRoom(protocol::Message message);
    void SendProfile();
    const RoomPlayer* FindPlayer(int number) const;

    // session_views.cpp
    void LoadScene(const std::string& scene);
    Node& Instantiate(const std::string& templatePath, const Pose& pose);

    State state = State::Disconnected;
    Events events;
    std::vector<RoomInfo> lobby;
    RoomInfo room;
    RoomPlayer me;
    // A map keeps each player at a fixed address while others come and go, which the views' owners
    // rely on.
    std::map<int, RoomPlayer> others;  ///< By number.
    std::map<int, Ref<NetworkView>> views;

private:
    using Delivery = protocol::RoomSocket::Delivery;

    // session.cpp
    void Send(protocol::Message message, Delivery delivery = Delivery::Reliable);
    bool Receive();
    void Greet();
    void ForgetRoom();
    RoomPlayer& Remember(int number, const protocol::Profile& profile);
    void Handle(const protocol::Listed& listed);
    void Handle(const protocol::LobbyJoined&);
    void Handle(const protocol::Refused& refused);
    void Handle(const protocol::Joined& joined);
    void Handle(const protocol::Leave&);
    void Handle(const protocol::SetProfile& change);
    void Handle(const protocol::PlayerLeft& left);
    void Handle(const protocol::SetOpen& change) { room.open = change.open; }
    void Handle(const protocol::SetVisible& change) { room.visible = change.visible; }
    // Takes the message types that have no overload of their own, as `std::visit` must be able to
    // call one for each type.
    void Handle(const auto& /*onlyPlayersSendThis*/) {}

    // session_views.cpp
    void Handle(const protocol::CreateView& create);
    void Handle(const protocol::DestroyView& destroy);
    void Handle(const protocol::Call& call);
    void Bind(NetworkView& view, int id, const RoomPlayer& owner);
    // Ids come in blocks: player 2 gets those from 2 * `kViewsPerPlayer` to just below 3 *
    // `kViewsPerPlayer`, so two players never pick the same.
    int FreeViewId();
    void ReleaseViewsOf(const RoomPlayer& owner);
    void ReadStreams();
    void WriteStreams();

    std::unique_ptr<protocol::RoomSocket> socket_;
    std::string version_;
    std::deque<protocol::Message> inbox_;
    std::map<int, std::vector<NetValue>> newestPackets_;  ///< By view.
    bool awaitingScene_ = false;
    int lastViewCount_ = 0;
    // When the next streams are due: normally one period of 16666 microseconds after the last due
    // time, but after a long pause half a period, 8333, after the current packets.
    std::chrono::steady_clock::time_point nextPacket_;
};

}  // namespace Rooms
