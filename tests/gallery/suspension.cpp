/*
 * Photographs the suspension rigs flexed and at the ends of their travel, a rig with many options
 * changed, and rows of wheels. The Rigs tests run once for each name from DistinctRigs, each on a
 * bench of its own: they pose the vehicle, lift the first wheel and let ViewAxle choose the view
 * from the class of rig.
 */
#include <gtest/gtest.h>

#include "content/wheels/wheels.h"
#include "engine/render/lighting.h"
#include "engine/scene/template.h"
#include "game/vehicle/motorcycle_assistant.h"
#include "support/rig_bench.h"

namespace {

/// One model for each rig builder and end of the vehicle.
std::vector<std::string> DistinctRigs() {
    std::vector<std::string> names;
    for (const RigKind& kind : RigKinds()) {
        const auto same = [&](const RigKind& other) { return other.build == kind.build && other.side == kind.side; };
        if (kind.wheels == 0) continue;
        // A kind is kept only if a search from the front finds that very kind, so of two with the
        // same build and side the first wins. The comparison is by address, which needs RigKinds
        // to hand out the same objects on each call.
        if (&*std::ranges::find_if(RigKinds(), same) == &kind) names.push_back(kind.name);
    }
    return names;
}

/// From beyond the axle, a little to the right of it. Bikes and tracks show more from the side.
void ViewAxle(const RigBench& bench) {
    const AxleFit& axle = bench.fit.Axle(bench.side);
    // The camera's distance scales with the track, so a floor of 1.2 keeps it from closing in on a
    // narrow axle. With a track of 0 it still stands 1.86 beyond the axle.
    const float size = std::max(axle.track, 1.2f);
    const Vec3 centre(0, 0.1f * size, axle.position);
    // The light's z turns with the axle's side, so front and rear axles are both lit from the side
    // the camera is on.
    Lighting::Current().sunDirection = Normalized(Vec3(-0.5f, -0.7f, -0.7f * Sign(axle.position)));
    const RigClass rigClass = FindRigKind(axle.models[0]).rigClass;
    if (rigClass == RigClass::Tracked) return bench.View({-5, 1.2f, 3}, {-0.5f, 0.1f, 0.2f});
    if (rigClass == RigClass::Bike)
        return bench.View(centre + Vec3(2.4f, 0.5f, Sign(axle.position)), centre + kUp * 0.1f);
    bench.View(centre + Vec3(0.55f, 0.42f, 1.55f * Sign(axle.position)) * size, centre);
}

struct Rigs : testing::TestWithParam<std::string> {};

TEST_P(Rigs, Flexed) {
    RigBench bench(GetParam());
    bench.Tune("Rear steering", 0.5f);
    bench.Lift(0, 0.8f * bench.fit.front.wheelRadius);
    if (!bench.car->tankController) bench.player.Hold(KeyCode::A);
    bench.player.Wait(1);
    ViewAxle(bench);
    bench.player.Screenshot("rig_" + GetParam());
}

/// The first wheel is at full bump and the others at full droop, at full lock.
TEST_P(Rigs, AtTheEndsOfTheirTravel) {
    RigBench bench(GetParam());
    Suspension& model = bench.Model();
    if (auto* balance = bench.vehicle->Get<MotorcycleAssistant>()) balance->Destroy();
    // A kinematic body ignores gravity and the springs, so it stays half a metre up and the other
    // wheels can hang. The balancing assistant is removed before this, so that it can't interfere
    // with the pose.
    bench.vehicle->Require<Rigidbody>().isKinematic = true;
    bench.vehicle->Move(kUp * 0.5f);
    bench.player.Hold(KeyCode::D);
    // The height is read after the vehicle has moved, since it depends on where the raycaster is
    // now. With that at 1.1 and a wheel radius of 0.5, the lift is 0.58, which leaves 0.02 between
    // the wheel's centre and the raycaster.
    bench.Lift(0, model.Raycasters[0]->Position().y - bench.fit.front.wheelRadius - 0.02f);
    ViewAxle(bench);
    bench.player.Screenshot("travel_" + GetParam());
}

// The rig's name becomes part of the test's name, so it must be unique and made of letters, digits
// and underscores only.
INSTANTIATE_TEST_SUITE_P(Suspension, Rigs, testing::ValuesIn(DistinctRigs()),
                         [](const auto& row) { return row.param; });

TEST(Suspension, Options) {
    RigBench bench("AssetFrontSuspension");
    for (const char* option : {"Axle type", "Brake type", "Shocks"}) bench.Tune(option, 1);
    bench.Tune("Travel", 0.5f);
    bench.Tune("Axis width", 0.15f);
    bench.suspension->CurrentRearSuspension->SetControlValues({SuspensionValue::Int("Shocks", 2)});
    bench.suspension->FrontWheelsControls.TankTracks = true;
    bench.suspension->RearWheelsControls.duallyTires = true;
    bench.suspension->RearWheelsControls.RimSize.FloatValue = 1.3f;
    // The wheel controls above are plain fields, so the wheels are loaded after the last of them
    // is set.
    bench.suspension->LoadWheels();
    bench.player.Wait(2);
    Lighting::Current().sunDirection = Normalized(Vec3(-0.8f, -0.7f, -0.3f));
    bench.View({4.2f, 0.9f, 2.2f}, {0, -0.1f, 0.3f});
    bench.player.Screenshot("rig_options");
}

TEST(Suspension, Wheels) {
    RigBench bench("AssetFrontSuspension", RigBench::Physics::Off);
    bench.vehicle->SetActive(false);
    for (const auto& [kind, width, height] :
         {std::tuple("", 0.3f, 2.2f), {"ATV", 0.34f, 1.3f}, {"Bike", 0.13f, 0.4f}}) {
        const auto rims = Assets::Names<Template>(fmt::format("Rims/{}Rim", kind));
        const auto tyres = Assets::Names<Template>(fmt::format("Tires/{}Tire", kind));
        // Runs to the end of the longer list and starts the shorter one again: with 3 rims and 5
        // tyres, the fourth tyre gets the first rim. Neither list may be empty, or the remainder
        // would divide by zero.
        for (size_t i = 0; i < std::max(rims.size(), tyres.size()); ++i) {
            Node& holder = Node::Create("Holder");
            // The index becomes a float before 4 is taken off, because an unsigned one would wrap
            // below zero. The fifth wheel stands at x 0, the first at -3.04.
            holder.SetWorldPose({{0.76f * (float(i) - 4), height, 0}, Euler(0, -52, 0)});
            holder.SetLocalScale(WheelHolderScale(kModelledWheelRadius, width));
            Instantiate(rims[i % rims.size()], &holder);
            Instantiate(tyres[i % tyres.size()], &holder);
        }
    }
    bench.View({0, 1.6f, -6.4f}, {0, 0.9f, 0});
    bench.player.Screenshot("wheels");
}

}  // namespace
