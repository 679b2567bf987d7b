// How a trail race ends, and who gets the money.
#include "game/activities/trail_race/trail_race_manager.h"
#include "game/foundation/game_state.h"
#include "game/hud/car_ui_control.h"
#include "game/multiplayer/transform_view.h"

using enum TrailRaceManager::CompetitionState;

namespace {

constexpr int kSecondsToFollow = 30;  // After the opponent has finished.
constexpr float kNoTime = RaceWindows::kDisqualified;

const char* RaceResultText(TrailRaceManager::CompetitionState result) {
    switch (result) {
        case Lost: return "You lost!";
        case Won: return "You won!";
        case Disqualified: return "You're disqualified!";
        default: return "Waiting for opponent";
    }
}

}  // namespace

void TrailRaceManager::Finish() {
    // Otherwise the countdown to disqualification would go on and overrule a finish made in time.
    Timer.Stop();
    if (heat.OpponentFinished) {
        CompareTimes();
    } else if (!OtherPlayerTotallyLoaded) {
        // Won by default, without CompareTimes and so without a payout: ReturnStake has already
        // given the stake back. While the opponent is still driving, the result stays None and
        // reads as waiting.
        heat.competitionState = Won;
    }
    EndRun();
}

Routine TrailRaceManager::CountDownToDisqualification() {
    co_await Seconds(1);  // The first second goes to the news that the opponent has finished.
    // Counts 29 down to 1, a second each, which makes 30 s with the first one.
    for (int left = kSecondsToFollow - 1; left > 0; --left) {
        CarUIControl::Instance->ShowNotification(std::to_string(left), false);
        co_await Seconds(1);
    }
    heat.competitionState = Disqualified;
    // Sent to the opponent by EndRun in place of a time, and CompareTimes there takes it as a win.
    heat.raceTimer = kNoTime;
    EndRun();
}

void TrailRaceManager::EndRun() {
    heat.RaceStarted = false;
    heat.iFinished = true;
    Race::SetVehicleActive(false);
    CarUIControl::Instance->CurrentCheckpoint = nullptr;
    ShowResult();
    if (const auto* view = VantorTransformView::Mine()) view->iFinishedTrailRace(heat.raceTimer);
}

void TrailRaceManager::OnOtherPlayerFinished(float time) {
    // Zero, a negative time and NaN are refused, unless the value is the mark of a
    // disqualification.
    const bool possible = time > 0 || time == kNoTime;
    // Repeats are dropped too, so the first time stands. The comparison relies on the order in
    // which the states are declared.
    if (!possible || heat.OpponentFinished || trailRaceState < TrailRaceState::Countdown) return;
    heat.OpponentFinished = true;
    heat.OpponentTime = time;
    if (heat.iFinished) {
        CompareTimes();
        return ShowResult();
    }
    CarUIControl::Instance->ShowNotification(OpponentName + " finished!", false);
    Timer = Start(CountDownToDisqualification());
}

/// Equal times both lose.
void TrailRaceManager::CompareTimes() {
    // A result already reached, such as a disqualification, stands, and nothing is paid twice.
    if (heat.competitionState != None) return;
    heat.competitionState = heat.OpponentTime == kNoTime || heat.raceTimer < heat.OpponentTime ? Won : Lost;
    // Emptied whoever wins, so that ReturnStake finds nothing to give back later. With a stake of
    // 500, taken at the countdown, the winner gets 1000 and is 500 up.
    const int stake = std::exchange(heat.stake, 0);
    if (heat.competitionState == Won && stake > 0) GameState::AddCurrency(2 * stake, Currency::Money);
}

void TrailRaceManager::ShowResult() const {
    CarUIControl& hud = *CarUIControl::Instance;
    hud.HideShoTrailRaceFinishWindow(true, RaceResultText(heat.competitionState), heat.raceTimer, heat.OpponentTime,
                                     GameState::playerName(), OpponentName);
    hud.HideShowSpectateButton(OtherPlayerTotallyLoaded && !heat.OpponentFinished);
    hud.HideShowOfferRestartButton(OtherPlayerTotallyLoaded && heat.OpponentFinished);
    hud.HideShowWaitForOtherPlayerButton(!OtherPlayerTotallyLoaded);
    hud.HideShowRestartOffering(false);
}

void TrailRaceManager::OnOtherPlayerDisconnected() {
    OtherPlayerTotallyLoaded = false;
    if (trailRaceState == TrailRaceState::Connected) return Rooms::SetOpen(true);
    // Before the countdown no stake has been taken, so the race can simply go back to waiting for
    // somebody else.
    if (trailRaceState < TrailRaceState::Countdown) return InitializeRace();

    Watch(nullptr);
    // If the opponent had finished before leaving, the player may now drive on without a limit,
    // and Finish still compares the times.
    Timer.Stop();
    ReturnStake();
    if (heat.iFinished) {
        if (heat.competitionState == None) heat.competitionState = Won;
        if (!heat.OpponentFinished) heat.OpponentTime = kNoTime;
        return ShowResult();
    }
    CarUIControl::Instance->HideShowOtherPlayerDisconnectedWindow(true);
    ShowControls(false);
    Race::SetVehicleActive(false);
}

void TrailRaceManager::ReturnStake() {
    // Once the opponent has finished, the stake is decided by the times instead. Emptying it lets
    // both playerLeft and droppedOut call this in either order, with one refund.
    if (heat.OpponentFinished || heat.stake == 0) return;
    GameState::AddCurrency(std::exchange(heat.stake, 0), Currency::Money);
}
