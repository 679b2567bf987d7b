/*
 * Builds the slot machine's page: the cabinet with its reels, the pay table and the windows for a
 * win, a miss and a lack of coins. The lottery component on the page's node runs the game and is
 * given the widgets. Its imageTypes must be filled from the prize table before the cabinet is
 * built, because the reels draw their symbols from it. Each reel has a still picture and a hidden
 * moving band, which go into two lists in the same order.
 */
#include <fmt/format.h>

#include "content/career/menu/panels.h"
#include "content/career/menu/pictures.h"
#include "content/career/menu/widgets.h"
#include "content/screens/kit/effects.h"
#include "engine/scene/time.h"
#include "engine/ui/painter.h"
#include "game/career/rewards/prizes.h"
#include "game/career/rewards/reward_manager.h"
#include "game/career/rewards/slot_machine.h"

namespace career_menu {
namespace {

using kit::TheTheme;

constexpr int kReels = 3;
constexpr Vec2 kReel{184, 248};
constexpr float kSymbol = 144;
constexpr float kSymbolsPerSecond = 9;

void AddReel(const kit::Box& row, lottery& slots, int index) {
    const auto drum = row.Plate(TheTheme().text, TheTheme().controlRadius).Named("Reel").Size(kReel.x, kReel.y);
    drum->bottomTint = kWhite.Shade(0.78f);
    drum->element.clips = true;
    const int symbols = int(slots.imageTypes.size());
    // Spreads the first symbols so that the reels don't open on a match: with five symbols they
    // show 2, 4 and 1. The symbol count is a divisor here, so there must be at least one prize.
    slots.images.push_back(Cutout(drum, slots.imageTypes.at((2 * index + 2) % symbols), Vec2(kSymbol)));

    // The band is longer than one round by what the window shows, so that it wraps unseen.
    const kit::Box band = drum.Group("Band").Hidden();
    // Adding `symbols` keeps the index from going negative: with five symbols, reel 0 has symbol 4
    // at -1. The window shows less than two symbols' height, so one extra before the round and two
    // after it are enough.
    for (int i = -1; i <= symbols + 1; ++i)
        Cutout(band, slots.imageTypes[(i + symbols + index) % symbols], Vec2(kSymbol))->element.offset.y =
            float(i) * kSymbol;
    kit::EachFrame(band, [&band = *band, symbols, index] {
        // Moves the band up and jumps back after a full round, where the pictures are the same.
        // Each reel runs one symbol per second faster than the last, at 9, 10 and 11, so they
        // drift apart. With five symbols, reel 0 has gone 9 after one second and stands at 4.
        band.offset.y = -Repeat(Time::Now() * (kSymbolsPerSecond + float(index)), float(symbols)) * kSymbol;
    });
    slots.scrolercontent.push_back(band);
}

/// Bulbs that chase each other along the cabinet.
void PaintBulbs(ui::Painter& painter, const Rect& box) {
    constexpr int kBulbs = 19;
    for (int i = 0; i < kBulbs; ++i) {
        // The first and the last bulb sit 10 inside the edges, and the others share the space
        // between them evenly.
        const Vec2 at{Lerp(box.min.x + 10, box.max.x - 10, float(i) / (kBulbs - 1)), box.Center().y};
        // Every third bulb is lit, and the pattern moves four times a second. Bulbs 0, 3 and 6 are
        // followed by 2, 5 and 8, so the light runs to the left.
        const bool lit = (i + FloorToInt(Time::Real() * 4)) % 3 == 0;
        if (lit) painter.Disc(at, 12, TheTheme().accent.WithAlpha(0.3f));
        painter.Disc(at, 7, lit ? Color::Hex(0xfff2c0) : TheTheme().accent.Shade(0.8f));
    }
}

void AddCabinet(const kit::Box& column, lottery& slots) {
    const auto cabinet = column.Plate(Color::Hex(0xc8452a), 28).Vertical().Pad(24, 16).Gap(12);
    cabinet->bottomTint = kWhite.Shade(0.7f);
    cabinet->border = 4;
    cabinet->borderColor = TheTheme().accent;
    cabinet->shadow = 2 * TheTheme().shadow;
    cabinet.Drawing({0, 24}, PaintBulbs);
    const kit::Box reels =
        cabinet.Plate(TheTheme().backdrop, TheTheme().panelRadius).Horizontal().Pad(12).Gap(12)->element;
    for (int i = 0; i < kReels; ++i) AddReel(reels, slots, i);
    cabinet.Drawing({0, 24}, PaintBulbs);

    const auto pull = column.Button("Pull", KeyCode::Space, [&slots] { slots.StartLottery(); }).Primary().Size(320, 80);
    pull.node.GetInChildren<ui::Text>()->style.size = 38;
    pull.Icon("coin", 28).Tint(TheTheme().onAccent);
    // The cost is written once, when the button is built, as it is in the shortage window.
    pull.Number(std::to_string(slots.coinsToSpin)).Tint(TheTheme().onAccent);
    slots.spinbuttontwo = pull;
}

void AddPayTable(const kit::Box& panel) {
    panel.Heading("Three of a kind");
    // Sorts a copy, largest prize first. The shared table must keep its order, because the reels'
    // symbols follow it.
    std::vector<Prize> prizes = PrizeTables::Get().slots;
    std::ranges::sort(prizes, std::greater(), &Prize::coins);
    for (const Prize& prize : prizes) {
        const kit::Box row = panel.Row().Gap(0);
        for (int i = 0; i < kReels; ++i) Cutout(row, PrizePicture(prize), {48, 56});
        row.Spacer();
        row.Number(std::to_string(prize.coins)).Accent();
    }
}

void AddResultWindows(lottery& slots) {
    const PrizeWindow prize(slots.node, "You won a reward!", "Claim", [&slots] { slots.CustomClaimButton(); });
    slots.rewardPanel = prize.window;
    slots.rewardText = prize.window.TitleText();
    slots.lastindeximage = prize.picture;
    slots.wintext = prize.text;
    slots.CoinsText = prize.window.Header().Chip("coin", "");
    // Needs the chip from the line above, so the two can't change places.
    slots.CoinsAttraction = CoinBurst(slots.node, slots.CoinsText->element);
    prize.window.Header().Confetti();

    const kit::Window miss(slots.node, "No match");
    miss.Text("The reels did not line up this time.").Muted();
    // Only closes the window. The next round starts with Pull, so no coins are spent here.
    miss.Footer().Button("Try again", kit::kConfirmKeys, miss.Closer()).Primary();
    slots.tryAgainPanel = miss.Hidden();

    const kit::Window shortage = kit::Window(slots.node, "Not enough coins").Closable();
    shortage.Text(fmt::format("A pull costs {} coins. An advert pays for one.", slots.coinsToSpin));
    AdvertButton(shortage.Footer(), "Watch advert", Grant::kSlotCoins)
        .Primary()
        ->clicked.Add(MainMenu::GetLotteryThroghADButton);
    slots.notenoughcoinspanel = shortage.Hidden();
}

}  // namespace

void AddSlotMachine(const kit::Box& screen, MainMenu& menu) {
    const GamePage game(screen, "Slot machine", [&menu] { menu.CloseLotteryPanel(); });
    menu.LotteryPanel = game.node;
    auto& slots = game.node.Add<lottery>();
    slots.backbutton = game.backButton;
    // Has to come before AddCabinet, which divides by the number of these pictures. A symbol's
    // index is its prize's position in the table.
    for (const Prize& prize : PrizeTables::Get().slots) slots.imageTypes.push_back(PrizePicture(prize));
    CoinChip(game.page.Header()).Height(TheTheme().target);

    const kit::Box row = game.page.Row().Gap(56).Aligned(kit::Align::Start).At(kit::kCenter);
    AddCabinet(row.Column().Gap(24).Aligned(kit::Align::Center), slots);
    AddPayTable(row.Panel().Width(312).Pad(24, 17));
    AddResultWindows(slots);
}

}  // namespace career_menu
