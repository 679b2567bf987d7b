/*
 * Restarts into the menu, then photographs and layout-checks the hub and three of the screens its
 * buttons open. Escape follows each picture, so that the next button can be reached.
 */
#include <gmock/gmock.h>

#include "support/player.h"

TEST(Hub, Screens) {
    Player player;
    player.Look();  // The maps' pictures need a window.
    player.Restart("Menu");
    player.Wait(2);
    player.Screenshot("hub");
    EXPECT_THAT(player.LayoutFaults(), testing::IsEmpty());
    for (const auto& [button, shot] :
         {std::pair("Drive", "maps"), {"Vehicles", "vehicles"}, {"Settings", "settings"}}) {
        player.Tap(button);
        player.Screenshot(std::string("hub_") + shot);
        EXPECT_THAT(player.LayoutFaults(), testing::IsEmpty());
        player.Press(KeyCode::Escape);
    }
}
