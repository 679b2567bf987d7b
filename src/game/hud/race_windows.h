#pragma once

#include <array>

#include "engine/scene/node.h"

class Route;
struct RoutePayment;
enum class Team : uint8_t;
namespace ui {
class Text;
}

/// The part of `CarUIControl` that shows races and contests. Their managers decide everything; this writes their
/// numbers out. A scene without races has only `InRaceUI`. Times are seconds, or hundredths where they are integers.
class RaceWindows {
public:
    // ---- Any race
    Ref<Node> InRaceUI;
    Ref<Node> RaceClock;  ///< Shown with it.
    Ref<Node> RaceCancelButton, Countdown;
    Ref<ui::Text> RaceTimeText, WinchUsedText, LapText, CountdownText;

    void HideShowRaceUI(bool Show, bool ShowCancelButton);
    void HideShowCountdown(bool Show);
    void ShowCountdownText(int Seconds);
    void UpdateTimer(float Seconds);
    // These two lines show from their first update until the race panel is hidden.
    void UpdateWinchUsedText(int WinchUsedTimes);
    void UpdateLapText(int Lap, int LapsNumber);
    // The buttons, for whichever race has a route at hand.
    static void StartRace();
    static void CancelRace();
    static void Continue();

    // ---- The lobby, of a route event or of a player's route
    Ref<Node> EventLobby;
    Ref<ui::Text> EventTitle, RecordTime;
    std::array<Ref<ui::Text>, 4> AwardTimes, AwardAmounts;  ///< By award level.

    void ShowEventLobby(const Route& route);
    /// From the stored record of the route that the player is at.
    void DisplayEventInfo();
    void HideEventLobby();
    /// Leaves a lobby that is open as it is.
    void DisplayPlayerRouteInfo(const std::string& routeName);
    void DisplayPlayerRouteValues(float bronzeTime, float silverTime, float goldTime, float finishReward,
                                  float bronzeReward, float silverReward, float goldReward, float record);
    void HidePlayerRouteInfo() { HideEventLobby(); }

    // ---- The finish of either
    struct Results {
        Ref<ui::Text> FinishTime, RecordTimeFinished, RecordKeeperText, AwardLevel, MoneyWon, GoldWon, XPWon;
        Ref<Node> recordLines;  ///< Hidden while there is no record.
    };
    Ref<Node> FinishInfo, TrailblazerLabel, playerRouteFinishWindow;
    Ref<ui::Text> TrailIDText;
    Results routeResults, playerRouteResults;

    void HideShowFinishWindow(bool Show, const RoutePayment& payment, int64_t finishTime, int64_t recordTime,
                              int trailID, const std::string& recordKeeper);
    void HideRouteFinish();
    void ShowPlayerRouteFinish(float time, float record, const std::string& keeper, const std::string& awardLevel,
                               float xp, float golds, float money);
    void DisplayPlayerRouteFinish();
    void HidePlayerRouteFinish();

    // ---- Trail races
    static constexpr float kDisqualified = -1;  ///< In place of a time.
    Ref<Node> ReadyToRaceWindow, TrailRaceFinishWindow, OtherPlayerDisconnectedWindow, RestartOfferingWindow;
    Ref<Node> OfferRestartButton, WaitForOtherPlayerButton, SpectateButton;
    Ref<ui::Text> TrailRaceResultText, TrailRaceMyTimeText, TrailRaceOpponentTimeText, PlayerName, OpponentName;
    Ref<ui::Text> DateText, OpponentLeftRewardText;

    void ToggleReadyToRaceWindow(bool Show);
    /// An `opponentTime` of 0 is still to come.
    void HideShoTrailRaceFinishWindow(bool Show, const std::string& ResultText, float raceTime, float opponentTime,
                                      const std::string& playerName, const std::string& opponentName);
    void HideShoTrailRaceFinishWindow(bool Show);
    void HideShowOtherPlayerDisconnectedWindow(bool Show);
    void HideShowOfferRestartButton(bool Show);
    void HideShowRestartOffering(bool Show);
    void HideShowWaitForOtherPlayerButton(bool Show);
    void HideShowSpectateButton(bool Show);

    // ---- Capture the flag
    Ref<Node> CaptureTheFlagGameOverMessage;
    Ref<ui::Text> CaptureTheFlagGameOverText;

    static void ShowTeam(Team myTeam);
    /// Stops time and sound, until `Unpause`.
    void CaptureTheFlagGameOver(Team winningTeam);

protected:
    /// Passes over what a scene has left out.
    static void SetShown(Node* part, bool shown);

private:
    void OpenLobby(const std::string& title);
};
