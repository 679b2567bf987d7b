/*
 * Tests the table of control limits and the controller that fits suspension models, wheels and
 * track units to a vehicle. The Limits tests read the table through getLimit and feed small YAML
 * texts to its parser. The Controller tests share a fixture with two models to choose from at each
 * end; they change models or wheel settings, then look at the car's wheel slots, the nodes and the
 * physics values that result. Wheel settings written straight into the controls take effect when
 * LoadWheels runs, which is why tests call it after setting them. Later tests cover copies without
 * physics, saved records and replaced templates.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/render/followers.h"
#include "engine/scene/template.h"
#include "engine/storage/yaml.h"
#include "game/suspension/control_limits.h"
#include "game/suspension/models/link_axles.h"
#include "game/suspension/tank_tracks_controller.h"
#include "support/rig_bench.h"

namespace {

using SuspensionControlLimits::getLimit;

TEST(Limits, ExpandTheBlocksAndOverrides) {
    std::set<std::string> models;
    std::set<std::string> values;
    for (const SuspensionControlLimit& row : SuspensionControlLimits::controlLimits()) {
        models.insert(row.SuspensionName);
        values.insert(row.ValueName);
        // Compares addresses, not contents: if a model had two rows for one value, getLimit could
        // give back only one of them, and the check would fail for the other.
        EXPECT_EQ(getLimit(row.SuspensionName, row.ValueName), &row) << "a second row for " << row.ValueName;
    }
    // Exact totals, so adding or dropping a row, a model or a value name in the data means
    // changing these numbers too.
    EXPECT_EQ(SuspensionControlLimits::controlLimits().size(), 682);
    EXPECT_EQ(models.size(), 52);
    EXPECT_EQ(values.size(), 33);

    EXPECT_EQ(getLimit("MonsterRearSuspension", "Travel")->fMax, 1.1f);
    EXPECT_TRUE(getLimit("ATV3RearSuspension", "Rim")->ModifiableByPlayer);
    EXPECT_FALSE(getLimit("ATV3FrontSuspension", "Rim")->ModifiableByPlayer);
    // The track at the rear has no rims, so there is no row, and the lookup gives null instead of
    // a default.
    EXPECT_FALSE(getLimit("SnowBikeRearSuspension", "Rim"));
    // Names are matched with their case.
    EXPECT_FALSE(getLimit("atv1frontsuspension", "Travel"));
}

// One expected row. A sliding value fills `least`, `most` and `stock` and leaves `choices` at 0; a
// choice does the opposite. `choices` is the highest index, not the count, so 8 stands for nine
// choices. `locked` is the reverse of ModifiableByPlayer.
struct LimitRow {
    const char* model;
    const char* value;
    float least, most, stock;
    int choices;
    bool locked;
};

TEST(Limits, ReadTheFileAsTheTableGivesThem) {
    const LimitRow rows[] = {
        {"AssetFrontSuspension", "Stiffness", 1000, 50000, 15000, 0, false},
        {"AssetFrontSuspension", "Show arms", 0, 0, 0, 1, true},
        {"AssetFrontSuspension", "Rim", 0, 0, 0, 8, false},
        {"MonsterFrontSuspension", "Travel", 0.5f, 1.1f, 0.5f, 0, false},
        {"Crawler3SolidAxleRearSuspension", "Rear steering", 0, 1, 0, 0, false},
        {"Crawler4SolidAxleFrontSuspension", "Rear steering", 0, 1, 0, 0, true},
        {"Crawler5SolidAxleFrontSuspension", "Axis width", 0, 0.3f, 0, 0, false},
        {"IBeamFrontSuspension", "Trailing arm mount width", -0.1f, 0.1f, 0, 0, true},
        {"IndependentFrontSuspension", "AWD", 0, 0, 0, 1, false},
        {"FordAFrontSuspension", "Axis width", 0, 1, 0, 0, false},
        {"TrophyFrontSuspension", "Damping", 100, 10000, 1000, 0, false},
        {"Crawler4TrophyFrontSuspension", "Perch width", -0.02f, 0.1f, 0, 0, true},
        {"SolidAxleFrontSuspension", "Leaf spring mount height", -0.02f, 0.02f, 0, 0, false},
        {"SolidAxleRearSuspension", "Shocks offset", -0.2f, 0.2f, 0, 0, true},
        {"DoubleSolidAxleRearSuspension", "Wheels radius", 0.5f, 1.3f, 1, 0, false},
        {"ShamanRearSuspension", "Axis width", 0.03f, 0.1f, 0.05f, 0, false},
        {"AssetRearSuspension", "Middle frame width", 0, 0.15f, 0, 0, true},
        {"Crawler3TrophyRearSuspension", "Trailing arms height", -0.1f, 0.1f, 0, 0, true},
        {"YamahaATVFrontSuspension", "Rim", 0, 0, 0, 3, true},
        {"ATV1FrontSuspension", "Wheels width", 0.5f, 2, 1, 0, false},
        {"DragATVRearSuspension", "Rear axle offset", -0.5f, 0.5f, 0, 0, false},
        {"ATV2RearSuspension", "Shock ups offset", -0.1f, 0.1f, 0, 0, true},
        {"PolarisUTVRearSuspension", "Axis offset", 0, 0.4f, 0, 0, false},
        {"BugRearSuspension", "Travel", 0.1f, 0.5f, 0.3f, 0, false},
        {"YFZ1000UTVRearSuspension", "Travel", 0.1f, 0.4f, 0.3f, 0, false},
        {"ATV5RearSuspension", "Travel", 0.1f, 0.3f, 0.2f, 0, false},
        {"ATV3RearSuspension", "Tire", 0, 0, 0, 7, false},
        {"DirtBikeRearSuspension", "Stiffness", 1000, 50000, 40000, 0, true},
        {"DirtBikeFrontSuspension", "Rim size", 0.5f, 1.1f, 1, 0, false},
        {"DirtBikeFrontSuspension", "Tire", 0, 0, 0, 2, false},
        {"SnowBikeFrontSuspension", "Travel", 0.3f, 0.7f, 0.5f, 0, true},
        {"SnowBikeRearSuspension", "Damping", 100, 10000, 3000, 0, true},
    };
    for (const LimitRow& want : rows) {
        const SuspensionControlLimit* row = getLimit(want.model, want.value);
        // Ends the test on a missing row, since the next statement reads through the pointer.
        ASSERT_TRUE(row) << want.model << " " << want.value;
        // The floats are compared exactly, without a tolerance. The two zeros say that a choice
        // starts at index 0 and has index 0 as its stock.
        EXPECT_EQ(std::tuple(row->fMin, row->fMax, row->fDef, row->iMin, row->iMax, row->iDef, row->ModifiableByPlayer),
                  std::tuple(want.least, want.most, want.stock, 0, want.choices, 0, !want.locked))
            << want.model << " " << want.value;
    }
    std::vector<std::string> order;
    for (const SuspensionControlLimit& row : SuspensionControlLimits::controlLimits()) {
        // Notes a name only when it differs from the one before. Rows in the order A, B, A would
        // give three entries, so a model whose rows were split would push the size above 52.
        if (order.empty() || order.back() != row.SuspensionName) order.push_back(row.SuspensionName);
    }
    EXPECT_EQ(order.size(), 52) << "the rows of one model stand together";
    // Pins the order of the models as well as their number.
    EXPECT_EQ(order[5], "Crawler2SolidAxleFrontSuspension");
}

TEST(Limits, ABadFileIsReportedWithItsLineAndKey) {
    const std::string blocks = "blocks:\n  truck:\n    free:\n      Travel: [0.1, 0.7, 0.3]\nmodels:\n  Ox:\n";
    const std::pair<const char*, const char*> cases[] = {
        {"    block: truk\n", "limits.yaml:7: block: there is no block \"truk\""},
        {"    free:\n      Travel: [0.1]\n", "limits.yaml:8: Travel: expected [least, most]"},
        {"    free:\n      Travel: [0.1, 0.7, 0.3, 1]\n", "limits.yaml:8: Travel: expected [least, most]"},
        {"    locked:\n      Damping: [100, 10000, 20000]\n", "limits.yaml:8: Damping: expected least <= stock"},
        {"    free:\n      Travel: [0.1, deep]\n", "limits.yaml:8: Travel: expected a number, not \"deep\""},
        {"    free:\n      Rim: many\n", "limits.yaml:8: Rim: expected a whole number"},
        {"    free:\n      Rim: -1\n", "limits.yaml:8: Rim: a choice needs"},
        {"    block: truck\n  Ox:\n    block: truck\n", "limits.yaml:9: Ox: named twice"},
    };
    for (const auto& [text, message] : cases) {
        // The matcher calls the lambda itself and looks at what it throws. Only a part of the
        // message has to match, so its ending may change freely.
        EXPECT_THAT([&] { SuspensionControlLimits::FromYaml(Yaml::Parse(blocks + text, "limits.yaml")); },
                    testing::ThrowsMessage<std::exception>(testing::HasSubstr(message)))
            << text;
    }
    // The same beginning with a correct ending parses, which shows that the errors above come from
    // the endings. The model takes over the one row of its block.
    const auto ox = SuspensionControlLimits::FromYaml(Yaml::Parse(blocks + "    block: truck\n", "limits.yaml"));
    ASSERT_EQ(ox.size(), 1);
    EXPECT_EQ(std::tuple(ox[0].SuspensionName, ox[0].ValueName, ox[0].fDef), std::tuple("Ox", "Travel", 0.3f));
}

// Index 0 is the model fitted at the start and index 1 the one to change to: a solid axle at the
// front, a tandem with four wheels at the rear.
SuspensionFit TruckWithChoices() {
    SuspensionFit fit = RigBench::FitFor("AssetFrontSuspension");
    fit.front.models = {"AssetFrontSuspension", "SolidAxleFrontSuspension"};
    fit.rear.models = {"AssetRearSuspension", "DoubleSolidAxleRearSuspension"};
    return fit;
}

// The members are set up in the order they are declared, so `bench` has to stay first: the
// references below are bound to what it holds. TurnToMultiplayerCar takes the car controller away,
// so after that call a test must not use `car` and can ask `bench.car`, which is then null.
struct Controller : testing::Test {
    RigBench bench{TruckWithChoices()};
    SuspensionController& suspension = *bench.suspension;
    CustomVP::CarController& car = *bench.car;
    WheelsControls& front = suspension.FrontWheelsControls;
    WheelsControls& rear = suspension.RearWheelsControls;

    // For sliding values that the fitted front model has; a name that it lacks would be a null
    // pointer here.
    float Value(const char* name) const { return bench.Model().FindValue(name)->FloatValue; }
};

TEST_F(Controller, SwitchesModelsAndStopsAtTheEndsOfTheList) {
    // Keeps hold of the first model across the change, to ask later whether it is still live.
    const Ref<Suspension> first = bench.Model();
    // Before index 0 and at index 2 there is no model in a list of two, so neither call may
    // replace the fitted one.
    suspension.PrevFrontSuspension();
    suspension.SetFrontSuspension(2);
    EXPECT_TRUE(first->Live());

    suspension.NextFrontSuspension();
    // Already at the last model, so the index stays at 1 and does not wrap round to 0.
    suspension.NextFrontSuspension();
    EXPECT_EQ(suspension.frontSuspension, 1);
    EXPECT_FALSE(first->Live());
    // The car's slots must point at the new model's colliders, as those of the old model went with
    // it.
    EXPECT_EQ(car.wheels[1].wc, bench.Model().wheelColliders[1]);
    EXPECT_TRUE(suspension.FrontTires.at(1)->IsUnder(bench.Model().node));
    // Its springs are stiffer, and it still stands at the same height.
    bench.player.Wait(3);
    EXPECT_NEAR(bench.Model().node.Position().y, 0.4f, 0.02f);
}

TEST_F(Controller, TandemTakesSixSlotsAndSteersThemAll) {
    suspension.RearSuspensions[1]->SetControlValues({SuspensionValue::Float("Rear steering", 1)});
    EXPECT_EQ(car.InverseSteerMultiplier, 0) << "a model that is not fitted applies nothing";
    // Set before the change, and expected below on wheels that get their slots only through the
    // change.
    car.RearFriction.f_ExtremumSlip = 0.123f;
    suspension.NextRearSuspension();
    EXPECT_EQ(car.InverseSteerMultiplier, 1);
    ASSERT_EQ(car.wheels.size(), 6);
    EXPECT_EQ(suspension.GetAllWheels().size(), 6);

    bench.player.Hold(KeyCode::D);
    bench.player.Hold(KeyCode::W);
    bench.player.Wait(1);
    // Slots 0 and 1 are the front wheels, so these four are the tandem's.
    for (int slot = 2; slot < 6; ++slot) {
        const CustomVP::WheelComponent& wheel = *car.wheels[slot].wc;
        // With the inverse multiplier at 1 the rear wheels steer against the input: right is held,
        // and the angle is negative.
        EXPECT_LT(wheel.Steer, -15);
        EXPECT_GT(wheel.MotorTorque, 0);
        EXPECT_EQ(wheel.slipCurves.f_ExtremumSlip, 0.123f);
    }
    suspension.PrevRearSuspension();
    EXPECT_EQ(car.wheels.size(), 4);
    // Runs on for a few frames with four slots, after the two extra wheels have gone.
    bench.player.Wait(0.2f);
}

TEST_F(Controller, ValuesMergeByNameAndSwitchParts) {
    auto& model = dynamic_cast<AssetFrontSuspension&>(bench.Model());
    // Entries are applied by name and the later one wins. The second "Shocks" is marked as a float
    // but carries a 2 that decides the choice, so part 2 is shown and not part 1. Brake type 7
    // matches no part, which leaves both brakes hidden. The unknown name at the end must be passed
    // over.
    model.SetControlValues({SuspensionValue::Int("Shocks", 1),
                            {"Shocks", ValueType::Float, 0, 2},
                            SuspensionValue::Int("Axle type", 1),
                            SuspensionValue::Int("Brake type", 7),
                            SuspensionValue::Float("Travel", 0.6f),
                            SuspensionValue::Float("No such value", 1)});
    for (int i = 0; i < 3; ++i) EXPECT_EQ(model.FRWheel.Shocks.at(i)->ActiveSelf(), i == 2);
    EXPECT_TRUE(model.RockwellAxle->ActiveSelf());
    EXPECT_FALSE(model.RegularAxle->ActiveSelf() || model.RegularBrake->ActiveSelf() ||
                 model.PinionBrake->ActiveSelf());
    // The end of the driveshaft has to move along with the axle that is now shown.
    EXPECT_LT(Distance(model.DriveshaftEnd->Position(), model.DrivehsaftStartRockwellAxlePos->Position()), 1e-4f);
    EXPECT_FLOAT_EQ(car.wheels[0].wc->wheelCollider->suspensionLength, 0.8f);
    // Stiffness was not in the list, so it keeps its stock value of 15000.
    EXPECT_EQ(car.wheels[0].wc->wheelCollider->suspensionSpring, 15000);
}

TEST_F(Controller, SizesWheelsAndMountsTwinsSideBySide) {
    const Node& spare = AddSpareWheel(suspension, *bench.vehicle, {});
    rear.duallyTires = true;
    rear.WheelsRadius.FloatValue = 1.5f;
    rear.RimSize.FloatValue = 0.5f;
    rear.Tire.IntValue = 3;
    // Neither index exists. Loading falls back to 0 for both, and writes the corrected rim back
    // into the controls.
    front.Rim.IntValue = 99;
    front.Tire.IntValue = -1;
    suspension.LoadWheels();
    // The second call must replace the wheels of the first. If it added to them, the spare would
    // have more than its two children.
    suspension.LoadWheels();
    bench.player.Frames(1);

    EXPECT_EQ(front.Rim.IntValue, 0);
    EXPECT_EQ(car.FrontInstalledTiresID, 0);
    EXPECT_EQ(car.RearInstalledTiresID, 3);
    // The stock radius of 0.4 m times 1.5.
    EXPECT_FLOAT_EQ(car.wheels[2].wc->wheelCollider->wheelRadius, 0.6f);
    // The rim's height and depth are the wheel's scale times the rim size: 1.5 * 0.5 = 0.75.
    EXPECT_EQ(suspension.RearRims.at(0)->LocalScale(), Vec3(2.1f, 0.75f, 0.75f));
    // The tyre as a whole keeps the scale of 1.5, while this bone brings only its inner part to
    // the rim size of 0.5.
    EXPECT_EQ(suspension.RearTireSizeBones.at(3)->LocalScale(), Vec3(1, 0.5f, 0.5f));
    EXPECT_EQ(suspension.RearTires.at(2)->LocalScale(), Vec3(1, 1.5f, -1.5f));
    EXPECT_EQ(spare.ChildCount(), 2);
    EXPECT_EQ(suspension.SpareTires.at(0)->name, "Tire3");
    // Tyres 0 and 1 are twins on the same wheel, so the distance between them is the sideways step
    // from one to the other.
    EXPECT_NEAR(Distance(suspension.RearTires[0]->Position(), suspension.RearTires[1]->Position()), 0.318f, 0.001f);

    // The side walls close in on the smaller rim.
    float bead = kInfinity;
    // Finds the smallest distance of a tyre vertex from the mesh's y axis, which is the radius of
    // the hole that the rim fills.
    for (const Vertex& vertex : suspension.RearTires[0]->GetInChildren<MeshRenderer>()->mesh->vertices)
        bead = std::min(bead, Length(XZ(vertex.position)));
    EXPECT_LT(bead, 0.12f);
}

TEST_F(Controller, EveryRimAndTyreThatTheLimitsAllowExistsAtItsSize) {
    // The first of each pair is a prefix in the template's name: "Rims/Rim0", "Rims/ATVRim0",
    // "Rims/BikeRim0". The model beside it supplies the number of choices.
    for (const auto& [kind, model] :
         {std::pair("", "AssetRearSuspension"), {"ATV", "ATV1RearSuspension"}, {"Bike", "DirtBikeRearSuspension"}}) {
        // The limit is itself a valid index, so it is included.
        for (int i = 0; i <= getLimit(model, "Rim")->iMax; ++i) {
            const Mesh& mesh = *Instantiate(fmt::format("Rims/{}Rim{}", kind, i)).GetInChildren<MeshRenderer>()->mesh;
            EXPECT_LT(mesh.TriangleCount(), 650) << kind << i;
        }
        for (int i = 0; i <= getLimit(model, "Tire")->iMax; ++i) {
            const Node& tyre = Instantiate(fmt::format("Tires/{}Tire{}", kind, i));
            EXPECT_TRUE(tyre.Find("[BONE]Size"));
            // The tyre is centred on the origin, so its highest point is its radius, which must
            // match the stock 0.4 m.
            EXPECT_NEAR(tyre.GetInChildren<MeshRenderer>()->WorldBounds().max.y, 0.4f, 0.015f) << kind << i;
            EXPECT_LT(tyre.GetInChildren<MeshRenderer>()->mesh->TriangleCount(), 1000) << kind << i;
        }
    }
}

TEST_F(Controller, RandomWheelsStayNearStockAtTheFirstStage) {
    std::set<int> rims;
    // With even odds among eight rims, the chance that 300 draws miss one is far below one in a
    // billion, so the test does not depend on luck.
    for (int draw = 0; draw < 300; ++draw) {
        front.SetRandom(bench.Model());
        rims.insert(front.Rim.IntValue);
        // The radius stays within 0.9 to 1.1 and the width within 0.9 to 1.2; the extra 0.0001 is
        // room for rounding.
        ASSERT_NEAR(front.WheelsRadius.FloatValue, 1, 0.1001f);
        ASSERT_NEAR(front.WheelsWidth.FloatValue, 1.05f, 0.1501f);
    }
    // The limits allow this model rim 8 too, yet it must not turn up here.
    EXPECT_EQ(rims, std::set({0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(Controller, TrackUnitsFollowTheirWheels) {
    front.TankTracks = true;
    suspension.LoadWheels();
    // A track unit takes the place of rim and tyre, and is found in the list of rims.
    EXPECT_TRUE(suspension.FrontTires.empty());
    EXPECT_FLOAT_EQ(car.wheels[0].wc->wheelRadius, 0.56f);

    // Steers while driving, so that the units have both a yaw to follow and a belt to move.
    bench.player.Hold(KeyCode::D);
    bench.player.Press(KeyCode::W, 1.5f);
    for (int side : {0, 1}) {
        const auto& unit = suspension.FrontRims.at(side)->Require<TankTracksController>();
        EXPECT_LT(Distance(unit.Body->Position(), bench.Model().WheelHolders[side]->Position()), 0.02f);
        // The unit's yaw is the car's steering angle, to within a degree.
        EXPECT_NEAR(unit.Body->LocalEuler().y, car.Steering, 1);
        EXPECT_GT(unit.Body->Up().y, 0.98f);
        EXPECT_GT(TrackOffset(*unit.node.GetInChildren<Belt>()->material), 0.1f);
        // The belt scrolls a material of its own. If it scrolled the shared one, the units would
        // move each other's treads.
        EXPECT_EQ(TrackOffset(*unit.TracksMaterial), 0) << "other units share it";
    }
    suspension.TurnToMultiplayerCar();
    // Nothing is checked after this; the frames only have to run with track units on a vehicle
    // that has lost its physics.
    bench.player.Wait(0.2f);
}

TEST_F(Controller, ACopyLosesItsPhysicsAndStillTakesAnotherModel) {
    suspension.TurnToMultiplayerCar();
    bench.player.Wait(0.2f);
    EXPECT_FALSE(bench.car);
    // Hidden nodes are searched too, so wheels that were merely switched off would still be found.
    EXPECT_FALSE(bench.vehicle->GetInChildren<CustomVP::WheelComponent>(Hidden::Include));
    EXPECT_FALSE(bench.vehicle->Require<Rigidbody>().useGravity);

    // The tandem is fitted after the physics has gone, so it has to arrange itself without wheel
    // colliders.
    suspension.NextRearSuspension();
    // Five metres up, the wheels are clear of the ground, so each tyre should hang at the same 0.5
    // m below its raycaster.
    bench.vehicle->Move(kUp * 5.0f);
    bench.player.Wait(0.2f);
    suspension.UpdateSuspensions(0, 0);
    const Suspension& tandem = *suspension.CurrentRearSuspension;
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(tandem.Raycasters[i]->Position().y - suspension.RearTires.at(i)->Position().y, 0.5f, 0.01f);
}

TEST_F(Controller, RecordSurvivesItsTextAndIsClamped) {
    suspension.NextRearSuspension();
    // Above the limit of 0.7. The record keeps the 0.9 as it is, and only the import brings it
    // down.
    bench.Tune("Travel", 0.9f);
    bench.Tune("Shocks", 5);
    bench.Model().UpgradeStage = 3;
    rear.WheelsRadius.FloatValue = 2;
    rear.duallyTires = true;
    SuspensionControllerData record = suspension.getSuspensionControllerData();
    // Two changes that the import must not be led by: the collider radius below still comes from
    // 0.4 m and not 0.5, and the wheel radius is still held to its limit although its name in the
    // record has none.
    record.FrontWheelsControls->DefaultWheelColliderRadius = 0.5f;
    record.RearWheelsControls->WheelsRadius.ValueName = "A name without limits";
    // Text and back must give an equal record, including the values that lie outside their limits.
    EXPECT_EQ(SuspensionControllerData::FromText(record.ToText()), record);

    suspension.FindSuspensions();
    // This value is locked for the player, and the return to stock skips such values.
    bench.Tune("Shocks height", 0.05f);
    suspension.SetStockSuspensionsValues();
    EXPECT_EQ(Value("Travel"), 0.3f);
    EXPECT_EQ(Value("Shocks height"), 0.05f) << "a locked value is left alone";
    EXPECT_FLOAT_EQ(car.wheels[2].wc->wheelRadius, 0.4f);

    ASSERT_TRUE(suspension.ImportData(record.ToText()));
    EXPECT_EQ(Value("Travel"), 0.7f);
    EXPECT_EQ(bench.Model().FindValue("Shocks")->IntValue, 5);
    EXPECT_EQ(bench.Model().UpgradeStage, 3);
    EXPECT_FLOAT_EQ(car.wheels[0].wc->wheelRadius, 0.4f);
    // The record asks for a radius of 2, the tandem allows 1.3 at most, and 1.3 * 0.4 gives 0.52
    // m. Slot 5 exists only while the tandem is fitted.
    EXPECT_FLOAT_EQ(car.wheels.at(5).wc->wheelRadius, 1.3f * 0.4f);
    // Four wheels with twin tyres.
    EXPECT_EQ(suspension.RearTires.size(), 8);
}

TEST_F(Controller, DamagedRecordChangesNothing) {
    using Record = SuspensionControllerData;
    const Record before = suspension.getSuspensionControllerData();
    const std::function<void(Record&)> damages[]{
        // With two rear models the last index is 1, so 2 is the first one outside the list.
        [](Record& r) { r.SelectedRearSuspension = 2; },
        [](Record& r) { r.SelectedRearSuspension = -1; },
        [](Record& r) { r.RearWheelsControls.reset(); },
        [](Record& r) { r.RearWheelsControls->WheelsWidth.FloatValue = kInfinity; },
        [](Record& r) { r.RearWheelsControls->TankTracksWheelCollidersRadius = -1; },
        [](Record& r) { r.AllSuspensionsDatas.back().AllValues.back().FloatValue = std::nanf(""); },
    };
    for (const auto& damage : damages) {
        Record record = before;
        // A valid change next to the damage. If the record were applied piece by piece, the front
        // model would have changed before the damage was noticed, and the comparison at the end
        // would show it.
        record.SelectedFrontSuspension = 1;
        damage(record);
        EXPECT_FALSE(suspension.SetSuspensionControllerData(record));
        // The same damage must also be refused when it arrives as text.
        EXPECT_FALSE(suspension.ImportData(record.ToText()));
    }
    EXPECT_FALSE(suspension.ImportData("<SuspensionControllerData>"));
    EXPECT_EQ(suspension.getSuspensionControllerData(), before);
}

TEST_F(Controller, UpdatePrefabsSwapsInAFreshModelWithTheOldValues) {
    // The smallest model that can stand in for the real one: it has the one value whose transfer
    // is checked.
    struct Bare : SuspensionModel<SuspensionControls> {
        std::vector<SuspensionValue*> GetControlValues() override { return {&Controls.Travel}; }
    };
    // Puts the small model under the path of the front model at index 1, so that building from
    // that path again gives something that can be told from the old one.
    RegisterTemplate("Suspensions/SolidAxleFrontSuspension", [](Node& root) { root.Add<Bare>(); });
    const Ref<Suspension> old = suspension.FrontSuspensions[1];
    old->SetControlValues({SuspensionValue::Float("Travel", 0.6f)});
    suspension.UpdatePrefabs();
    // Gives the removal of the old model time to happen, after which the reference to it reads as
    // empty.
    bench.player.Frames(2);
    EXPECT_FALSE(old);
    ASSERT_EQ(suspension.FrontSuspensions.size(), 2);
    // Require shows that the new model came from the changed template, and 0.6 that the old
    // model's value was carried over.
    EXPECT_EQ(suspension.FrontSuspensions[1]->node.Require<Bare>().Controls.Travel.FloatValue, 0.6f);
}

}  // namespace
