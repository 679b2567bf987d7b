/*
 * Rolls what each crate is worth when it is created, shows a random few of them, and adds a tapped
 * crate's worth to the saved stats. A crate signs up with the manager that exists at that moment;
 * without one it can't be tapped. Initialize then picks from those that signed up.
 */
#include "game/activities/stash/custom_map_stash.h"

#include <fmt/format.h>

#include "engine/ui/control.h"
#include "game/foundation/game_state.h"
#include "game/garage/vehicle_loader.h"
#include "game/hud/car_ui_control.h"

void CustomMapCrate::OnCreate() {
    m_money = Random::Shared().Int(minMoney, maxMoney);
    m_gold = Random::Shared().Int(minGold, maxGold);
    if (!CustomMapStashManager::Instance) return;
    CustomMapStashManager::Instance->RegisterCrate(*this);
    node.GetOrAdd<ui::Tappable>().tapped.Add(*this, [this] { CustomMapStashManager::PickupCrate(*this); });
}

void CustomMapStashManager::Initialize() {
    // With fewer crates than `activeCratesCount`, all of them are shown.
    ShuffleList(crates);
    for (int i = 0; i < std::ssize(crates); ++i) crates[i]->node.SetActive(i < activeCratesCount);
}

void CustomMapStashManager::PickupCrate(CustomMapCrate& crate) {
    if (const VehicleLoader* loader = VehicleLoader::Instance; loader && (loader->levelEditor || loader->droneMode))
        return;
    StatsData stats = GameState::LoadStatsData();
    stats.Money += crate.m_money;
    stats.Gold += crate.m_gold;
    GameState::SaveStatsData(stats);
    CarUIControl::Instance->ShowMessage(
        fmt::format("Found a crate! We've given you ${} and {} gold!", crate.m_money, crate.m_gold));
    crate.node.SetActive(false);
}
