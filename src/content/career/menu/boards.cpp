// The windows that give coins away: the daily board, the bonus board and the coin ladder.
#include <fmt/format.h>

#include "content/career/menu/panels.h"
#include "content/career/menu/pictures.h"
#include "content/career/menu/widgets.h"
#include "content/hub/hub_scene.h"
#include "game/career/rewards/bonus_board.h"
#include "game/career/rewards/coin_ladder.h"
#include "game/career/rewards/daily_board.h"
#include "game/career/rewards/prizes.h"
#include "game/career/rewards/reward_manager.h"
#include "game/garage/fleet.h"

namespace career_menu {
namespace {

constexpr float kBoardWidth = 1040;

// One prize on a board: a card with its caption, picture and worth, and the marks for next and
// claimed. The members are initialised in the order they are declared, which is also the order in
// which the children are added to the card.
struct Cell {
    Cell(const kit::Box& row, std::string caption, TexturePtr picture, std::string worth)
        : card(row.Card().Pad(8, 12).Aligned(kit::Align::Center).Width(120).Grow()),
          next(ChosenMark(card)),
          caption(card.Caption(std::move(caption))),
          picture(Cutout(card, std::move(picture), {104, 88})),
          worth(card.Heading(std::move(worth)).FontSize(20).OneLine()),
          claimed(ClaimedMark(card)) {}

    // Has to stay the first member, since the initialisers of the others build on it.
    kit::Box card;
    // Its children, in order.
    kit::Box next;
    // The constructor's parameters share the names of these three members. Inside the initialisers
    // the parameter is meant, so the move takes from the argument and not from the handle.
    kit::Handle<ui::Text> caption;
    kit::Handle<ui::Image> picture;
    kit::Handle<ui::Text> worth;
    kit::Box claimed;
};

// The first that applies wins. A prize with a vehicle and 500 coins shows the vehicle's name
// alone, and coins are shown only when there is nothing bigger.
std::string Worth(const Prize& prize) {
    return prize.everything ? "Everything" : prize.vehicle ? prize.vehicle->name : std::to_string(prize.coins);
}

// Wires the second of the daily board's two windows, the one that shows what was won. CoinsText
// has to be set before CoinBurst, which takes its element as an argument.
void AddDailyPrizeWindow(DailyRewardNew& board) {
    const PrizeWindow prize(board.node, "Today's prize", "Collect", [&board] { board.CustomClaimButton(); });
    board.rewardPannel = prize.window;
    board.TargetSprite = prize.picture;
    board.rewardText = prize.text;
    board.CoinsText = prize.window.Header().Chip("coin", "");
    board.CoinsAttraction = CoinBurst(board.node, board.CoinsText->element);
    prize.window.Header().Confetti();
    // Collecting is the end of the visit.
    kit::EachFrame(board.node, [&board] {
        // Both windows are children of the board's layer. Claim hides the list of days before it
        // calls onCalim, so the layer survives only if one of the windows is showing when this
        // check runs.
        if (!board.rewardPannel->ActiveSelf() && !board.daily_rewardpannel->ActiveSelf()) board.node.SetActive(false);
    });
}

}  // namespace

// Builds the board hidden and returns the action that opens it. The callbacks hold the board by
// reference, which works because it is a component of a node in the screen and not a local.
kit::Action AddDailyBoard(const kit::Box& screen, MainMenu& menu) {
    auto& board = screen.Layer("Daily board").Hidden().node.Add<DailyRewardNew>();
    const kit::Window window(board.node, "Daily reward", kBoardWidth);
    window.Closable([&board, &menu] {
        board.node.SetActive(false);
        menu.CloseDailyRewardPanel();
    });
    board.daily_rewardpannel = window;
    window.Text("Come back every day. The seventh opens every vehicle and colour, and all levels beyond the Rock Park.")
        .Muted();
    const kit::Box days = window.Row().Pad(4);
    for (const Prize& prize : PrizeTables::Get().daily) {
        // Added before the caption is made, so that its size counts from one: the first prize
        // reads "Day 1". rewardSprite and daysReward grow together and share their indices.
        board.rewardSprite.push_back(PrizePicture(prize));
        const Cell cell(days, fmt::format("Day {}", board.rewardSprite.size()), board.rewardSprite.back(),
                        Worth(prize));
        board.daysReward.push_back(cell.card);
    }
    const kit::Box foot = window.Row().Gap(16).Pad(4, 0).MinSize(0, 56);
    foot.Icon("clock", 28).Accent();
    board.timeDues = foot.Heading("").FontSize(21).Grow();
    board.claim = foot.Button("Claim", KeyCode::Enter,
                              [&board] {
                                  board.daily_rewardpannel->SetActive(false);
                                  board.onCalim();
                              })
                      .Primary()
                      .Size(240, 56);
    AddDailyPrizeWindow(board);

    return [&board] {
        // After the seventh day there is nothing to open, so a toast takes the board's place.
        if (DailyRewardNew::Finished()) return kit::Toast("All seven daily rewards are yours", "check-circle");
        board.node.SetActive(true);
        MainMenu::DailyRewardButton();
        // Claim hides this panel on its own, apart from the layer. Without showing it again, a
        // later visit would find both windows hidden and the check in AddDailyPrizeWindow would
        // switch the layer straight off.
        board.daily_rewardpannel->SetActive(true);
    };
}

kit::Action AddBonusBoard(const kit::Box& screen) {
    const kit::Window window(screen, "Bonus board", kBoardWidth);
    auto& board = window.Hidden().node.Add<BonusBoard>();
    CoinChip(window.Header());
    window.Closable([&board] { board.Close(); });
    window.Text("A free gift every day, and six more for adverts. The last one comes with a truck.").Muted();

    const kit::Box row = window.Row().Pad(10, 12).Gap(14);
    // Adds a card and registers it with the board. The order of calls fixes the indices: the gift
    // is cell 0 and advert n is cell n.
    const auto addCell = [&](std::string caption, TexturePtr picture, int coins) {
        const Cell cell(row, std::move(caption), std::move(picture), std::to_string(coins));
        auto& state = cell.card.node.Add<DailyRewardUI>();
        state.dailyRewardsInterface = board;
        state.AvailableClaim = cell.next;
        state.Claimed = cell.claimed;
        board.cells.emplace_back(state);
        return cell;
    };
    // The amount of the gift is worked out afresh whenever the window appears, so the 0 is just a
    // placeholder. The Cell is a temporary, but its text belongs to the card, so the reference
    // stays good.
    kit::WhenShown(window, [&gift = *addCell("Gift", Token("Coin"), 0).worth] {
        gift.text = std::to_string(BonusBoard::NextGift());
    });
    const std::vector<int>& adverts = PrizeTables::Get().adverts;
    // Taken by reference because the last entry is told by its address, not its amount. A copy
    // would never match, while two equal amounts can't be confused.
    for (const int& coins : adverts) {
        const bool last = &coins == &adverts.back();
        // The size is read before the new cell goes in. With the gift already there, the first of
        // these reads "Advert 1".
        addCell(fmt::format("Advert {}", board.cells.size()),
                last ? VehiclePicture(Fleet::Career(0, BonusBoard::kPrizeTruck)) : CoinsPicture(coins), coins);
    }
    board.claimButton = window.Footer().Button("Claim gift", [&board] { board.Claim(); }).Primary();
    board.advertButton =
        window.Footer().Button("Watch advert", BonusBoard::ClaimWithAdvert).WithIcon("play-circle").Primary();
    return Opener(window);
}

void AddRewardStore(const kit::Box& screen, MainMenu& menu) {
    const kit::Window window(screen, "Free coins", 880);
    auto& ladder = window.Hidden().node.Add<RewardCoinButtons>();
    menu.RewardStorePanel = window;
    // Needs menu.coinsText, which AddMainPanel sets, so the main panel has to be built first.
    menu.CoinsAttraction = CoinBurst(screen, menu.coinsText->element);
    CoinChip(window.Header());
    window.Closable();
    window.Text("Each advert pays more than the one before.").Muted();

    const kit::Box rungs = window.Row();
    // A rung's grant is its number added to kFirstRung, so the grants of the ladder must be
    // consecutive and in the order of the rungs.
    for (int rung = 0; rung < RewardCoinButtons::kRungs; ++rung) {
        const int coins = RewardCoinButtons::CoinsOf(rung);
        const kit::Box card = rungs.Card().Grow().Pad(12);
        Cutout(card, CoinsPicture(coins), {0, 104});
        ladder.RewardCoinsButtons.push_back(
            AdvertButton(card, std::to_string(coins), Grant::kFirstRung + rung).Primary());
    }
    const kit::Box foot = window.Row().Gap(12);
    ladder.ProgressBar = Meter(foot, RewardCoinButtons::kRungs - 1).Grow();
    ladder.RewardCounterText = foot.Number("").Accent();
    foot.Text("taken").Muted();
}

}  // namespace career_menu
