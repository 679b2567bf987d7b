// The lobby, the clock and the results of races, and the end of a game of capture the flag.
#include "content/activities/activities.h"
#include "content/activities/prizes.h"
#include "content/screens/kit/effects.h"
#include "game/hud/car_ui_control.h"

namespace {

using enum KeyCode;
using namespace ui::anchor;
using ui::Align;

void AddAwardTable(const kit::Box& lobby, CarUIControl& hub) {
    // The index is the award level, and it also picks the entry in the hub's AwardTimes and
    // AwardAmounts, so both need room for four. Level 0 has the chequered flag, and levels 1 to 3
    // have trophies told apart by colour.
    constexpr std::array<std::pair<const char*, uint32_t>, 4> kAwards{
        {{"flag-checkered", 0xa6adb6}, {"trophy", 0xd08a52}, {"trophy", 0xd9dee6}, {"trophy", 0xffc93c}}};
    const kit::Box table = lobby.Row().Gap(4).Justified(Align::Stretch);
    for (size_t level = 0; level < kAwards.size(); ++level) {
        const kit::Box card = table.Card().Aligned(Align::Center).Gap(4).Pad(2, 8);
        card.Icon(kAwards[level].first, 24).Tint(Color::Hex(kAwards[level].second));
        // The texts start empty. The hub keeps the handles, and the times and amounts are filled
        // in through them.
        hub.AwardTimes[level] = card.Caption("").OneLine();
        hub.AwardAmounts[level] = card.Number("").FontSize(19);
    }
}

/// No window, since the player may well drive on.
void AddLobby(const HudLayout& screen) {
    CarUIControl& hub = screen.hub;
    screen.topLeft.node.SetSiblingIndex(screen.panel.node.ChildCount());  // Start takes its key from the handbrake.
    const kit::Box lobby = screen.topLeft.Panel().Named("Event lobby").Width(344).Animated();
    hub.EventTitle = lobby.Heading("").OneLine();
    hub.RecordTime = lobby.Stat("Record");
    AddAwardTable(lobby, hub);
    const auto start = lobby.Button("Start", kit::kConfirmKeys, CarUIControl::StartRace).WithIcon("play").Primary();
    // The cap is placed by hand at the right edge and shows Enter alone, although the button is
    // given the whole of kConfirmKeys.
    start.KeyCap(Enter).At(kMidRight, {12, 0});
    hub.EventLobby = lobby.Hidden();
}

void AddClock(const HudLayout& screen) {
    CarUIControl& hub = screen.hub;
    const kit::Box row = screen.topCenter.Row().Named("Race clock").Backed().Pad(16, 8).Gap(12);
    row.Icon("timer", 28).Accent();
    // A fixed width keeps the parts beside the clock from shifting as its digits change.
    hub.RaceTimeText = row.Number("").FontSize(36).Width(112);
    const kit::Box counts = row.Column().Gap(2);
    // Laps, winch uses and the cancel button are hidden one by one, apart from the row itself, so
    // showing the clock does not bring them up. Each has to be shown through its own handle.
    hub.LapText = counts.Heading("").FontSize(19).OneLine().Hidden();
    hub.WinchUsedText = counts.Caption("").FontSize(12).OneLine().Hidden();
    hub.RaceCancelButton = row.IconButton("close", "Cancel", Backspace, CarUIControl::CancelRace).Hidden();
    hub.RaceClock = row.Hidden();

    // The countdown hangs from the panel and not from the clock's row, so the two can be shown
    // independently of each other.
    const auto disc = screen.panel.Plate(kit::TheTheme().panel, kit::kRound).Named("Countdown").Size(128, 128);
    disc->border = 5;
    disc->borderColor = kit::TheTheme().accent;
    hub.CountdownText = disc.Title("").FontSize(84).Centered().At(kCenter);
    hub.Countdown = disc.At(kTop, {0, 184}).Animated().Hidden();
}

kit::Window ResultsWindow(Node& canvas, RaceWindows::Results& results) {
    // Called once for each of the two Results that the hub holds, so that both windows have the
    // same body. The handles go into the struct that is passed in, and the window itself goes back
    // to the caller.
    const kit::Window window(canvas, "Finished");
    const kit::Box top = window.Row().Gap(16);
    top.Icon("trophy", 64).Accent();
    results.AwardLevel = top.Title("").Grow();
    results.FinishTime = top.Number("").FontSize(44).Accent();

    const kit::Box record = window.Card();
    results.RecordTimeFinished = record.Stat("Record");
    results.RecordKeeperText = record.Stat("Held by");
    // The card is kept as well as its two lines, so that the record can be shown or hidden in one
    // go.
    results.recordLines = record;

    const kit::Box prizes = window.Row().Justified(Align::Stretch);
    results.MoneyWon = PrizeCard(prizes, "cash", "Money");
    results.GoldWon = PrizeCard(prizes, "coin", "Gold");
    results.XPWon = PrizeCard(prizes, "star", "XP");
    window.Footer().Button("Continue", kit::kConfirmKeys, CarUIControl::Continue).Primary();
    window.Hidden();
    return window;
}

void AddResults(Node& canvas, CarUIControl& hub) {
    hub.playerRouteFinishWindow = ResultsWindow(canvas, hub.playerRouteResults);
    // This second window is the one for trails. It is already hidden when it comes back, and its
    // header is filled afterwards.
    const kit::Window window = ResultsWindow(canvas, hub.routeResults);
    hub.TrailblazerLabel = window.Header().Badge("TRAILBLAZER");
    window.Header().Text("Trail").Muted();
    hub.TrailIDText = window.Header().Number("");
    hub.FinishInfo = window;
}

void AddTrailRaceResult(Node& canvas, CarUIControl& hub) {
    const kit::Window window(canvas, "Trail race", 560);
    hub.DateText = window.Header().Caption("").OneLine();
    hub.TrailRaceResultText = Headline(window, "flag-checkered", "");
    const kit::Box times = window.Card();
    // Both handles are passed by reference, since the lambda fills in the hub's own fields. The
    // name grows to take up the spare width, which pushes the time to the right edge.
    const auto line = [&](Ref<ui::Text>& name, Ref<ui::Text>& time) {
        const kit::Box row = times.Row();
        name = row.Text("").OneLine().Grow();
        time = row.Number("");
    };
    line(hub.PlayerName, hub.TrailRaceMyTimeText);
    line(hub.OpponentName, hub.TrailRaceOpponentTimeText);

    const kit::Box offer = window.Card().Horizontal();
    offer.Text("Your opponent wants to race again.").Grow();
    // Feeds takes a name instead of a function, so the string has to match the one that is
    // listened for. The compiler will not notice a misspelt one.
    offer.Button("Accept").Key(kit::kConfirmKeys).Primary().Feeds("AcceptRestart");
    hub.RestartOfferingWindow = offer.Hidden();

    const kit::Box buttons = window.Footer();
    // This button is visible from the start, while the three after it stay hidden until they are
    // shown through the hub. None of the four has a key, so the confirm keys belong to Accept in
    // this window.
    buttons.Button("Back to menu").Feeds("BackToMenu");
    hub.SpectateButton = buttons.Button("Spectate").Feeds("Spectate").Hidden();
    hub.OfferRestartButton = buttons.Button("Offer restart").Feeds("OfferRestart").Hidden();
    hub.WaitForOtherPlayerButton = buttons.Button("Wait for another").Feeds("WaitForAnotherPlayer").Hidden();
    hub.TrailRaceFinishWindow = window.Hidden();
}

void AddTrailRaceQuestions(const HudLayout& screen) {
    CarUIControl& hub = screen.hub;
    // Under the start banner, which it would otherwise hide, and over the trail.
    const kit::Box ready = screen.panel.Panel().Named("Ready to race").Width(280).At(kTop, {0, 200}).Animated();
    ready.Heading("Ready to race?").Centered();
    ready.Button("Ready").Key(kit::kConfirmKeys).Primary().Feeds("ReadyToRace");
    hub.ReadyToRaceWindow = ready.Hidden();

    const kit::Window left(screen.canvas, "Trail race", 600);
    hub.OpponentLeftRewardText = Headline(left, "account-off", "");
    left.Footer().Button("Back to menu").Feeds("BackToMenu");
    left.Footer().Button("Wait for another").Feeds("WaitForAnotherPlayer");
    // The confirm keys go to the choice that carries on with the race, so a hasty press does not
    // take the driver back to the menu.
    left.Footer().Button("Finish alone").Key(kit::kConfirmKeys).Primary().Feeds("ContinueRaceAlone");
    hub.OtherPlayerDisconnectedWindow = left.Hidden();
}

void AddFlagResult(Node& canvas, CarUIControl& hub) {
    const kit::Window window(canvas, "Game over");
    hub.CaptureTheFlagGameOverText = Headline(window, "flag", "").FontSize(38);
    // The argument of Unpause tells the two answers apart: false to drive on, true to leave. Both
    // lambdas hold the hub by reference, so it has to outlive the window.
    window.Footer().Button("Drive on", kit::kBackKeys, [&hub] { hub.Unpause(false); });
    window.Footer().Button("Leave", kit::kConfirmKeys, [&hub] { hub.Unpause(true); }).Primary();
    hub.CaptureTheFlagGameOverMessage = window.Hidden();
}

}  // namespace

void AddRaceWindows(const HudLayout& screen) {
    const Assembly assembly;
    // The lobby comes first because it moves the top left corner behind the panel's present
    // children. The countdown and the question whether the driver is ready are added to the same
    // panel later, and so come after it.
    AddLobby(screen);
    AddClock(screen);
    AddResults(screen.canvas, screen.hub);
    AddTrailRaceResult(screen.canvas, screen.hub);
    AddTrailRaceQuestions(screen);
    AddFlagResult(screen.canvas, screen.hub);
}
