/*
 * Keeps the connection to the relay and turns its messages into the lobby, the room and the events
 * that listeners see. `Pump` receives what has arrived, handles the queued messages in order and
 * then hands out the stream packets; outgoing traffic is flushed as the frame ends. Requests to
 * connect, enter or leave, and the answers to them, are ignored when `state` does not fit. A step
 * that changes `state` does so before it raises its event, so a listener can make its next request
 * at once.
 */
#include "platform/rooms/session.h"

#include "engine/core/faults.h"
#include "engine/core/log.h"
#include "platform/net/pumped.h"
#include "platform/net/server_link.h"

using namespace protocol;

namespace Rooms {

Session::Session() {
    me.local = true;
    Engine::Get().frameEnded.Add(*this, [this] {
        if (state == State::InRoom) WriteStreams();
        if (socket_) socket_->Flush();
    });
}

Session& Session::Get() {
    return Pumped<Session>();
}

void Session::Connect(const std::string& version) {
    if (state != State::Disconnected) return;
    state = State::Connecting;
    version_ = version;
    // Without an address there is no socket, so the next pump finds no connection and raises
    // `disconnected`.
    if (ServerLink::Address()) socket_ = RoomSocket::Dial(*ServerLink::Address());
}

void Session::Disconnect() {
    // Set first, so that a listener calling this again returns at once, and nothing more is sent
    // to the room during the clean-up.
    const State was = std::exchange(state, State::Disconnected);
    if (was == State::Disconnected) return;
    socket_.reset();
    inbox_.clear();
    lobby.clear();
    // While `Leaving`, the room is still remembered. Once the relay has answered it is already
    // forgotten, and `roomLeft` must not be raised twice.
    if (was == State::InRoom || was == State::Leaving) ForgetRoom();
    events.disconnected();
}

void Session::Pump() {
    if (state == State::Disconnected) return;
    if (!Receive()) return Disconnect();
    // Asked before each message, since a handler may load a scene. The rest then waits in the
    // inbox for a later frame.
    while (!inbox_.empty() && !awaitingScene_) {
        // Taken out before it is handled, as a listener may disconnect and so clear the inbox.
        const Message message = std::move(inbox_.front());
        inbox_.pop_front();
        Faults::Guard(typeid(Session), [&] { std::visit([this](const auto& content) { Handle(content); }, message); });
    }
    // After the messages, so that a view created in this frame already gets its packet.
    ReadStreams();
}

/// Sorts what has arrived. False when there is no connection any more.
bool Session::Receive() {
    while (socket_) {
        const auto event = socket_->Poll();
        if (!event) return true;
        if (event->kind == RoomSocket::Event::Kind::Disconnected) break;
        if (event->kind == RoomSocket::Event::Kind::Connected) Greet();
        auto message = Decode(event->bytes);
        if (!message) continue;
        if (auto* packet = std::get_if<Packet>(&*message)) {
            // Bypasses the inbox and overwrites: of three packets for one view between two reads,
            // only the last is read.
            newestPackets_[packet->view] = std::move(packet->values);
        } else {
            inbox_.push_back(std::move(*message));
        }
    }
    return false;
}

void Session::Greet() {
    state = State::JoiningLobby;
    // Whatever was set before there was a socket has not been sent yet.
    SendProfile();
    Send(Hello{version_});
    Faults::Guard(typeid(Session), events.connected);
}

void Session::Send(Message message, Delivery delivery) {
    if (!socket_) return;
    const size_t limit = std::holds_alternative<SetProfile>(message) ? kMaxDescriptionBytes
                         : delivery == Delivery::Newest              ? kMaxPacketBytes
                                                                     : kMaxMessageBytes;
    const std::string bytes = Encode(std::move(message));
    if (bytes.size() > limit) return Log::Error("Not sent to the room: {} bytes, where {} fit", bytes.size(), limit);
    socket_->Send(0, bytes, delivery);
}

void Session::SendInRoom(Message message) {
    if (state == State::InRoom) Send(std::move(message));
}

void Session::SendProfile() {
    Send(SetProfile{.profile = {me.name, me.properties}});
}

void Session::Enter(protocol::Enter request, const std::string& password) {
    if (state != State::InLobby) return;
    state = State::Joining;
    request.key = RoomKey(request.room, password);
    Send(std::move(request));
}

void Session::Leave() {
    if (state != State::InRoom) return;
    Send(protocol::Leave{});
    state = State::Leaving;
    // Otherwise the relay's answer would wait in the inbox for the scene.
    awaitingScene_ = false;
}

void Session::ForgetRoom() {
    // Before `others` is cleared, since views are matched to their owner by address.
    for (const auto& [number, player] : others) ReleaseViewsOf(player);
    ReleaseViewsOf(me);
    others.clear();
    me.number = 0;
    awaitingScene_ = false;
    events.roomLeft();
}

const RoomPlayer* Session::FindPlayer(int number) const {
    if (state != State::InRoom) return nullptr;
    if (number == me.number) return &me;
    return others.contains(number) ? &others.at(number) : nullptr;
}

RoomPlayer& Session::Remember(int number, const Profile& profile) {
    RoomPlayer& player = others[number];
    player.number = number;
    player.name = profile.name;
    player.properties = profile.properties;
    room.playerCount = static_cast<int>(others.size()) + 1;
    return player;
}

void Session::Handle(const Listed& listed) {
    // A known room is replaced where it stands and a new one goes to the end, which keeps the
    // order of the list.
    const auto known = std::ranges::find(lobby, listed.room.name, &RoomInfo::name);
    (known == lobby.end() ? lobby.emplace_back() : *known) = listed.room;
    std::erase_if(lobby, [](const RoomInfo& each) { return !each.visible; });
}

void Session::Handle(const LobbyJoined&) {
    if (state != State::JoiningLobby) return;
    state = State::InLobby;
    events.lobbyJoined();
}

void Session::Handle(const Refused& refused) {
    if (state != State::Joining) return;
    state = State::InLobby;
    (refused.mayJoin ? events.joinFailed : events.createFailed)(refused.reason);
}

void Session::Handle(const Joined& joined) {
    if (state != State::Joining) return;
    state = State::InRoom;
    lobby.clear();
    room = joined.room;
    me.number = joined.number;
    for (const auto& [number, profile] : joined.others) Remember(number, profile);
    if (joined.created) events.roomCreated();
    events.roomJoined();
}

void Session::Handle(const protocol::Leave&) {
    if (state != State::Leaving) return;
    state = State::JoiningLobby;
    ForgetRoom();
}

void Session::Handle(const SetProfile& change) {
    if (state != State::InRoom) return;
    // A profile from an unknown number is how an arrival shows. Asked before `Remember`, which
    // adds the player.
    const bool entered = !others.contains(change.sender);
    const RoomPlayer& player = Remember(change.sender, change.profile);
    if (entered) events.playerEntered(player);
}

void Session::Handle(const PlayerLeft& left) {
    if (state != State::InRoom || !others.contains(left.number)) return;
    // Off the map, but alive at the same address until this method ends: the views can still be
    // matched to their owner, and listeners can still read the player.
    const auto gone = others.extract(left.number);
    --room.playerCount;
    ReleaseViewsOf(gone.mapped());
    events.playerLeft(gone.mapped());
}

}  // namespace Rooms
