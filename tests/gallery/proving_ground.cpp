/*
 * Holds W and then D, and photographs where the vehicle ends up.
 */
#include <gtest/gtest.h>

#include "support/player.h"

TEST(ProvingGround, Driving) {
    Player player("ProvingGround");
    player.Press(KeyCode::W, 2);
    player.Press(KeyCode::D, 0.5f);
    player.Screenshot("proving_ground");
}
