/*
 * Checks how a driver sits, is thrown off and gets back on, and what the camera and the vehicle do
 * meanwhile. Mount starts a drive, counts the events sent when the driver is thrown, and waits
 * until a fall is possible. The tests then bring on a fall by driving into a block, by putting a
 * beam through the driver's shoulders or by calling for it directly.
 */
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "game/garage/fleet.h"
#include "game/vehicle/driver/driver_figure.h"
#include "game/vehicle/driver/ik_driver_controller.h"
#include "hud/drive.h"

namespace {

using Figure = DriverFigure;

struct Rider : Drive {
    /// Waits out the time in which a new rider cannot fall.
    void Mount(const std::string& vehicle) {
        Start(vehicle);
        driver = car->Driver;
        driver->thrownOff.Add([this](Vec3) { ++timesSent; });
        player.Wait(3.1f);
    }

    // The far end of a limb is found by going its length along the bone's own forward axis, so it
    // can be compared with the joint or target it should meet.
    static Vec3 End(const Figure& figure, Figure::Bone bone, float length) {
        return figure.bones[bone]->TransformPoint(kForward * length);
    }
    float FromSeat() const {
        return Distance(driver->figure->bones[Figure::Pelvis]->Position(), driver->DriverBody->Position());
    }

    Ref<IKDriverController> driver;
    int timesSent = 0;
};

TEST_F(Rider, EveryDriverReachesTheControls) {
    for (const std::string& id : Fleet::Ids()) {
        Node& vehicle = Instantiate("Vehicles/" + id);
        const Figure& figure = *vehicle.Require<IKDriverController>().figure;
        EXPECT_LT(Distance(End(figure, Figure::LeftForearm, Figure::kForearm), figure.left.hand->Position()), 0.02f)
            << id;
        EXPECT_LT(Distance(End(figure, Figure::RightShin, Figure::kShin), figure.right.foot->Position()), 0.02f) << id;
        vehicle.DestroyNow();
    }
}

TEST_F(Rider, AWallThrowsHimOffAQuadForThreeSeconds) {
    Mount("Hornet");
    player.Tap("Camera");
    player.Tap("Camera");
    AddBlock({0, 1, 15}, {10, 6, 2}).SetTrigger();
    AddBlock({0, 0, 40}, {10, 2, 2});
    const float start = car->node.Position().z;
    player.Hold(KeyCode::W);
    ASSERT_TRUE(player.WaitFor([&] { return driver->KnockedOut; }));
    // The trigger's near face is 14 m ahead and the solid block's is 39 m. A fall after more than
    // 36 m can only come from the second.
    EXPECT_GT(car->node.Position().z - start, 36) << "not by the trigger";
    EXPECT_TRUE(driver->Driver->ActiveSelf() && !car->vehicleIsActive);
    player.Press(KeyCode::C);
    // The camera key must not take the view away from the fall.
    EXPECT_EQ(camera->cameraMode, CameraMode::Ragdoll);

    player.Wait(2.8f);
    const Figure& figure = *driver->figure;
    EXPECT_GT(FromSeat(), 0.5f);
    EXPECT_NEAR(figure.bones[Figure::Pelvis]->Position().y, Patchwork::kLevel, 0.5f);
    // The upper arm still ends where the forearm begins, so the body has not come apart in the
    // fall.
    EXPECT_LT(Distance(End(figure, Figure::LeftArm, Figure::kArm), figure.bones[Figure::LeftForearm]->Position()),
              0.03f);
    player.Wait(0.3f);
    EXPECT_LT(FromSeat(), 0.01f);
    EXPECT_EQ(camera->cameraMode, CameraMode::FirstPerson);
    EXPECT_TRUE(car->vehicleIsActive && driver->Hands->ActiveSelf() && !driver->Driver->ActiveSelf());

    driver->DoKnockOut({});
    EXPECT_FALSE(driver->KnockedOut) << "not twice within five seconds";
    EXPECT_EQ(timesSent, 1);
}

TEST_F(Rider, OnABikeHePutsAFootDownToStand) {
    Mount("Jackrabbit");
    const Node& foot = *driver->figure->bones[Figure::RightFoot];
    EXPECT_LT(foot.Position().y, Patchwork::kLevel + 0.25f);
    player.Press(KeyCode::W, 2);
    EXPECT_LT(Distance(foot.Position(), driver->RightLeg_RideTarget->Position()), 0.05f);
}

TEST_F(Rider, ATrucksDriverStaysSeated) {
    Mount("Ranchhand");
    AddBlock({0, 1, 30}, {10, 6, 2});
    player.Press(KeyCode::W, 6);
    EXPECT_LT(car->CarHealth, 100);
    EXPECT_EQ(timesSent, 0);
}

TEST_F(Rider, HeRecoversAtOnceWhenTheVehicleGoes) {
    Mount("Hornet");
    // The destroyed case comes last because nothing is left to mount again after it.
    for (const bool destroyed : {false, true}) {
        Node& branch =
            AddBlock(car->node.InverseTransformPoint(driver->DriverShouldersHolder->Position()), {3, 0.1f, 0.1f}).node;
        player.Frames(3);
        ASSERT_TRUE(driver->KnockedOut);
        branch.Destroy();
        destroyed ? car->node.Destroy() : car->node.SetActive(false);
        player.Frames(2);
        EXPECT_EQ(camera->cameraMode, CameraMode::Follow);
        EXPECT_FALSE(Scene::Find("Ragdoll"));
        if (destroyed) break;
        EXPECT_TRUE(car->vehicleIsActive && !driver->KnockedOut);
        car->node.SetActive(true);
        // A second fall is refused for five seconds after the first, so the next round waits that
        // out.
        player.Wait(5.1f);
    }
}

TEST_F(Rider, ACopyFallsOnlyWhenToldAndSendsNothing) {
    Mount("Hornet");
    AddBlock(car->node.InverseTransformPoint(driver->DriverShouldersHolder->Position()), {3, 0.1f, 0.1f});
    // This removes the car component and leaves its node and driver in place. The beam through the
    // shoulders then no longer causes a fall by itself.
    car->DestroyNow();
    player.Wait(0.5f);
    EXPECT_FALSE(driver->KnockedOut);
    driver->DoKnockOut(kUp);
    EXPECT_TRUE(driver->KnockedOut);
    EXPECT_EQ(camera->cameraMode, CameraMode::Follow);
    player.Wait(3.1f);
    EXPECT_FALSE(driver->KnockedOut);
    EXPECT_EQ(timesSent, 0);
}

}  // namespace
