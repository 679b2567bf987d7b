/*
 * Plays the hunt for crates in an open map the way a player would, by finding crates and tapping
 * buttons, and then reads the saved stats to see what was paid. Each test starts with a visit to
 * the map, and some visit again because changes to the finds are checked on a fresh entry.
 * Lockboxes hang on a due time held by the stash manager, which tests move instead of waiting
 * minutes. Stats and finds outlive a visit, so a test that counts gains has to start from known
 * values.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio.h"
#include "engine/scene/time.h"
#include "engine/ui/ui.h"
#include "game/activities/racing_manager.h"
#include "game/activities/stash/stash_manager.h"
#include "game/foundation/game_state.h"
#include "game/garage/fleet.h"
#include "game/garage/owned_vehicles.h"
#include "game/hud/car_ui_control.h"
#include "game/hud/race_texts.h"
#include "support/open_map.h"

namespace {

using testing::AllOf, testing::Ge, testing::Le;

struct StashHunt : testing::Test {
    StashHunt() { Visit(); }

    void Visit() { player.Enter("MapDesertNG"); }
    // Looks the manager up at each call, so no test holds on to one from an earlier visit.
    static StashManager& Stash() { return *StashManager::Instance; }
    // Takes a copy of the list of shown crates and drops those that the test does not want. A
    // pointer to a member of StashCrate serves as the test too.
    static std::vector<StashCrate*> Shown(const std::function<bool(const StashCrate&)>& wanted) {
        std::vector<StashCrate*> crates = Roamer::ShownCrates();
        std::erase_if(crates, [&](const StashCrate* crate) { return !wanted(*crate); });
        return crates;
    }
    static std::vector<StashCrate*> FieldFinds() {
        return Shown([](const StashCrate& crate) { return crate.Size == CrateSize::Vehicle; });
    }
    // Makes the lockbox due at once and waits until it is there. ASSERT_TRUE returns from the
    // function it stands in, so this one has to return void.
    void SummonLockbox() {
        Stash().nextLockboxStashShown = Time::Now();
        ASSERT_TRUE(player.WaitFor([] { return Stash().LockboxActive(); }));
    }
    void Collect() {
        player.Tap("OK");
        player.Tap("Collect");
    }

    Roamer player;
};

TEST_F(StashHunt, ACratePaysWithinItsRangeAndStopsTimeUntilClosed) {
    // Zero is written as a range because both pairs in the list must have the same type.
    for (const auto& [size, gold] :
         {std::pair{CrateSize::Large, AllOf(Ge(5), Le(49))}, {CrateSize::Small, AllOf(Ge(0), Le(0))}}) {
        // Empties the stats so that the second crate's pay is not added to the first's.
        GameState::SaveStatsData({});
        const StashCrate& crate = *Stash().EnableCrate(size);
        player.Find(crate);
        player.Wait(1);
        const StatsData stats = GameState::LoadStatsData();
        EXPECT_THAT(stats.Money, AllOf(Ge(500), Le(4900)));
        EXPECT_THAT(stats.Gold, gold);
        EXPECT_EQ(stats.XP, 10);
        EXPECT_TRUE(player.Sees(MoneyText(stats.Money)) && player.Sees("Stash crate"));
        EXPECT_FALSE(crate.node.ActiveSelf() || AudioListener::Current().enabled);
        EXPECT_EQ(Time::Scale(), 0);
        Collect();
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_TRUE(AudioListener::Current().enabled);
    }
}

TEST_F(StashHunt, ALockboxComesAndExpiresAndThenLobbiesOpenAgain) {
    EXPECT_THAT(Stash().nextLockboxStashShown - Time::Now(), AllOf(Ge(298), Le(600)));
    player.OpenLobby(Roamer::RouteNamed("Route2"));
    SummonLockbox();
    const StashCrate& box = *Stash().CurrentLockbox;
    player.Wait(5);
    EXPECT_THAT(*box.TimeLeft, AllOf(Ge(59.9f), Le(64)));
    player.Tap("Go");
    // At least 59.9 - 58 = 1.9 seconds remain after this wait, so the box is still there. At most
    // 64 - 58 = 6 remain, so the 7 seconds further down are sure to end it.
    player.Wait(58);
    EXPECT_TRUE(player.Sees(" seconds") && CarUIControl::Instance->LockboxArrow->Live());
    EXPECT_FALSE(player.CanTap("Start"));

    player.Wait(7);
    EXPECT_FALSE(Stash().LockboxActive() || box.node.ActiveSelf() || player.Sees(" seconds"));
    EXPECT_TRUE(player.CanTap("Start"));
    EXPECT_EQ(GameState::LoadStatsData(), StatsData());

    player.Tap("Start");
    Stash().nextLockboxStashShown = Time::Now();
    player.Wait(5);
    EXPECT_FALSE(Stash().LockboxActive()) << "during a race";
}

TEST_F(StashHunt, AFoundPartBoxMakesAnOrdinaryLockbox) {
    FieldFind::MarkFound(1);
    Visit();
    StashCrate& box = *Shown(&StashCrate::IsMissingParts).at(0);
    player.Find(box);
    player.Tap("Collect");
    // With one crate to choose from, the lockbox has to use the one that has just held parts,
    // which shows that nothing of its former role remains.
    Stash().crates = {box};
    Stash().LargeChance = 100;
    SummonLockbox();
    player.Tap("Go");
    player.Find(box);
    EXPECT_TRUE(player.Sees("Lockbox"));
    Collect();
    EXPECT_FALSE(Stash().LockboxActive());
    EXPECT_GE(GameState::LoadStatsData().Money, 500);
}

TEST_F(StashHunt, AFieldFindAndItsTenPartsMakeAVehicle) {
    const FleetEntry& vehicle = Fleet::Group(FleetGroup::FieldFinds).front();
    ASSERT_EQ(FieldFinds().size(), 1);
    player.Find(*FieldFinds().front());
    EXPECT_TRUE(player.Sees("Great find!"));

    // Ten parts, at most three in a visit. The restart before each round means that the count must
    // come from what was saved.
    for (const size_t boxes : {3, 3, 3, 1}) {
        player.Restart();
        Visit();
        EXPECT_FALSE(Utility::CanRoamIn(vehicle));
        EXPECT_THAT(FieldFinds(), testing::IsEmpty());
        ASSERT_EQ(Shown(&StashCrate::IsMissingParts).size(), boxes);
        // The list is a snapshot that lives as long as the loop, so crates that vanish when found
        // do not disturb it.
        for (const StashCrate* box : Shown(&StashCrate::IsMissingParts)) {
            player.Find(*box);
            EXPECT_EQ(player.Sees("You've found them all!!"), boxes == 1);
            player.Tap("Collect");
        }
    }

    player.Enter("Menu");
    player.Tap("Vehicles");
    player.Tap(vehicle.name);
    EXPECT_EQ(GameState::CurrentVehicleID, vehicle.id);
    Visit();
    ASSERT_EQ(FieldFinds().size(), 1);
    EXPECT_EQ(FieldFinds().front()->FieldFindID, 2);
    EXPECT_THAT(Shown(&StashCrate::IsMissingParts), testing::IsEmpty());
}

TEST_F(StashHunt, IsOffForTheDroneAndInARoom) {
    EXPECT_EQ(Roamer::ShownCrates().size(), 4 + 1);
    player.Tap("Pause");
    player.Tap("Launch drone");
    // A lockbox is long overdue from here on, yet the number of crates must not rise.
    Stash().nextLockboxStashShown = 0;
    Roamer::ShownCrates().front()->node.Require<ui::Tappable>().tapped();
    player.Wait(1);
    EXPECT_EQ(Roamer::ShownCrates().size(), 4 + 1);
    EXPECT_EQ(GameState::LoadStatsData(), StatsData());

    GameState::GameMode = GameMode::Multiplayer;
    Visit();
    EXPECT_THAT(Roamer::ShownCrates(), testing::IsEmpty());
}

}  // namespace
