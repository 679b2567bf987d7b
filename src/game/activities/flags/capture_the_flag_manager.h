#pragma once

#include <set>

#include "engine/scene/node.h"
#include "platform/rooms/rooms.h"

class FlagPoint;
namespace ui {
class Image;
}

/// The rules of capture the flag: the game starts when enough players are in the room, and the first team to hold every
/// flag at once has won it.
class CaptureTheFlagManager : public Component {
public:
    static inline Ref<CaptureTheFlagManager> Instance;

    int PlayerCount = 4;  ///< The game starts at exactly this many.
    Ref<Node> CTFIndicators, playersWaitingMessage;
    std::vector<Ref<ui::Image>> FlagIndicators;  ///< By the flags' IDs.
    Ref<ui::Image> PlayerTeamIndicator;

    std::vector<Ref<FlagPoint>> FlagPoints;  ///< In the order of their names, which gives them their IDs.
    std::set<int> PlayersReportingGameOver;  ///< By their numbers, so that each counts once.
    bool GameInProgress = false;
    bool SentGameOver = false;
    bool GameOver = false;
    Team myTeam = Team::None;  ///< Set once the player has both a team and a vehicle.
    Team winningTeam = Team::None;

    /// The scene's manager in a game of capture the flag, and null in any other.
    static CaptureTheFlagManager* Running();

    void GameOn();
    void GameWaiting() const;
    void SetFlagCaptured(int flagId, Team team);
    void ReportGameOver(const RoomPlayer& player);

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void JoinTeam();
    void CheckFlags();
    void CheckReports();
};
