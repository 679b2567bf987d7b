// The first thing a player sees: Play, free roam, the coin games, the settings and the way out.
#include "content/career/menu/panels.h"
#include "content/career/menu/widgets.h"
#include "content/screens/kit/effects.h"
#include "content/screens/privacy_notice.h"
#include "content/screens/settings_panel.h"
#include "content/screens/title/title.h"
#include "game/career/menu/avatar.h"
#include "game/career/progress.h"
#include "game/career/rewards/bonus_board.h"
#include "game/career/rewards/daily_board.h"
#include "game/career/rewards/prizes.h"
#include "game/foundation/database_manager.h"
#include "game/garage/fleet.h"
#include "game/services/start_up.h"

namespace career_menu {
namespace {

using kit::TheTheme;

constexpr Vec2 kMargin{24, 24};
constexpr Vec2 kFootMargin{24, 32};  // Clear of the banner's strip.

/// Only those that lead somewhere.
void AddLinks(const kit::Box& row, const kit::Box& screen) {
    // Reads the addresses while the menu is being built, so the database manager must exist by
    // then, and an address that is set later adds no button.
    const DatabaseManager& pages = *DatabaseManager::instance;
    if (!pages.RateUsUrl.empty()) row.Button("Rate us", MainMenu::RateUs).Grow();
    if (!pages.moreGamesURL.empty()) row.Button("More games", MainMenu::MoreGame).Grow();
    kit::Action showPrivacy = MainMenu::OpenPrivacyPolicy;
    // The privacy button is there in either case. Without a page to open, it shows a notice inside
    // the game, and that window is built only when it is needed.
    if (pages.privacyPolicyURL.empty()) showPrivacy = Opener(AddPrivacyNotice(screen).Closable());
    row.Button("Privacy", showPrivacy).Grow();
    if (!pages.RateUsUrl.empty()) AddShareButton(row);
}

void AddSettings(const kit::Box& screen, MainMenu& menu) {
    // Takes the music source from the menu, so menu.bgAudioSource has to be set before the main
    // panel is built.
    const kit::Window window = AddSettingsPanel(screen, menu.bgAudioSource, [&menu] { menu.CloseSettings(); });
    window.Divider();
    // Both handlers drop the new value that the toggle passes and leave it to the menu to work out
    // the state of the pair. The values given here are just where the toggles start.
    menu.ButtonsToggle = window.Toggle("Steer with buttons", true, [&menu](bool) { menu.ButtonsToggleClicked(); });
    menu.SteeringToggle = window.Toggle("Steer with a wheel", false, [&menu](bool) { menu.SteeringToggleClicked(); });
    window.Divider();
    AddLinks(window.Row(), screen);
    menu.settingsPanel = window;
}

void AddQuitWindow(const kit::Box& screen, MainMenu& menu) {
    const kit::Window window(screen, "Leave the game?");
    window.Text("Your progress has been saved.").Muted();
    window.Footer().Button("Leave", MainMenu::QuitYes);
    // The back keys belong to Stay, so going back from the question keeps the player in the game.
    window.Footer().Button("Stay", kit::kBackKeys, [&menu] { menu.QuitNo(); }).Primary();
    menu.quitPanel = window.Hidden();
}

// Sets menu.coinsText, which AddRewardStore reads later to aim its burst of coins.
void AddTopRight(const kit::Box& row, MainMenu& menu) {
    const auto profile = row.Item("Profile", [&menu] { menu.AvatarPanel->SetActive(true); }).Glass().Pad(4).Gap(10);
    profile.node.Require<ui::Image>().radius = kit::kRound;
    // Starts without a texture. The menu receives the image so that the player's portrait can be
    // put in.
    menu.CharctImg = profile.Picture(nullptr, {40, 40});
    menu.CharctImg->radius = kit::kRound;
    const Ref<ui::Text> name = profile.Heading("").FontSize(21).OneLine().MaxSize(220, kInfinity);
    profile.Group().Width(4);
    // Asked for each frame, so a name changed in the profile shows here at once. The reference is
    // captured by value, as the local ends with this function.
    kit::EachFrame(profile, [name] { name->text = Avatar::PlayerName(); });

    menu.coinsText = row.Chip("coin", "").Height(TheTheme().target);
    row.IconButton("settings", "Settings", [&menu] { menu.OpenSettings(); }).Glass();
    row.IconButton("power", "Quit", KeyCode::Escape, [&menu] { menu.Quit(); }).Glass();
}

void AddWaysToDrive(const kit::Box& row, MainMenu& menu) {
    const auto play = row.Button("Play", KeyCode::Enter, [&menu] {
        // The prompt has done its work once Play is pressed. It is assigned further down, after
        // this callback is made, which is fine because the menu is read only at the click.
        menu.MainMenuTut->SetActive(false);
        menu.PlayFromMainMenu();
    });
    play.WithIcon("play").Primary().Size(264, 88);
    play.node.GetInChildren<ui::Text>()->style.size = 44;
    play.node.GetInChildren<ui::Icon>()->size = 48;
    menu.MainMenuTut = Prompt(play, "Tap Play to start your career", 0.4f);

    Node& leaver = menu.node.AddChild("To free roam");
    // The node is switched off before LoadMainScene is added, so that the component doesn't become
    // active while the menu is being built. The tile opens the node, and that begins the trip to
    // free roam.
    leaver.SetActive(false);
    leaver.Add<LoadMainScene>();
    row.Tile("compass", "Free roam", Opener(leaver)).Styled(kit::Look::Card).Size(128, 88);
}

/// A tile with a dot for as long as something is `waiting` behind it.
void AddGameTile(const kit::Box& row, std::string icon, std::string label, kit::Action open, bool (*waiting)() = {}) {
    const auto tile = row.Tile(std::move(icon), std::move(label), std::move(open)).Styled(kit::Look::Card).Size(96, 88);
    tile.node.GetInChildren<ui::Icon>()->color = TheTheme().accent;
    if (!waiting) return;
    Node& dot = tile.Plate(TheTheme().good, kit::kRound).Size(14, 14).At(kit::kTopRight, {8, 8});
    // Asked anew each frame, so the dot goes when the reward is taken and comes back when a timer
    // runs out with the menu open.
    kit::EachFrame(tile, [&dot, waiting] { dot.SetActive(waiting()); });
}

// The first two calls build their windows on the spot and use the openers they return. The other
// three tiles go through the menu, whose panels for them are made after this one.
void AddGames(const kit::Box& row, const kit::Box& screen, MainMenu& menu) {
    AddGameTile(row, "calendar-check", "Daily", AddDailyBoard(screen, menu), DailyRewardNew::CanClaim);
    AddGameTile(row, "gift", "Bonus", AddBonusBoard(screen), [] { return BonusBoard::kTimer.Over(); });
    AddGameTile(
        row, "chart-pie", "Wheel", [&menu] { menu.ShowSpinPanel(); }, [] { return FreeSpins::Count() > 0; });
    AddGameTile(row, "numeric-7-box", "Slots", [&menu] { menu.ShowLotteryPanel(); });
    AddGameTile(row, "coin", "Coins", [&menu] { menu.ShowRewardStore(); });
}

// Returned hidden. Build hands it to the drive-out as its banner, and the vehicle's name is read
// when it is shown, because the player may have chosen another one since the menu was built.
Node& AddNamePlate(const kit::Box& panel) {
    const auto name = panel.Title("").OneLine().Outlined().At(kit::kBottomRight, kFootMargin + Vec2(4, 100));
    kit::WhenShown(name.Hidden().Animated(), [&label = *name] { label.text = Career::Vehicle().name; });
    return name;
}

}  // namespace

// Returns the name plate and not the panel, which the menu already holds. It must run after the
// music source is set and before the coin ladder is built.
Node& AddMainPanel(const kit::Box& screen, MainMenu& menu) {
    const kit::Box panel = screen.Layer("Main panel");
    menu.mainPanel = panel;
    // The shade is 200 high and fades out at its lower edge, so it darkens the yard behind the top
    // row without ending in a hard line.
    panel.Plate(TheTheme().scrim).Named("Shade").Height(200).Along(kit::kTop)->bottomTint = kWhite.WithAlpha(0);
    ShadeFoot(panel);
    title::AddWordmark(panel, 380).At(kit::kTopLeft, kMargin + Vec2(4, 4));
    AddTopRight(panel.Row().At(kit::kTopRight, kMargin), menu);
    AddWaysToDrive(panel.Row().Gap(12).At(kit::kBottomLeft, kFootMargin), menu);
    AddGames(panel.Row().At(kit::kBottomRight, kFootMargin), screen, menu);
    // These two windows are added to the screen and not to the panel, so they don't fade with it.
    AddSettings(screen, menu);
    AddQuitWindow(screen, menu);
    // The coin games only dim the yard, and these buttons would show through.
    kit::EachFrame(panel, [&menu, &panel = *panel] {
        // Fading the panel leaves its node active, so it can come back by itself when the game
        // closes. Both panels are made later in Build, and have to be there before the first
        // frame.
        panel.alpha = menu.SpinWheel->ActiveSelf() || menu.LotteryPanel->ActiveSelf() ? 0 : 1;
    });
    return AddNamePlate(panel);
}

}  // namespace career_menu
