// The chase camera as a new player meets it.
#include "hud/drive.h"

namespace {

using enum KeyCode;
using ChaseCamera = Drive;

bool Behind(const Drive& drive) {
    return drive.CameraFromCar().z < -3 && Angle(Flat(drive.CameraFromCar()), kBack) < 20;
}

TEST_F(ChaseCamera, IsBehindSoonAfterReversing) {
    Start();
    player.Press(S, 3);
    ASSERT_LT(car->Speed, -12);
    ASSERT_FALSE(Behind(*this));
    player.Hold(W);
    EXPECT_TRUE(player.WaitFor([&] { return Behind(*this); }, 1.5f)) << "at " << car->Speed << " mph";
    player.Wait(3);
    EXPECT_TRUE(Behind(*this));
}

}  // namespace
