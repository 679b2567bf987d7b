#pragma once

#include "game/activities/race.h"

struct LightSet;

/// This player's side of a race for two along the trail that `GameState` names. Each game times its own run, and
/// decides the result from the two times. The stake is taken at the countdown, and the winner gets both.
class TrailRaceManager : public Component, public GateProgress {
public:
    enum class TrailRaceState { Connected, WaitingForOtherPlayer, WaitingForReadiness, Countdown, Racing };
    enum class CompetitionState { None, Lost, Won, Disqualified };

    static inline Ref<TrailRaceManager> Instance;

    TrailRaceState trailRaceState = TrailRaceState::Connected;
    Ref<Route> currentRoute;
    bool IAmHost = false;  ///< The host has the first start position and lane.
    bool OtherPlayerTotallyLoaded = false;
    std::string OpponentName;

    /// What starts afresh with each race. A time is in seconds, or `RaceWindows::kDisqualified`.
    struct Heat {
        CompetitionState competitionState = CompetitionState::None;
        bool ImReady = false, OtherPlayerReady = false;
        bool RaceStarted = false;  ///< The clock runs.
        bool iFinished = false, OpponentFinished = false;
        float raceTimer = 0;
        float OpponentTime = 0;  ///< 0 until it is reported.
        int stake = 0;           ///< Paid in, and not yet won or returned.
        bool restartOffered = false;
    } heat;

    /// The scene's manager in a trail race, and null in any other game.
    static TrailRaceManager* Running();

    /// Puts this player on the start, to wait for the opponent.
    void InitializeRace();
    static void ImTotallyLoaded();
    void CollidedWithCheckpoint(const Checkpoint& gate);

    // News of the opponent. What comes at the wrong stage of the race is ignored.
    void OnOtherPlayerTotallyLoaded(const std::string& name);
    void OnOtherPlayerReady();
    void OnOtherPlayerFinished(float time);
    void OnRestartOfferingReceived() const;
    void OnRestartAccepted();
    void OnOtherPlayerDisconnected();
    /// For when the opponent or the server has gone. Only a race for which the opponent has reported no time is void.
    void ReturnStake();

    void OnCreate() override;
    void OnFrame() override;

private:
    // ---- start.cpp
    /// Listens to the opponent's calls, which count only for the race that runs.
    void HearOpponent();
    void SetTrailRaceState(TrailRaceState state);
    bool FindRoute();
    void TakeStartPosition();
    LightSet& Lane(bool mine) const;
    void PlayerIsReady();
    void CheckReadiness();
    void TakeStake();
    Routine CountDownToStart();

    // ---- finish.cpp
    void Finish();
    Routine CountDownToDisqualification();
    void EndRun();
    void CompareTimes();
    void ShowResult() const;

    // ---- buttons.cpp
    void ReadButtons();
    void Spectate() const;
    void OfferRestart();
    void AcceptRestart();
    void ContinueRaceAlone() const;
    static void ShowControls(bool shown);
    /// Null gives the camera back to the player's vehicle.
    static void Watch(Node* opponent);

    Task countdown_;
    Task Timer;  ///< The time that is left once the opponent has finished.
    MissWatch missWatch_;
};
