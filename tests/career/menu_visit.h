/*
 * Shared ground for tests that visit the career menu: a fixture for a returning player, and a
 * check for the lock on a showroom card. The fixture stores its flags and stops the calendar
 * before a test begins, and Open then stores the coins and loads the menu.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/core/calendar.h"
#include "engine/scene/scene.h"
#include "engine/storage/prefs.h"
#include "engine/ui/ui.h"
#include "game/career/menu/main_menu.h"
#include "game/career/menu/vehicle_selection.h"
#include "game/career/progress.h"
#include "game/foundation/database_manager.h"
#include "support/adverts.h"

/// Whether the showroom card of that vehicle wears its lock.
inline bool CardLocked(int type, int vehicle) {
    Node& card = *MainMenu::Instance->vehicleSelections.at(type)->VehicleButtons.at(vehicle);
    // Hidden icons are searched too, since the lock of an open vehicle is switched off. A card
    // without any lock throws instead of passing for unlocked.
    for (const auto& icon : card.GetAllInChildren<ui::Icon>(Hidden::Include))
        if (icon->name == "lock") return icon->node.ActiveSelf();
    throw std::runtime_error("the card has no lock");
}

/// A player who has been here before, on a stopped calendar.
class MenuVisit : public testing::Test {
protected:
    MenuVisit() {
        for (const char* key : {"ImFirstUser", "ImFirstUserAfterGamePlay", "SpinWheelTutAterGamePlay"})
            Prefs::SetInt(key, 1);
        Calendar::Set(Calendar::Parse("2031-04-09T17:05:00Z"));
    }
    // The calendar is shared by the whole program, so it is released for the tests that follow.
    ~MenuVisit() override { Calendar::Set(std::nullopt); }

    static int Coins() { return DatabaseManager::GetCoins(); }
    static void Pass(std::chrono::seconds time) { Calendar::Set(Calendar::Now() + time); }

    void Open(int coins) {
        Prefs::SetInt("Coins", coins);
        Scene::Load(Career::kMenuScene);
        player.Wait(1.5f);
    }
    /// Waits out loading screens and animations.
    void Tap(const std::string& control) {
        (void)player.WaitFor([&] { return player.CanTap(control); }, 15);
        player.Tap(control);
    }
    void TapAll(std::initializer_list<const char*> controls) {
        for (const char* control : controls) Tap(control);
    }
    void Watch(const std::string& offer) {
        Tap(offer);
        // A failure here ends only this helper, not the calling test.
        ASSERT_TRUE(WatchAdvert(player));
        player.Frames(2);
    }

    Player player;
};
