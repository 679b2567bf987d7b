#pragma once

#include "engine/core/event.h"
#include "engine/scene/node.h"
#include "protocol/room_types.h"

class NetworkView;

/// The keys of a room's properties.
namespace RoomProperty {
inline constexpr const char* kScene = "Scene";
inline constexpr const char* kGameType = "GameType";
inline constexpr const char* kPassword = "Password";  ///< Its digest, to find the room by. The relay does the checking.
inline constexpr const char* kTrail = "TrailID";
inline constexpr const char* kHost = "HostPlayerName";
inline constexpr const char* kBet = "TrailRaceBet";
inline constexpr const char* kCustomMap = "CustomMapID";
}  // namespace RoomProperty

/// Finds, joins or creates the room that `GameState` asks for, loads its scene, and returns to "Menu" when the room is
/// left. It outlives scenes.
class MultiplayerManager : public Component {
public:
    static constexpr const char* ServerVersion = "3.0";
    static constexpr int kNoView = -1;

    static inline Ref<MultiplayerManager> Instance;
    /// As of the last refresh, so an entry may be empty: the other players' vehicles, and everyone's views.
    static inline std::vector<Ref<Node>> CurrentPlayers;
    static inline std::vector<Ref<NetworkView>> CurrentPlayerViews;
    /// The listed rooms that the present search has tried.
    static inline std::vector<std::string> RoomsAttempted;

    bool TotallyReady = false;                ///< The player's vehicle has been loaded in this room.
    int traileringRequesterViewID = kNoView;  ///< Who waits for an answer about this player's trailer.

    // Both give the reason, in words for the player.
    Event<const std::string&> gaveUp;
    Event<const std::string&> droppedOut;  ///< Of a room that the player did not ask to leave.

    static void Connect();
    static void JoinRoom();
    static void JoinPublicFreeRoam();
    static void JoinPrivateFreeRoam() { JoinOrCreateNamedRoom(); }
    static void JoinPublicTrailRace() { JoinOrCreateNamedRoom(); }
    static void JoinPrivateTrailRace() { JoinOrCreateNamedRoom(); }
    /// Stops whatever search is under way, and hangs up.
    static void Cancel();
    static void LeaveRoom();

    static std::optional<RoomInfo> FindPrivateRoom(const std::string& password);
    static std::vector<RoomInfo> GetAllTrailRaceRooms();
    static RoomOptions GetRoomOptions();
    static NetProperties GetCustomProperties();
    static std::vector<std::string> GetCustomPropertiesForLobby();

    static void RefreshCurrentPlayers();
    /// Whether everyone who joined before this player has a vehicle, so that it is known which spawn points are free,
    /// and in capture the flag a team, so that it is known which is short of a player.
    static bool EarlierPlayersPlaced();

    void OnCreate() override;
    void OnFrame() override;

private:
    static void JoinOrCreateNamedRoom();
    void OnJoinedRoom();
    void OnRefused(RoomRefusal reason);
    void OnLeftRoom() const;
    void OnDisconnected();
    void EndSearch();

    float playersRefreshRate = 10;  ///< Seconds.
    float nextRefreshTime = 0;
    int triesAtRoomName = 0;
};
