// Entering and leaving rooms, and the lobby's list of them.
#include <algorithm>
#include <climits>
#include <utility>

#include "protocol/secrets.h"
#include "server/relay/relay.h"

namespace server {

using namespace protocol;

namespace {

/// Beyond it, the ids of a player's views would overflow.
constexpr int kLastPlayerNumber = INT_MAX / kViewsPerPlayer - 1;

// The cheap checks on name and player count come first, because the last one encodes the whole
// request to measure it. That size takes in the options as well as the name.
bool CanBeCreated(const Enter& request) {
    return !request.room.empty() && request.room.size() <= kMaxNameBytes && request.options.maxPlayers >= 1 &&
           request.options.maxPlayers <= kMaxRoomPlayers && Encode(request).size() <= kMaxDescriptionBytes;
}

}  // namespace

// A player without a version, or already in a room, is ignored without a reply. Otherwise
// Objection decides with the room or with null, so past the refusal a null room means that it may
// be created.
void Relay::Handle(Player& player, Enter& request) {
    if (!player.version || player.room) return;
    Room* room = FindRoom(*player.version, request.room);
    if (const auto objection = Objection(room, request)) return Send(player, Refused{request.mayJoin, *objection});
    if (!room) {
        RoomOptions& options = request.options;
        // Players keep a pointer to their room, so rooms_ must not move its elements when others
        // come or go.
        room = &rooms_.emplace_back(Room{
            .version = *player.version,
            .key = request.key,
            .info = {.name = request.room, .maxPlayers = options.maxPlayers, .properties = options.properties},
            .listedKeys = options.listedKeys,
        });
    }
    Admit(player, *room);
}

// The lobby is shown last, when the player has been counted out and a room left empty is already
// gone from the list.
void Relay::Handle(Player& player, Leave&) {
    if (!player.room) return;
    Send(player, Leave{});
    RemoveFromRoom(player);
    ShowLobby(player);
}

/// Only the master opens, closes, shows or hides a room. Anyone else is told how it stands, which its own copy of the
/// room may have got wrong.
void Relay::Handle(Player& player, SetOpen& change) {
    if (!player.room) return;
    // Whoever comes first in members is the master, so the role passes on by itself when that
    // player leaves.
    if (player.room->members.begin()->second != &player) return Send(player, SetOpen{player.room->info.open});
    // The exchange returns the old value: closing an open room compares true with false and counts
    // as a change. The room hears of it either way, the sender included, but the lobby only of a
    // real change.
    const bool changed = std::exchange(player.room->info.open, change.open) != change.open;
    SendToRoom(*player.room, nullptr, Encode(change));
    if (changed) UpdateLobby(*player.room);
}

void Relay::Handle(Player& player, SetVisible& change) {
    if (!player.room) return;
    if (player.room->members.begin()->second != &player) return Send(player, SetVisible{player.room->info.visible});
    const bool changed = std::exchange(player.room->info.visible, change.visible) != change.visible;
    SendToRoom(*player.room, nullptr, Encode(change));
    if (changed) UpdateLobby(*player.room);
}

// A room is known by version and name together, so two versions may each have a room of the same
// name.
Relay::Room* Relay::FindRoom(const std::string& version, const std::string& name) {
    const auto found = std::ranges::find_if(
        rooms_, [&](const Room& room) { return room.version == version && room.info.name == name; });
    return found == rooms_.end() ? nullptr : &*found;
}

// Returns nothing when the player may enter or create. The order decides which refusal is told: a
// wrong password comes before closed and full, so that player does not learn how the room stands.
std::optional<RoomRefusal> Relay::Objection(const Room* room, const Enter& request) {
    if (!room && !request.mayCreate) return RoomRefusal::Missing;
    if (!room) return CanBeCreated(request) ? std::nullopt : std::optional(RoomRefusal::Invalid);
    if (!request.mayJoin) return RoomRefusal::NameTaken;
    if (!SameSecret(room->key, request.key)) return RoomRefusal::WrongPassword;
    // Numbers are not given back when players leave. A room that has handed out its last one
    // therefore refuses newcomers even while its info says open.
    if (!room->info.open || room->lastNumber >= kLastPlayerNumber) return RoomRefusal::Closed;
    if (room->info.playerCount >= room->info.maxPlayers) return RoomRefusal::Full;
    return std::nullopt;
}

// The welcome is put together before the player joins members, so that others leaves the newcomer
// out and created is true only for the first. It goes out ahead of the buffered messages.
void Relay::Admit(Player& player, Room& room) {
    player.room = &room;
    player.number = ++room.lastNumber;
    ++room.info.playerCount;

    // For a third arrival after players 1 and 2, the info already counts 3, created is false,
    // others holds 1 and 2, and the number is 3.
    Joined welcome{.room = room.info, .created = room.members.empty(), .number = player.number};
    for (const auto& [number, member] : room.members) welcome.others[number] = member->profile;
    Send(player, std::move(welcome));
    for (const Buffered& kept : room.buffer) outbox_.send(player.peer, kept.bytes, Delivery::Reliable);

    room.members[player.number] = &player;
    SendToRoom(room, &player, Encode(SetProfile{player.number, player.profile}));
    UpdateLobby(room);
}

// Must run while the player still exists, since buffered messages point to their sender. If this
// was the last member, the last step destroys the room, and the reference to it is dead from then
// on.
void Relay::RemoveFromRoom(Player& player) {
    Room& room = *player.room;
    room.members.erase(player.number);
    --room.info.playerCount;
    std::erase_if(room.views, [&](int view) { return OwnerOfView(view) == player.number; });
    // Goes by sender and by view: the player's calls on other people's views leave the buffer, and
    // so do other people's calls on the player's views.
    Purge(room,
          [&](const Buffered& kept) { return kept.sender == &player || OwnerOfView(kept.view) == player.number; });
    SendToRoom(room, nullptr, Encode(PlayerLeft{player.number}));

    // An emptied room is listed once more as hidden, which tells the lobby that it is gone. This
    // has to come before the room is removed below.
    if (room.members.empty()) room.info.visible = false;
    UpdateLobby(room);
    player.room = nullptr;
    rooms_.remove_if([](const Room& each) { return each.members.empty(); });
}

// Sends the rooms one by one and closes with LobbyJoined, which also comes when there are none.
void Relay::ShowLobby(const Player& player) const {
    for (const Room& room : rooms_) {
        if (room.info.visible && player.InLobby(room.version)) Send(player, Listing(room));
    }
    Send(player, LobbyJoined{});
}

Listed Relay::Listing(const Room& room) {
    Listed listed{room.info};
    // A hidden room loses all its properties here, a visible one those whose key is not among
    // listedKeys.
    std::erase_if(listed.room.properties.values, [&](const auto& property) {
        return !room.info.visible || std::ranges::count(room.listedKeys, property.first) == 0;
    });
    return listed;
}

// Limits how often the lobby hears of one room. With an interval of 500 ms, a change at 0 ms goes
// out at once; changes at 100 and 300 ms are held, and the later overwrites the earlier.
void Relay::UpdateLobby(const Room& room) {
    std::string bytes = Encode(Listing(room));
    const auto [found, isNew] = lobbyNews_.try_emplace({room.version, room.info.name});
    LobbyNews& latest = found->second;
    if (isNew || now_ - latest.told >= LobbyInterval()) {
        TellLobby(room.version, bytes);
        // Replaces the whole entry, so that older bytes still held back cannot follow this newer
        // news.
        latest = {.told = now_};
    } else {
        latest.bytes = std::move(bytes);
        latest.pending = true;
    }
}

void Relay::TellLobby(const std::string& version, const std::string& bytes) const {
    for (const auto& [peer, player] : players_) {
        if (player.InLobby(version)) outbox_.send(peer, bytes, Delivery::Reliable);
    }
}

Relay::Clock::duration Relay::LobbyInterval() const {
    return std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1 / limits_.lobbyUpdatesPerSecond));
}

}  // namespace server
