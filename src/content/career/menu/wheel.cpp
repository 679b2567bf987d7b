/*
 * Builds the prize wheel page and wires it to one spintimer component on the page's node.
 * AddSpinWheel creates the page first, then the wheel, then the controls, then the prize window,
 * and stores each part in the panel as it goes. The slices come from the prize table, in its
 * order. The button handlers keep a reference to the panel and reach the wheel through it, so the
 * wheel has to be in the panel before the controls are made.
 */
#include <array>

#include "content/career/menu/panels.h"
#include "content/career/menu/pictures.h"
#include "content/career/menu/widgets.h"
#include "content/screens/kit/effects.h"
#include "engine/ui/painter.h"
#include "game/career/rewards/prizes.h"
#include "game/career/rewards/reward_manager.h"
#include "game/career/rewards/spin_wheel.h"
#include "game/foundation/sound_manager.h"
#include "game/terrain/scenery_motion.h"

namespace career_menu {
namespace {

using kit::TheTheme;

constexpr float kDiameter = 572;

// `index` matters only for ordinary coin prizes, whose two colours alternate by even and odd
// position.
SpinItem SliceOf(const Prize& prize, int index) {
    constexpr int kJackpot = 50000;
    constexpr Color kCoinColors[] = {Color::Hex(0x1f7f86), Color::Hex(0xc8502a)};
    // Tested before the general coin case, which a jackpot would also pass. Exactly 50000 already
    // counts as one.
    if (prize.coins >= kJackpot) return {std::to_string(prize.coins), Token("Gem"), prize.chance, Color::Hex(0x7a3fc0)};
    if (prize.coins > 0)
        return {std::to_string(prize.coins), PrizePicture(prize), prize.chance, kCoinColors[index % 2]};
    // What is left has no coins, so the `spin` flag alone decides between another go and a miss,
    // in label and in colour.
    return {prize.spin ? "Again" : "Miss", PrizePicture(prize), prize.chance,
            Color::Hex(prize.spin ? 0x27508c : 0x39404c)};
}

/// The wheel wears a tyre.
void PaintTyre(ui::Painter& painter, const Rect& box) {
    constexpr int kLugs = 36;
    const float radius = box.Size().x / 2;
    // The lugs start 10 degrees apart (360 / 36) and each spans about 6.1 (220 / 36), which leaves
    // gaps of about 3.9 degrees between them.
    for (int i = 0; i < kLugs; ++i) {
        const float from = 360.0f * float(i) / kLugs;
        painter.Arc(box.Center(), radius, 20, from, from + 220.0f / kLugs, Color::Hex(0x3a3f49));
    }
    // Painted from the largest disc to the smallest, so that each leaves only a rim of the one
    // before. For a wheel 572 across the radii are 276, 270 and 240, and the lugs show only in the
    // outermost 10.
    painter.Disc(box.Center(), radius - 10, Color::Hex(0x3a3f49));
    painter.Disc(box.Center(), radius - 16, Color::Hex(0x22262d));
    painter.Disc(box.Center(), radius - 46, TheTheme().text);
}

void PaintPointer(ui::Painter& painter, const Rect& box) {
    const float radius = box.Size().x / 2;
    // The tip is at `box.min.y` and the round end at the other side, one radius in from
    // `box.max.y`. AddWheel puts the element's own pivot on the same point, so change both
    // together.
    const Vec2 pivot{box.Center().x, box.max.y - radius};
    // The first pass is 3 larger and the second covers its middle, which leaves an outline. The
    // tip is pushed out by 9, three times as far as the sides, because a sharp corner would
    // otherwise get too thin an edge.
    for (const auto& [grown, color] : {std::pair(3.0f, TheTheme().backdrop), std::pair(0.0f, TheTheme().text)}) {
        const Vec2 side{radius * 0.9f + grown, 0};
        painter.Polygon(std::array{Vec2(pivot.x, box.min.y - 3 * grown), pivot + side, pivot - side}, color);
        painter.Disc(pivot, radius + grown, color);
    }
    painter.Disc(pivot, radius * 0.45f, TheTheme().bad);
}

/// Rings of studs on the hub, which turn against each other while the wheel does.
void AddHub(const kit::Box& stage, spintimer& panel) {
    stage.Plate(TheTheme().backdrop, kit::kRound).Size(104, 104)->shadow = 12;
    for (int ring = 1; ring <= 3; ++ring) {
        // `ring` is copied, since the painting goes on after this loop has ended. Ring 1 has 5
        // studs at radius 14, ring 2 has 10 at 28 and ring 3 has 15 at 42, so the outermost studs
        // end at 46, inside the box's half width of 52.
        const auto paint = [ring](ui::Painter& painter, const Rect& box) {
            for (int i = 0; i < 5 * ring; ++i) {
                painter.Disc(box.Center() + ui::Bearing(72.0f * float(i) / float(ring)) * (14.0f * float(ring)), 4,
                             ring == 2 ? TheTheme().text : TheTheme().accent);
            }
        };
        auto& turner = stage.Drawing({104, 104}, paint).node.Add<rotate>();
        turner.axis = {0, 0, ring == 2 ? -200 : 140};
        // The panel holds the three turners, so that it can run them together with the wheel.
        panel.CircleAnimations.emplace_back(turner);
    }
}

AudioSource& AddSound(Node& node, Cue cue) {
    auto& source = node.Add<AudioSource>();
    source.clip = cue;
    return source;
}

SpinWheelManager& AddWheel(const kit::Box& stage, spintimer& panel) {
    auto& wheel = stage.node.Add<SpinWheelManager>();
    const auto disc = stage.Drawing(Vec2(kDiameter), PaintTyre).Named("Disc");
    wheel.wheel = disc;
    wheel.autoGenerateParent = disc.Group("Generated");
    for (const Prize& prize : PrizeTables::Get().wheel) {
        // The size is read before the slice is pushed, so the first prize gets index 0.
        wheel.items.push_back(SliceOf(prize, int(wheel.items.size())));
        // Pushed in step with the items, so one index finds a prize in the table, its slice and
        // its picture. Skipping a prize in only one of the lists would show the wrong reward.
        panel.rewardSprites.push_back(wheel.items.back().icon);
    }
    wheel.spinSpeed = 540;
    wheel.spinRounds = 5;
    wheel.randomColor = wheel.itemsHasOutline = false;
    wheel.spaceSize = 3;
    wheel.spaceColor = wheel.itemsTextColor = TheTheme().text;
    wheel.pinColor = TheTheme().accent;
    wheel.itemsTextSize = 28;
    wheel.itemsTextPosition = 116;
    wheel.itemsIconPosition = 196;
    wheel.itemsIconSize = 64;
    // Comes after the items and the settings above, so that the generated wheel has them to go by.
    wheel.AutoGenerateSpin();
    AddHub(stage, panel);

    const auto pointer = stage.Drawing({40, 72}, PaintPointer).Named("Pointer").At(kit::kTop, {0, 8});
    // The box is 40 by 72, so the centre of the round end is 20 below its upper edge. 1 - 20 / 72
    // is about 0.72, or 52 of the 72, and the pointer tilts about that centre.
    pointer->element.pivot.y = 1 - 20.0f / 72;
    wheel.handle = pointer;
    wheel.happyParticle = pointer.Coins();
    wheel.happyParticle->size = 10;
    wheel.beepAudio = AddSound(stage, {"Tick"});
    wheel.winAudio = AddSound(stage, {"Sparkle"});
    return wheel;
}

// Needs `panel.spinWheelManager` to be set, as the start button is handed to it here.
void AddControls(const kit::Box& side, spintimer& panel) {
    panel.SpinCounter = side.Title("").Centered().Accent();
    side.Text("You get a free spin every day.").Centered().Muted();
    const auto spin = side.Button("Spin", KeyCode::Space, [&panel] {
        panel.spinWheelManager->OnSpinButtonClick();
        panel.soundmainmenu();
        // Asked after the click has been handled. If that started a spin, the way back is shut; if
        // it did not, the button stays usable.
        panel.backbutton->interactable = !panel.spinWheelManager->IsWheelSpinning();
    });
    spin.Primary().Height(80).node.GetInChildren<ui::Text>()->style.size = 38;
    panel.spinButton = panel.spinWheelManager->startButton = spin;
    panel.arrow = spin.Icon("chevron-double-right", 36).Tint(TheTheme().onAccent).At(kit::kMidLeft, {40, 0});

    const auto advert = AdvertButton(side.Group().Height(TheTheme().target), "Get another spin", Grant::kSpin).Fill();
    advert->clicked.Add(MainMenu::GotSpinThroghADButton);
    panel.watchadforspin = advert;
    const auto time = side.Group().Height(44).Text("").Centered().Muted().Fill();
    panel.timeText = time;
    panel.Timmer = time;
}

}  // namespace

void AddSpinWheel(const kit::Box& screen, MainMenu& menu) {
    const GamePage game(screen, "Prize wheel", [&menu] { menu.CloseSpinPanel(); });
    menu.SpinWheel = game.node;
    auto& panel = game.node.Add<spintimer>();
    panel.backbutton = game.backButton;
    panel.CoinsDisplayText = game.page.Header().Chip("coin", "").Height(TheTheme().target);
    panel.CoinsAttractor = CoinBurst(game.node, panel.CoinsDisplayText->element);

    const kit::Box row = game.page.Row().Gap(72).At(kit::kCenter, {0, 8});
    // The wheel must be stored before the next line runs, because AddControls dereferences it.
    panel.spinWheelManager = AddWheel(row.Group("Stage").Size(kDiameter, kDiameter), panel);
    AddControls(row.Panel().Width(340).Pad(24).Gap(16), panel);

    // `prize` is a local bundle of handles. The widgets belong to the page's node and stay when it
    // goes out of scope, and the panel keeps its own references to them.
    const PrizeWindow prize(game.node, "Congratulations", "Claim", [&panel] { panel.ClaimSpinRewardButton(); });
    prize.window.Named("Prize");
    prize.button.Named("Take prize");
    panel.congratspanel = prize.window;
    panel.CongratsPanelTitle = prize.window.TitleText();
    panel.RewardImage = prize.picture;
    panel.CongratsRewardText = panel.coinstext = prize.text;
    panel.ClaimCloseButtonText = prize.button;
    panel.confetti = prize.window.Header().Confetti().Hidden();
}

}  // namespace career_menu
