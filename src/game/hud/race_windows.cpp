/*
 * Writes race, lobby, finish and contest values into text fields and switches their windows on and
 * off. Both kinds of lobby open through OpenLobby, which puts in placeholders for later calls to
 * overwrite, and both kinds of finish are written by Fill. For a route event the lobby looks up
 * the record and goals itself; for a player's route they are passed in. The race buttons go the
 * other way and hand the player's choice to the timed races. SetShown passes over a missing node,
 * but a text field has to be there when its window is filled.
 */
#include "game/hud/race_windows.h"

#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "engine/core/calendar.h"
#include "engine/core/text.h"
#include "engine/scene/time.h"
#include "engine/ui/ui.h"
#include "game/activities/racing_manager.h"
#include "game/activities/route.h"
#include "game/foundation/data_store.h"
#include "game/foundation/game_state.h"
#include "game/foundation/trails.h"
#include "game/hud/car_ui_control.h"
#include "game/hud/race_texts.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/player_vehicle.h"
#include "platform/rooms/rooms.h"

namespace {

constexpr const char* kUnknown = "----";

// Route records and finish times are integers in hundredths, while ConvertTime takes seconds.
float InSeconds(int64_t hundredths) {
    return float(hundredths) / kHundredths;
}

// Takes plain seconds and floats, so that a route's integer results have to be converted by the
// caller and a player's route can pass its own straight in.
void Fill(const RaceWindows::Results& results, float time, float record, const std::string& keeper,
          const std::string& awardLevel, float xp, float gold, float money) {
    results.FinishTime->text = ConvertTime(time);
    results.RecordTimeFinished->text = ConvertTime(record);
    results.RecordKeeperText->text = keeper;
    // A record of 0 or less counts as none and hides its lines, whatever has been written into
    // them above.
    results.recordLines->SetActive(record > 0);
    results.AwardLevel->text = awardLevel;
    results.XPWon->text = text::FromFloat(xp);
    results.GoldWon->text = text::FromFloat(gold);
    results.MoneyWon->text = text::FromFloat(money);
}

std::string TrailTimeText(float seconds) {
    // A float holds -1 exactly, so the marker survives being passed along and can be compared with
    // ==.
    return seconds == RaceWindows::kDisqualified ? "Disqualified" : ConvertTime(seconds);
}

std::string DateAndTrail() {
    const std::tm now = Calendar::Local();
    const Trails::Trail* trail = Trails::GetByID(GameState::TrailID);
    // std::tm counts months from 0 and years from 1900. The hour is turned to the twelve-hour
    // clock: 0 gives (0 + 11) % 12 + 1 = 12, and 13 gives 1. A trail that is not found leaves the
    // name at the end empty.
    return fmt::format("{:02}/{:02}/{} {}:{:02} {} {}", now.tm_mon + 1, now.tm_mday, now.tm_year + 1900,
                       (now.tm_hour + 11) % 12 + 1, now.tm_min, now.tm_hour < 12 ? "AM" : "PM",
                       trail ? trail->TrailName : "");
}

std::string TeamName(Team team) {
    return team == Team::Blue ? "BLUE" : "RED";
}

}  // namespace

void RaceWindows::SetShown(Node* part, bool shown) {
    if (part) part->SetActive(shown);
}

// ---- Any race

void RaceWindows::HideShowRaceUI(bool Show, bool ShowCancelButton) {
    SetShown(InRaceUI, Show);
    SetShown(RaceClock, Show);
    SetShown(RaceCancelButton, ShowCancelButton);
    // Showing the panel leaves these two alone, since only their own updates have numbers to put
    // in them.
    for (ui::Text* line : {LapText, WinchUsedText}) {
        if (line && !Show) line->node.SetActive(false);
    }
}

void RaceWindows::HideShowCountdown(bool Show) {
    SetShown(Countdown, Show);
}

void RaceWindows::ShowCountdownText(int Seconds) {
    CountdownText->text = std::to_string(Seconds);
}

void RaceWindows::UpdateTimer(float Seconds) {
    RaceTimeText->text = RaceClockText(Seconds);
}

void RaceWindows::UpdateWinchUsedText(int WinchUsedTimes) {
    WinchUsedText->text = fmt::format("Winch used {} times", WinchUsedTimes);
    WinchUsedText->node.SetActive(true);
}

void RaceWindows::UpdateLapText(int Lap, int LapsNumber) {
    LapText->text = fmt::format("Lap {}/{}", Lap, LapsNumber);
    LapText->node.SetActive(true);
}

void RaceWindows::StartRace() {
    TimedRace::TellAll(&TimedRace::StartRace);
}

void RaceWindows::CancelRace() {
    TimedRace::TellAll(&TimedRace::CancelRace);
}

void RaceWindows::Continue() {
    TimedRace::TellAll(&TimedRace::Continue);
}

// ---- The lobby

void RaceWindows::OpenLobby(const std::string& title) {
    EventLobby->SetActive(true);
    EventTitle->text = title;
    RecordTime->text = "--Loading--";
    // Time and amount both get the dashes, and a row that is not filled later keeps them.
    for (size_t row = 0; row < AwardTimes.size(); ++row) AwardTimes[row]->text = AwardAmounts[row]->text = kUnknown;
}

void RaceWindows::ShowEventLobby(const Route& route) {
    OpenLobby(route.node.name);
}

void RaceWindows::DisplayEventInfo() {
    const CustomVP::CarController* car = PlayerVehicle::Car();
    // Without a car, a manager or an active route the lobby stays as OpenLobby left it.
    if (!car || !RacingManager::Instance || !RacingManager::Instance->ActiveRoute) return;
    const Route& route = *RacingManager::Instance->ActiveRoute;
    const int64_t record = DataStore::GetLong(route.StatisticKey());
    // The goal depends on the kind of car and on the record, so both have to be known before any
    // row is written.
    const RouteGoal goal = route.GoalFor(car->Kind(), record);

    RecordTime->text = record > 0 ? ConvertTime(InSeconds(record)) : kUnknown;
    // Without a record only the finish row is filled in, and the other three keep their dashes.
    for (size_t row = 0; row < (record > 0 ? AwardTimes.size() : 1); ++row) {
        // Rows and award levels share their numbering, so the enum has to start with the award for
        // finishing and follow the order of the rows.
        const auto level = static_cast<AwardLevel>(row);
        AwardTimes[row]->text = row == 0 ? "Finish" : ConvertTime(InSeconds(goal.GetLimits(level).TimeLimit));
        AwardAmounts[row]->text = MoneyText(goal.CashAt(level));
    }
}

void RaceWindows::HideEventLobby() {
    SetShown(EventLobby, false);
}

void RaceWindows::DisplayPlayerRouteInfo(const std::string& routeName) {
    // Opening it again would put the placeholders back over values that DisplayPlayerRouteValues
    // may already have written.
    if (!EventLobby->ActiveSelf()) OpenLobby(routeName);
}

void RaceWindows::DisplayPlayerRouteValues(float bronzeTime, float silverTime, float goldTime, float finishReward,
                                           float bronzeReward, float silverReward, float goldReward, float record) {
    const std::array times{0.0f, bronzeTime, silverTime, goldTime};
    const std::array rewards{finishReward, bronzeReward, silverReward, goldReward};
    for (size_t row = 0; row < times.size(); ++row) {
        // A time of 0 leaves the text alone. The first row's time is 0 by definition, so after
        // OpenLobby it keeps its dashes and gets only its reward.
        if (times[row] != 0) AwardTimes[row]->text = ConvertTime(times[row]);
        AwardAmounts[row]->text = text::FromFloat(rewards[row]);
    }
    RecordTime->text = record == 0 ? "Not set" : ConvertTime(record);
}

// ---- The finish

void RaceWindows::HideShowFinishWindow(bool Show, const RoutePayment& payment, int64_t finishTime, int64_t recordTime,
                                       int trailID, const std::string& recordKeeper) {
    SetShown(FinishInfo, Show);
    // The texts are written even when Show is false, so hiding by this method still takes a
    // payment; HideRouteFinish does it without one.
    Fill(routeResults, InSeconds(finishTime), InSeconds(recordTime), recordKeeper, payment.AwardLevelString(),
         float(payment.XP), float(payment.AllGold()), float(payment.Cash));
    TrailIDText->text = std::to_string(trailID);
    SetShown(TrailblazerLabel, payment.Trailblazer);
    // From here on only the payment counts, so the message is sent whatever Show says.
    if (!payment.Trailblazer) return;
    CarUIControl::Instance->ShowMessage(
        fmt::format("TRAILBLAZER! You were among the first to complete the route!\r\nGold Bonus: {}",
                    payment.TrailblazerGoldBonus));
}

void RaceWindows::HideRouteFinish() {
    SetShown(FinishInfo, false);
}

void RaceWindows::ShowPlayerRouteFinish(float time, float record, const std::string& keeper,
                                        const std::string& awardLevel, float xp, float golds, float money) {
    DisplayPlayerRouteFinish();
    // A scene may have no such window, and then its text fields are left alone as well.
    if (playerRouteFinishWindow) Fill(playerRouteResults, time, record, keeper, awardLevel, xp, golds, money);
}

void RaceWindows::DisplayPlayerRouteFinish() {
    SetShown(playerRouteFinishWindow, true);
}

void RaceWindows::HidePlayerRouteFinish() {
    SetShown(playerRouteFinishWindow, false);
}

// ---- Trail races

void RaceWindows::ToggleReadyToRaceWindow(bool Show) {
    SetShown(ReadyToRaceWindow, Show);
}

void RaceWindows::HideShoTrailRaceFinishWindow(bool Show, const std::string& ResultText, float raceTime,
                                               float opponentTime, const std::string& playerName,
                                               const std::string& opponentName) {
    // The overload with one argument only switches the window. The texts below are written whether
    // it is shown or hidden.
    HideShoTrailRaceFinishWindow(Show);
    TrailRaceResultText->text = ResultText;
    PlayerName->text = playerName;
    OpponentName->text = opponentName;
    DateText->text = DateAndTrail();
    TrailRaceMyTimeText->text = TrailTimeText(raceTime);
    // 0 has to be caught before TrailTimeText, which would write it as 00:00.00. A disqualified
    // opponent's -1 still goes through to it.
    TrailRaceOpponentTimeText->text = opponentTime == 0 ? "-----" : TrailTimeText(opponentTime);
}

void RaceWindows::HideShoTrailRaceFinishWindow(bool Show) {
    SetShown(TrailRaceFinishWindow, Show);
}

void RaceWindows::HideShowOtherPlayerDisconnectedWindow(bool Show) {
    SetShown(OtherPlayerDisconnectedWindow, Show);
    OpponentLeftRewardText->text = "Your opponent left!";
}

void RaceWindows::HideShowOfferRestartButton(bool Show) {
    SetShown(OfferRestartButton, Show);
}

void RaceWindows::HideShowRestartOffering(bool Show) {
    SetShown(RestartOfferingWindow, Show);
}

void RaceWindows::HideShowWaitForOtherPlayerButton(bool Show) {
    SetShown(WaitForOtherPlayerButton, Show);
}

void RaceWindows::HideShowSpectateButton(bool Show) {
    SetShown(SpectateButton, Show);
}

// ---- Capture the flag

void RaceWindows::ShowTeam(Team myTeam) {
    CarUIControl::Instance->ShowNotification(
        fmt::format("You are on team {}({})", TeamName(myTeam), Rooms::Players().size()), false);
}

void RaceWindows::CaptureTheFlagGameOver(Team winningTeam) {
    // The listener and the time scale belong to the whole game and not to this message, so hiding
    // the message does not bring them back.
    AudioListener::Current().enabled = false;
    Time::SetScale(0);
    CaptureTheFlagGameOverText->text = TeamName(winningTeam) + " WON!";
    SetShown(CaptureTheFlagGameOverMessage, true);
}
