// A level's windows: its objective, the pause, the offers and the outcomes.
#include <fmt/format.h>

#include "content/career/advert_button.h"
#include "content/career/levels/parts.h"
#include "content/screens/loading_panel.h"
#include "game/career/level/catalogue.h"
#include "game/career/level/game_manager.h"
#include "game/career/progress.h"
#include "game/career/rewards/reward_manager.h"
#include "game/foundation/economy.h"

namespace levels {
namespace {

using enum KeyCode;
using namespace ui::anchor;
using Button = kit::Handle<ui::Button>;

constexpr float kLoadingTime = 2;  // Seconds.

/// Moves a window out of the middle and takes its dimming away, so that a cut-scene shows beside it.
void SetAside(const kit::Window& window, Vec2 corner) {
    window.At(corner, {32, 40}).node.Require<ui::Image>().color = kClear;
}

// The text grows to fill the row beside the icon, so long wording takes the width that is left.
void Explain(const kit::Window& window, std::string icon, std::string text) {
    const kit::Box row = window.Row().Gap(16);
    row.Icon(std::move(icon), 56).Accent();
    row.Text(std::move(text)).Grow();
}

/// A large sum of coins on a card.
kit::Handle<ui::Text> Sum(const kit::Window& window, std::string text) {
    const kit::Box card = window.Card().Horizontal().Justified(ui::Align::Center).Gap(12);
    card.Icon("coin", 44).Accent();
    // Returns the number, not the card, so that a caller can change the figure later. The victory
    // window passes an empty text and keeps the handle; the coins gift passes its final text and
    // drops it.
    return card.Number(std::move(text)).FontSize(48).Accent();
}

// The balance chip must exist first, because its element becomes the point that the coins are
// drawn to. The coins start hidden, and the caller hands the returned node to the manager.
Node& FlyingCoins(const kit::Window& window, const kit::Handle<ui::Text>& balance) {
    const auto coins = kit::Parent(window.node).Coins().Hidden();
    coins->attractor = balance->element;
    return coins;
}

// The title and the badge are read from Career once, while the window is built, so the mode and
// level must be chosen by then. Levels count from zero: level 0 shows as "LEVEL 1".
void AddObjective(Node& canvas, M_GameManager& level) {
    const LevelEntry entry = Career::Describe(Career::Mode(), Career::Level());
    const kit::Window window(canvas, entry.title, 520);
    window.Header().Badge(fmt::format("LEVEL {}", Career::Level() + 1));
    // Starts empty and is filled through the manager. The least height keeps room for the words
    // before they arrive, and the top-left alignment keeps their beginning in one place as more
    // are added.
    level.writeText = window.Text("").MinSize(0, 72);
    level.writeText->align = kTopLeft;
    level.objectiveOkButton = window.Footer()
                                  .Button("OK", kit::kConfirmKeys,
                                          [&level] {
                                              // The opening holds until this call, so closing the
                                              // objective alone would leave it holding.
                                              // `levelinfo` is followed when the button is
                                              // pressed, not while the window is built, so it must
                                              // be set by then.
                                              EndOpening(*level.levelinfo);
                                              level.ObjectiveClose();
                                          })
                                  .Primary();
    SetAside(window, kBottomLeft);
    level.objectivePanel = window.Named("Objective").Hidden();
}

void AddPause(Node& canvas, M_GameManager& level) {
    const kit::Window window(canvas, "Paused", 440);
    window.Text(Career::Describe(Career::Mode(), Career::Level()).objective).Muted();
    window.Button("Resume", {Escape, Enter, PadStart, PadB}, [&level] { level.Resume(); }).WithIcon("play").Primary();
    // Washing also resumes, so this button leaves the pause in one press.
    window
        .Button("Wash vehicle",
                [&level] {
                    level.carwash();
                    level.Resume();
                })
        .WithIcon("water");
    window.Button("Restart", [&level] { level.Restart(); }).WithIcon("replay");
    window.Button("Home", [&level] { level.Homepause(); }).WithIcon("home");
    // To the left, so that the vehicle in the middle of the view still shows behind it.
    window.At(kMidLeft, {64, 0});
    level.pausePanel = window.Hidden();
}

/// Says, each time it is shown, what went wrong.
struct Verdict : Component {
    Ref<ui::Text> text;

    // The causes are tested in order, and the first that fits is named. A `timeLeft` of 0.4 rounds
    // to 0, so time is blamed even if the tank is empty too. Fuel is read from the gauge's bar,
    // which must be up to date before the window shows. Whatever is left counts as a wreck, so a
    // new way to fail needs its own test above that line.
    void OnEnable() override {
        const M_GameManager& level = *M_GameManager::instance;
        text->text = RoundToInt(level.timeLeft) == 0 ? "You ran out of time. Each green stopwatch adds five seconds."
                     : level.FuelFillerBar->fillAmount <= 0
                         ? "You ran out of fuel. The red cans fill the tank."
                         : "Your vehicle is wrecked. Slow down at the warning signs.";
    }
};

void AddFailure(Node& canvas, M_GameManager& level) {
    const kit::Window window(canvas, "Level failed");
    window.TitleText().Tint(kit::TheTheme().bad);
    window.node.Add<Verdict>().text = window.Text("");
    level.HomeButtonOnFail = window.Footer().Button("Home", [&level] { level.Home(); }).WithIcon("home");
    window.Footer()
        .Button("Try again", kit::kConfirmKeys, [&level] { level.RestartFail(); })
        .WithIcon("replay")
        .Primary();
    level.failpanel = window.Hidden();
}

// Confetti, banner and window are three separate hidden nodes, so the manager can bring each in at
// its own moment. The window goes to the bottom right to leave the view of the vehicle open.
void AddVictory(Node& canvas, M_GameManager& level) {
    const kit::Box layer(canvas);
    level.confetiBlast = layer.Confetti().Hidden();
    const kit::Box banner =
        layer.Row().Named("Victory").Gap(20).Pad(36, 10).Backed().At(kTop, {0, 48}).Animated().Hidden();
    banner.Icon("flag-checkered", 56).Accent();
    banner.Title("You made it!").FontSize(64);
    level.WinPanelAnimation = banner;

    const kit::Window window(canvas, "Level complete", 440);
    // The balance and the reward below it are built blank, and the manager writes both through the
    // handles stored here.
    const auto balance = window.Header().Chip("coin", "");
    level.CoinsTextWinPanel = balance;
    level.levelCompleteRewardText = Sum(window, "");
    level.doublerewarde = AdvertButton(window, "Double it", Grant::kDoubleLevelReward).Badge("");
    window.Footer()
        .Button("Home",
                [&level] {
                    // Comes before Home(), which the failure window calls on its own: going home
                    // from a completed level has this extra step, and going home from a failed one
                    // does not.
                    level.IncrementLevelOnHomeIfItNeedTo();
                    level.Home();
                })
        .WithIcon("home");
    window.Footer().Button("Next", kit::kConfirmKeys, [&level] { level.Next(); }).WithIcon("arrow-right").Primary();
    level.CoinsAnimation = FlyingCoins(window, balance);
    SetAside(window, kBottomRight);
    level.CompletePanel = window.Hidden();
}

// Unlike the victory reward, the sum is fixed when the window is built: a `levelGift` of 250 reads
// "+250". Only the balance in the header is left for the manager to fill.
void AddCoinsGift(Node& canvas, M_GameManager& level) {
    const kit::Window window(canvas, "A bonus!", 440);
    const auto balance = window.Header().Chip("coin", "");
    level.CoinsTextForCoinsRewardPanel = balance;
    window.Text("For a trail that you had never beaten before.");
    Sum(window, fmt::format("+{}", Economy::Get().levelGift));
    window.Footer().Button("Skip", kit::kBackKeys, [&level] { level.skip_coins_reward(); });
    level.CollectCoinsRewardButton =
        window.Footer().Button("Collect", kit::kConfirmKeys, [&level] { level.OkayButtonOnCoinsReward(); }).Primary();
    level.CoinsRewardAnimation = FlyingCoins(window, balance);
    level.RewardCoinsPanel = window.Hidden();
}

// The picture, the name and the three bars are placeholders that the manager fills in for the
// vehicle being given, so one window serves for them all.
void AddVehicleGift(Node& canvas, M_GameManager& level) {
    const kit::Window window(canvas, "A new vehicle!", 520);
    const auto stage = window.Plate(kit::TheTheme().control, kit::TheTheme().controlRadius).Height(232);
    level.RewardCarPanelImage = stage;
    level.YellowPanel = kit::TheTheme().accent.Shade(0.75f);
    level.RewardCarRender = stage.Picture(nullptr, {448, 224}).At(kCenter);
    level.RewardCarName = window.Heading("").Accent();
    level.SpeedBar = window.Labelled("Speed").MinSize(0, 0).Progress().Width(320);
    level.BreakBar = window.Labelled("Brakes").MinSize(0, 0).Progress().Width(320);
    level.HandlingBar = window.Labelled("Handling").MinSize(0, 0).Progress().Width(320);
    const kit::Box footer = window.Footer();
    footer.Button("Later", kit::kBackKeys, [&level] { level.RewardNobtn(); });
    const Button drive = footer.Button("Drive it next", kit::kConfirmKeys, [&level] { level.DriveRewardCarButton(); });
    level.CollectVehicleRewardButton = drive.Primary();
    // Two buttons carry the same words. The plain one shows at first and calls the manager
    // directly; the advert one starts hidden and works through its grant. The two lists let the
    // manager swap one for the other, so a button added to either must suit that swap.
    level.RewardDisable = {drive};
    level.RewardEnable = {AdvertButton(footer, "Drive it next", Grant::kRewardVehicle).Primary().Hidden()};
    level.RewardCarPanel = window.Hidden();
}

// Declining runs `skip`, while accepting goes through the advert button's grant, so there is no
// callback for "Take it". The window comes back hidden for the caller to store.
Node& AddOffer(Node& canvas, const std::string& title, std::string icon, std::string text, Grant::Id grant,
               kit::Action skip) {
    const kit::Window window(canvas, title);
    Explain(window, std::move(icon), std::move(text));
    window.Footer().Button("No thanks", kit::kBackKeys, std::move(skip));
    AdvertButton(window.Footer(), "Take it", grant).Key(kit::kConfirmKeys).Primary();
    return window.Hidden();
}

// Offers two repairs and a way out. The advert's "60%" is written into its label, while the coin
// button takes its health and price from Economy, so a change to what `Grant::kHealth` restores
// needs the label changed by hand.
void AddRefillOffer(Node& canvas, M_GameManager& level) {
    const kit::Window window(canvas, "Broken down");
    Explain(window, "wrench", "Your vehicle has no health left. It can be patched up once.");
    AdvertButton(window, "Repair to 60%", Grant::kHealth).Primary();
    window
        .Button(fmt::format("Repair to {}% for {}", Economy::Get().refillHealth, Economy::Get().refillPrice),
                [&level] { level.boosthealthwithcoins(); })
        .WithIcon("coin");
    // Kept hidden until the manager has to turn down the coin repair.
    level.Alert = window.Text("You do not have enough coins.").Tint(kit::TheTheme().bad).Centered().Hidden();
    window.Button("Give up", [&level] { level.exitboostpanel(); }).Ghost();
    level.HealthgainPanel = window.Hidden();
}

}  // namespace

// Builds the windows once, up front, and stores them in the manager's fields, through which they
// are shown later. The buttons keep a reference to `level`, so it must outlive the canvas.
void AddPanels(Node& canvas, M_GameManager& level) {
    AddObjective(canvas, level);
    AddPause(canvas, level);
    AddFailure(canvas, level);
    AddVictory(canvas, level);
    AddCoinsGift(canvas, level);
    AddVehicleGift(canvas, level);
    AddRefillOffer(canvas, level);
    level.GP_reward_panel_nos =
        AddOffer(canvas, "Boost", "flash", "For ten seconds, no mud, sand, snow or water holds you back.",
                 Grant::kBoost, [&level] { level.Skip_reward_gp_nos(); });
    level.GP_reward_panel_magnet =
        AddOffer(canvas, "Coin magnet", "magnet-on", "Coins fly to you for the rest of this run.", Grant::kMagnet,
                 [&level] { level.Skip_reward_gp_mag(); });
    level.loadingPanel = AddLoadingPanel(canvas, kLoadingTime);
}

}  // namespace levels
