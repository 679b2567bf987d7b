/*
 * Visits the garage's tabs in turn, photographs each one and expects no layout faults on it. Dyno
 * and Test first start something running, so they get a longer wait before the picture.
 */
#include <gmock/gmock.h>

#include "engine/core/text.h"
#include "support/player.h"

TEST(Garage, Tabs) {
    Player player("Garage");
    player.Wait(2);
    for (const std::string tab : {"Parts", "Paint", "Wraps", "Wheels", "Power", "Suspension", "Dyno", "Test"}) {
        player.Tap(tab);
        if (tab == "Dyno") player.Tap("Run");
        if (tab == "Test") {
            player.Tap("Twisters");
            player.Tap("Running");
        }
        player.Wait(tab == "Dyno" ? 5 : tab == "Test" ? 9.3f : 0.5f);
        player.Screenshot("garage_" + text::Lower(tab));
        EXPECT_THAT(player.LayoutFaults(), testing::IsEmpty());
    }
}
