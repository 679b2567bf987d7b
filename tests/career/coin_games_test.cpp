/*
 * Plays the menu's games of chance and reward boards by tapping, and compares the balance before
 * and after each prize. Coins, spins and unlocks are kept in Prefs, which tests also write
 * directly to set the scene. Waits of hours are skipped by moving the clock, and chance is removed
 * by weighting a single slice or by reading what the reels show. A prize is credited when it is
 * taken, so balances are read after the closing tap.
 */
#include "career/menu_visit.h"
#include "engine/ui/ui.h"
#include "game/career/rewards/daily_board.h"
#include "game/career/rewards/prizes.h"
#include "game/career/rewards/reward_manager.h"
#include "game/career/rewards/slot_machine.h"
#include "game/career/rewards/spin_wheel.h"
#include "game/garage/fleet.h"

using namespace std::chrono_literals;

namespace {

using CoinGames = MenuVisit;

// The difference between two of these is an offset on the screen, which is how the wheel tests
// measure an icon from the wheel's centre.
Vec2 Across(const Node& node) {
    return node.Require<ui::Element>().ScreenPosition();
}

TEST_F(CoinGames, SevenDailyClaimsPayTheirTableAndAnEarlyOneNothing) {
    struct Day {
        int coins;
        const char* key;
        const FleetEntry* vehicle;
    };
    // One row a day: the coins paid, the key that must turn from absent to 1, and the vehicle
    // announced by name. A null means that the day has none.
    const Day kDays[] = {{1000, nullptr, nullptr},
                         {0, "PremiumVehiclesUnlocked3", &Fleet::Career(1, 3)},
                         {5000, nullptr, nullptr},
                         {0, "TrucksUnlocked3", &Fleet::Career(0, 3)},
                         {25000, nullptr, nullptr},
                         {5000, "SBSUnlocked5", &Fleet::Career(3, 5)},
                         {0, "VehicleType3Vehicle9Color4", nullptr}};
    Open(0);
    for (const auto& [coins, key, vehicle] : kDays) {
        const int before = Coins();
        EXPECT_FALSE(key && Prefs::HasKey(key));
        TapAll({"Daily", "Claim"});
        if (vehicle) EXPECT_TRUE(player.Sees(vehicle->name + " Has Been Unlocked")) << key;
        Tap("Collect");
        EXPECT_EQ(Coins() - before, coins);
        EXPECT_TRUE(!key || Prefs::GetInt(key) == 1);

        // This wait and the one that ends the round add up to exactly 24 hours, so the countdown
        // must read 5:03:09 in between.
        Pass(18h + 56min + 51s);
        Tap("Daily");
        // Compares addresses, which works because key is copied from this very table. The last day
        // leaves here, as no countdown follows it.
        if (key == kDays[6].key) break;
        EXPECT_TRUE(player.Sees("Wait For Reward \n5:03:09"));
        EXPECT_FALSE(player.CanTap("Claim"));
        // Calls the handler itself, past the button that cannot be tapped, so the handler too has
        // to refuse an early claim.
        Scene::FindFirst<DailyRewardNew>()->onCalim();
        EXPECT_EQ(Coins() - before, coins);
        player.Press(KeyCode::Escape);
        Pass(5h + 3min + 9s);
    }
    EXPECT_EQ(Career::Frontier(3), 9);
    EXPECT_EQ(Prefs::GetInt("Mode3unlock"), 1);
    Pass(24h);
    Tap("Daily");
    EXPECT_FALSE(player.CanTap("Claim"));
}

TEST_F(CoinGames, TheWheelStopsOnTheSliceThatItPays) {
    constexpr int kCoins[] = {50000, 0, 3000, 500, 0, 7500, 0, 3000, 500, 10000, 0, 1000};
    Prefs::SetInt("MyFreeSpins", 20);
    Open(0);
    Tap("Wheel");
    SpinWheelManager& wheel = *SpinWheelManager::instance;
    for (int slice = 0; slice < 12; ++slice) {
        // A weight of 1 for one slice and 0 for the others leaves the draw a single outcome.
        for (int i = 0; i < 12; ++i) wheel.items[i].chance = i == slice;
        const int coins = Coins();
        const int spins = FreeSpins::Count();
        Tap("Spin");
        EXPECT_FALSE(player.CanTap("Back"));
        Tap("Take prize");
        EXPECT_EQ(Coins() - coins, kCoins[slice]);
        // Each spin costs one, and slices 4 and 10 give one back, so these two come out even.
        EXPECT_EQ(FreeSpins::Count() - spins, slice == 4 || slice == 10 ? 0 : -1);
        const Vec2 icon = Across(*wheel.wheel->FindDeep(fmt::format("item icon {}", slice))) - Across(*wheel.wheel);
        EXPECT_NEAR(icon.x, 0, 4) << slice;
        // Above the centre and level with it sideways: the winning icon has to rest at the top of
        // the wheel.
        EXPECT_GT(icon.y, 0);
    }
    EXPECT_FALSE(Prefs::HasKey("SavedDate")) << "the daily board has a wait of its own";
}

TEST_F(CoinGames, AFastStopStillRestsOnTheMiddleOfTheSliceThatItPays) {
    Prefs::SetInt("MyFreeSpins", 20);
    Open(0);
    Tap("Wheel");
    SpinWheelManager& wheel = *SpinWheelManager::instance;
    // The lower limit is raised as well, so that the wheel cannot slow down before it stops.
    wheel.spinSpeed = wheel.minSpinSpeed = 2000;  // Far more than a slice in a frame.
    for (const int slice : {0, 3, 7}) {
        for (int i = 0; i < 12; ++i) wheel.items[i].chance = i == slice;
        Tap("Spin");
        Tap("Take prize");
        const Vec2 icon = Across(*wheel.wheel->FindDeep(fmt::format("item icon {}", slice))) - Across(*wheel.wheel);
        EXPECT_NEAR(icon.x, 0, 1) << slice;
        EXPECT_GT(icon.y, 0) << slice;
    }
}

TEST_F(CoinGames, SpinsComeDailyOrForAnAdvertAndARefusedOneIsFree) {
    Prefs::SetInt("MyFreeSpins", 0);
    Open(0);
    Tap("Wheel");
    player.Frames(2);
    EXPECT_FALSE(player.CanTap("Spin"));
    Pass(24h);
    player.Restart(Career::kMenuScene);
    Tap("Wheel");
    player.Wait(1.5f);
    EXPECT_TRUE(player.Sees("SPINS : 1"));
    Watch("Get another spin");
    Tap("Take prize");

    // With this set to 2 the spin must not start: Back, which a running spin blocks, can still be
    // tapped.
    SpinWheelManager::instance->spinRounds = 2;
    Tap("Spin");
    EXPECT_EQ(FreeSpins::Count(), 2);
    EXPECT_TRUE(player.CanTap("Back"));
}

TEST(PrizeWheel, DrawsByWeight) {
    const std::vector<SpinItem> items{{.chance = 1}, {.chance = 1}, {.chance = 2}};
    // Draws run from 0 to 999 and are shared out by weight: of a total of 4, a weight of 1 gets
    // 250 draws and a weight of 2 gets 500. The pairs sit on either side of each border.
    for (const auto& [draw, slice] : {std::pair(0, 0), {249, 0}, {250, 1}, {499, 1}, {500, 2}, {999, 2}})
        EXPECT_EQ(SliceForDraw(items, draw), slice);
}

TEST_F(CoinGames, TheFirstThreePullsWinWhatTheReelsShow) {
    constexpr int kCoins[] = {500, 5000, 10000, 1000, 50000};
    Open(999);
    TapAll({"Slots", "Pull"});
    // A pull costs 1000, so at 999 the tap takes nothing.
    EXPECT_EQ(Coins(), 999);
    Watch("Watch advert");
    player.Wait(4);
    for (int pull = 0; pull < 3; ++pull) {
        // Adds the price of a pull, so that each one can be paid for whatever was won before.
        Prefs::SetInt("Coins", Coins() + 1000);
        const int before = Coins();
        Tap("Pull");
        EXPECT_FALSE(player.CanTap("Back"));
        TapAll({"Claim", "Claim", "Slots"});
        const lottery& slots = *lottery::instance;
        // The prize is looked up by the place of the middle picture among the symbols, in the same
        // order as the table above. The third symbol pays 10000, a net gain of 9000.
        const auto symbol = std::ranges::find(slots.imageTypes, slots.images[1]->texture) - slots.imageTypes.begin();
        EXPECT_EQ(Coins() - before, kCoins[symbol] - 1000);
    }
}

TEST_F(CoinGames, GrantedCoinsSurviveASecondGrantAndLeaving) {
    Open(0);
    Tap("Coins");
    for (const char* rung : {"1000", "2000", "3000", "4000", "5000"}) Watch(rung);
    EXPECT_TRUE(player.CanTap("1000"));
    // The grant has to be chosen before the call that pays it. It comes while earlier coins are
    // still being counted up, and neither may swallow the other: 1000 to 5000 make 15000, plus
    // 500.
    RewardManager::Instance->_ID = Grant::kCoins500;
    RewardManager::Instance->OnEndRewardedAds();
    player.Wait(2.2f);
    EXPECT_LT(Coins(), 15500);
    player.Restart();
    EXPECT_EQ(Coins(), 15500);
}

TEST_F(CoinGames, TheBonusBoardPaysAGiftAndSixAdvertsARound) {
    Open(0);
    TapAll({"Bonus", "Claim gift"});
    for (int day = 0; day < 6; ++day) {
        // Checked before each advert, so the vehicle can come from none but the sixth.
        EXPECT_FALSE(Career::Owns(0, 3));
        Watch("Watch advert");
    }
    EXPECT_EQ(Coins(), 100 + 6000);
    EXPECT_TRUE(Career::Owns(0, 3));
    EXPECT_EQ(Prefs::GetInt("day"), 0);
    EXPECT_FALSE(player.CanTap("Watch advert"));
    Pass(24h);
    Tap("Claim gift");
    EXPECT_EQ(Coins(), 6100 + 150);
}

}  // namespace
