// Playing with others: the lobby, the room this player is in, and who else is there. What is asked for is answered by
// an event at the start of a later frame. A request made at the wrong moment does nothing.
#pragma once

#include "engine/core/event.h"
#include "engine/math/math.h"
#include "protocol/room_types.h"

class Node;

enum class Team : uint8_t { None, Red, Blue };

/// Someone in the room. A `Ref` to another player empties when that player leaves.
class RoomPlayer : public Object {
public:
    int number = 0;  ///< From 1 in the order of joining, and never reused in a room. 0 outside one.
    bool local = false;
    std::string name;
    NetProperties properties;

    Team GetTeam() const;
};

namespace Rooms {

enum class State { Disconnected, Connecting, JoiningLobby, InLobby, Joining, InRoom, Leaving };

struct Events {
    Event<> connected;
    /// After connecting, and again after leaving a room. `List` is complete by then.
    Event<> lobbyJoined;
    /// Followed by `roomJoined`.
    Event<> roomCreated;
    Event<> roomJoined;
    /// Also for `JoinOrCreate`.
    Event<RoomRefusal> joinFailed;
    Event<RoomRefusal> createFailed;
    Event<const RoomPlayer&> playerEntered;
    /// By then the player is off the list, and its views are destroyed.
    Event<const RoomPlayer&> playerLeft;
    /// Also when the connection is lost. The copies of others' views are destroyed; this player's own go offline.
    Event<> roomLeft;
    /// The connection failed, was lost or was closed. After `roomLeft`, if there was a room.
    Event<> disconnected;
};
Events& On();
State CurrentState();

/// To the server of `ServerLink`, and on into the lobby. Only players of the same version meet.
void Connect(const std::string& version);
/// Raises its events before it returns.
void Disconnect();
bool Connected();

// ---- From the lobby

/// The visible rooms, oldest first. Kept up to date while in the lobby, and empty in a room.
const std::vector<RoomInfo>& List();
// The relay lets in only those who give the creator's password, which never leaves this machine itself.
void Create(const std::string& room, const RoomOptions& options, const std::string& password = "");
void Join(const std::string& room, const std::string& password = "");
void JoinOrCreate(const std::string& room, const RoomOptions& options, const std::string& password = "");

// ---- In a room

bool InRoom();
/// Null outside a room.
const RoomInfo* Current();
void Leave();
void SetOpen(bool open);
void SetVisible(bool visible);

/// For `roomJoined`: loads the scene, and holds back everything from the room until that scene has started.
void LoadScene(const std::string& scene);
/// Makes the template here and for everyone else, later joiners too; its root must have a `NetworkView`. Destroying
/// that view destroys the others' copies. Outside a room the template is made here alone.
Node& Instantiate(const std::string& templatePath, const Pose& pose);

// ---- Players

const RoomPlayer& LocalPlayer();
/// By number, the local one included. Empty outside a room.
std::vector<Ref<const RoomPlayer>> Players();
std::vector<Ref<const RoomPlayer>> PlayersOf(Team team);
const RoomPlayer* FindPlayer(int number);
/// The player who has been in the room longest. Null outside one.
const RoomPlayer* Master();
bool IsMaster();

// Of the local player, at any time. They show here at once, and last from room to room.
void SetPlayerName(const std::string& name);
void SetPlayerProperty(const std::string& key, NetValue value);
void SetTeam(Team team);

}  // namespace Rooms
