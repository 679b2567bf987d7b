// The messages between a player and the room relay. Each lists its fields in their order on the wire.
#pragma once

#include <string_view>

#include "protocol/room_types.h"

namespace protocol {

inline constexpr size_t kMaxMessageBytes = 128 << 10;
inline constexpr size_t kMaxPacketBytes = 512;
/// For a player's profile, and for a room's options.
inline constexpr size_t kMaxDescriptionBytes = 2 << 10;
inline constexpr size_t kMaxNameBytes = 100;
inline constexpr int kMaxRoomPlayers = 16;
/// A view's id is its owner's number times this, plus a count of the owner's choosing.
inline constexpr int kViewsPerPlayer = 1000;

struct Profile {
    std::string name;
    NetProperties properties;
    auto Fields() { return std::tie(name, properties); }
};

// ---- From a player

/// The first message. Players of different versions never see each other.
struct Hello {
    std::string version;
    auto Fields() { return std::tie(version); }
};

struct Enter {
    bool mayJoin = false;
    bool mayCreate = false;
    std::string room;
    std::string key;  ///< From `RoomKey`.
    RoomOptions options;
    auto Fields() { return std::tie(mayJoin, mayCreate, room, key, options); }
};

// ---- From the relay

/// The list of rooms is now complete.
struct LobbyJoined {
    auto Fields() { return std::tie(); }
};

/// A room that is new or has changed. One that is not visible leaves the list.
struct Listed {
    RoomInfo room;
    auto Fields() { return std::tie(room); }
};

struct Refused {
    bool mayJoin = false;  ///< As it was asked.
    RoomRefusal reason{};
    auto Fields() { return std::tie(mayJoin, reason); }
};

/// The room's buffer follows.
struct Joined {
    RoomInfo room;
    bool created = false;
    int32_t number = 0;
    std::map<int32_t, Profile> others;
    auto Fields() { return std::tie(room, created, number, others); }
};

struct PlayerLeft {
    int32_t number = 0;
    auto Fields() { return std::tie(number); }
};

// ---- Both ways. The relay fills in `sender`, whatever it was given.

/// Asks to leave the room, and confirms it.
struct Leave {
    auto Fields() { return std::tie(); }
};

/// From a sender not yet known, it announces a new player.
struct SetProfile {
    int32_t sender = 0;
    Profile profile;
    auto Fields() { return std::tie(sender, profile); }
};

struct SetOpen {
    bool open = true;
    auto Fields() { return std::tie(open); }
};

struct SetVisible {
    bool visible = true;
    auto Fields() { return std::tie(visible); }
};

struct CreateView {
    int32_t view = 0;
    std::string templateName;
    glm::vec3 position;
    glm::quat rotation;
    auto Fields() { return std::tie(view, templateName, position, rotation); }
};

struct DestroyView {
    int32_t view = 0;
    auto Fields() { return std::tie(view); }
};

struct Call {
    int32_t sender = 0;
    int32_t view = 0;
    CallTarget target{};
    int32_t player = 0;  ///< For `OnePlayer`.
    std::string name;
    std::vector<NetValue> arguments;
    auto Fields() { return std::tie(sender, view, target, player, name, arguments); }
};

/// The state of a view, from its owner. The only message that may be lost.
struct Packet {
    int32_t sender = 0;
    int32_t view = 0;
    std::vector<NetValue> values;
    auto Fields() { return std::tie(sender, view, values); }
};

/// A message's place in this list is its first byte, so new ones go at the end.
using Message = std::variant<Hello, Enter, LobbyJoined, Listed, Refused, Joined, PlayerLeft, Leave, SetProfile, SetOpen,
                             SetVisible, CreateView, DestroyView, Call, Packet>;

std::string Encode(Message message);
/// Nothing unless the bytes are exactly one well-formed message.
std::optional<Message> Decode(std::string_view bytes);

/// What proves that a player knows a room's password. Empty for no password.
std::string RoomKey(const std::string& room, const std::string& password);

inline int OwnerOfView(int view) {
    return view / kViewsPerPlayer;
}

}  // namespace protocol
