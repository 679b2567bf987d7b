// What travels inside a room: views, calls on them and their streams, and the buffer for late joiners.
#include <algorithm>

#include "server/relay/relay.h"

namespace server {

using namespace protocol;

namespace {

/// Each view costs every other player a whole vehicle.
constexpr int kMaxViewsAtOnce = 16;

}  // namespace

// A request is dropped silently unless the view's id belongs to the player's own number and is not
// in use yet.
void Relay::Handle(Player& player, CreateView& create) {
    if (!player.room || OwnerOfView(create.view) != player.number || player.room->views.contains(create.view)) return;
    // The count projects each view to its owner. With 15 views the player may add a sixteenth;
    // asking for one more marks the player as expelled.
    if (std::ranges::count(player.room->views, player.number, OwnerOfView) >= kMaxViewsAtOnce) {
        player.expelled = true;
        return;
    }
    const std::string bytes = Encode(create);
    // Keeping comes first: if the buffer has no room for it, the view is neither recorded nor
    // announced.
    if (!Keep(player, create.view, bytes)) return;
    player.room->views.insert(create.view);
    SendToRoom(*player.room, &player, bytes);
}

void Relay::Handle(Player& player, DestroyView& destroy) {
    if (!Owns(player, destroy.view)) return;
    player.room->views.erase(destroy.view);
    // Takes the buffered creation and the calls on the view along, so late joiners never hear of
    // it.
    Purge(*player.room, [&](const Buffered& kept) { return kept.view == destroy.view; });
    SendToRoom(*player.room, &player, Encode(destroy));
}

// Anyone in the room may call on an existing view, not just its owner.
void Relay::Handle(Player& player, Call& call) {
    if (!player.room || !player.room->views.contains(call.view)) return;
    const Room& room = *player.room;
    // Overwrites whatever sender the client filled in, and has to happen before encoding.
    call.sender = player.number;
    const std::string bytes = Encode(call);

    using enum CallTarget;
    // A call to one player is not buffered, and is dropped if that player is not in the room.
    if (call.target == OnePlayer) {
        const auto addressee = room.members.find(call.player);
        if (addressee != room.members.end()) outbox_.send(addressee->second->peer, bytes, Delivery::Reliable);
        return;
    }
    if ((call.target == OthersBuffered || call.target == AllBuffered) && !Keep(player, call.view, bytes)) return;
    // The sender's own copy of a call to all comes from here too, so that everyone sees one order.
    SendToRoom(room, call.target == All || call.target == AllBuffered ? nullptr : &player, bytes);
}

// Only the owner may stream a view. Packets are not buffered, and one that is too large once
// encoded is dropped.
void Relay::Handle(Player& player, Packet& packet) {
    if (!Owns(player, packet.view)) return;
    packet.sender = player.number;
    const std::string bytes = Encode(std::move(packet));
    if (bytes.size() <= kMaxPacketBytes) SendToRoom(*player.room, &player, bytes, Delivery::Newest);
}

bool Relay::Owns(const Player& player, int view) {
    return player.room && OwnerOfView(view) == player.number && player.room->views.contains(view);
}

// Adds to the sender's own allowance. With a limit of 1000 and 900 in use, 100 more bytes still
// fit, while 101 expel the sender and nothing is kept.
bool Relay::Keep(Player& sender, int view, const std::string& bytes) const {
    if (sender.bufferedBytes + bytes.size() > limits_.bufferedBytes) {
        sender.expelled = true;
        return false;
    }
    sender.bufferedBytes += bytes.size();
    sender.room->buffer.push_back({&sender, view, bytes});
    return true;
}

// Gives each sender the bytes back before erasing. The test runs twice on each message, so it must
// answer the same both times.
void Relay::Purge(Room& room, const std::function<bool(const Buffered&)>& goes) {
    for (const Buffered& kept : room.buffer) {
        if (goes(kept)) kept.sender->bufferedBytes -= kept.bytes.size();
    }
    std::erase_if(room.buffer, goes);
}

}  // namespace server
