#pragma once

#include "engine/core/event.h"
#include "engine/scene/node.h"
#include "game/foundation/game_state.h"
#include "protocol/room_types.h"

/// What a player asks of a room, or what a listed room offers.
struct RoomTerms {
    GameType type = GameType::FreeRoam;
    std::string scene;
    std::string communityMap;  ///< Its id; empty on an open map.
    int trail = 0;
    int bet = 0;
    std::string roomName;  ///< Empty for any room that suits, or a new one.
    std::string host;

    bool operator==(const RoomTerms&) const = default;
};

/// Runs the lobby panel. It is connected while the panel is shown, and turns what the player has chosen into a search
/// for a room.
class Lobby : public Component {
public:
    /// Where a room may be played. Whoever made a listed room chose its scene, so no other is loaded.
    std::vector<std::string> scenes;
    std::string password;
    /// When the open trail races, the status or `Searching` have changed.
    Event<> changed;

    void Play(RoomTerms terms);
    void Cancel();

    bool Searching() const { return wanted_ || GameState::WaitingForRoom; }
    std::string Status() const;
    bool Failed() const { return !failure_.empty(); }
    const std::vector<RoomTerms>& OpenRaces() const { return races_; }

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    /// Nothing for a room that this game cannot play in.
    std::optional<RoomTerms> TermsOf(const RoomInfo& room) const;
    void Search(RoomTerms terms);
    void Fail(const std::string& why);
    void Stop();

    std::optional<RoomTerms> wanted_;  ///< Until the list of rooms has arrived.
    std::vector<RoomTerms> races_;
    std::string failure_;
    std::string lastStatus_;
};
