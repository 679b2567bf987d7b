/*
 * Checks the list of vehicles and then puts each of them through the same trials. Plain tests
 * cover the list's groups, its fallbacks and the suspension models in use. Two parameterised
 * suites take their ids from the list itself, so a vehicle added there is tested without a change
 * here. One suite works on level ground with a vehicle that has settled; the other builds a
 * landscape and lets an autopilot drive a lap.
 */
#include "game/garage/fleet.h"

#include <gmock/gmock.h>

#include "content/ground/ground.h"
#include "content/rigs/rigs.h"
#include "content/vehicles/body/fittings.h"
#include "content/vehicles/vehicles.h"
#include "content/world/landscape.h"
#include "game/garage/body_parts_switcher.h"
#include "game/garage/vehicle_parts.h"
#include "game/suspension/suspension_controller.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/player_vehicle.h"
#include "support/autopilot.h"
#include "support/player.h"
#include "support/test_track.h"

using CustomVP::CarController;
using testing::Contains;

namespace {

TEST(Fleet, FillsEveryPlaceInTheShowroomOnce) {
    for (const auto& [group, size] : {std::pair(FleetGroup::Trucks, 5),
                                      {FleetGroup::Crawlers, 5},
                                      {FleetGroup::Atvs, 5},
                                      {FleetGroup::Premium, 10},
                                      {FleetGroup::FieldFinds, 5}}) {
        // Asserted, since the loop below indexes up to this size and would run past the end of a
        // shorter group.
        ASSERT_EQ(std::ssize(Fleet::Group(group)), size);
        for (int index = 0; index < size; ++index) EXPECT_EQ(Fleet::Group(group)[index].index, index);
    }
    EXPECT_EQ(Fleet::Career(3, 5).kind, CustomVP::VehicleType::Truck);
    // Index 5 lies outside a group of five, whose places run from 0 to 4, and gives the group's
    // first vehicle. The comparison is by address: it must be the same entry, not an equal one.
    EXPECT_EQ(&Fleet::Career(1, 5), &Fleet::Career(1, 0));
    // A group number out of range and ids that name no vehicle lead to the first truck, so callers
    // get a usable entry whatever was stored.
    for (const FleetEntry* fallback : {&Fleet::Career(4, -1), &Fleet::FindOrFirst(""), &Fleet::FindOrFirst("../x")})
        EXPECT_EQ(fallback, &Fleet::Group(FleetGroup::Trucks).front());
}

TEST(Fleet, CarriesEverySuspensionModel) {
    Player player;
    std::set<std::string> carried;
    for (const FleetEntry& entry : Fleet::All()) {
        for (const Suspension* model : ParkVehicle(entry.id).Require<SuspensionController>().getAllSuspensions())
            carried.insert(model->node.name);
    }
    // The match works both ways: a model that no vehicle carries fails it, and so does a carried
    // model missing from the list of names. The set has already removed models shared by several
    // vehicles.
    EXPECT_THAT(carried, testing::UnorderedElementsAreArray(RigNames()));
}

class EachVehicle : public testing::TestWithParam<std::string> {
protected:
    EachVehicle() {
        AddLevelGround();
        vehicle = ParkVehicle(GetParam());
        car = vehicle->Require<CarController>();
        // The vehicle gets time to drop onto its springs, so the tests start from rest and can
        // treat later movement as their own doing.
        player.Wait(3);
    }

    float Tilt() const { return Angle(vehicle->Up(), kUp); }

    /// Degrees to the right, after holding the key at about 15 mph.
    float Turn(KeyCode key) {
        const Vec3 before = vehicle->Forward();
        player.Hold(key);
        for (int frame = 0; frame < 90; ++frame) {
            // The throttle is worked anew each frame to hold the speed near 15, because how far a
            // vehicle turns in 90 frames depends on its speed.
            car->Speed < 15 ? player.Hold(KeyCode::W) : player.Release(KeyCode::W);
            player.Frames(1);
            worstTilt = std::max(worstTilt, Tilt());
        }
        player.Release(key);
        player.Release(KeyCode::W);
        // Both headings are flattened first, so pitch and roll in the bend do not count as
        // turning. Right comes out positive and left negative, which the callers rely on.
        const float turned = SignedAngle(Flat(before), Flat(vehicle->Forward()), kUp);
        player.Wait(0.7f);
        return turned;
    }

    Player player;
    Ref<Node> vehicle;
    Ref<CarController> car;
    // It is only ever raised, so after a right and a left turn it holds the worst lean of the two.
    float worstTilt = 0;
};

TEST_P(EachVehicle, SettlesDrivesTurnsAndStops) {
    EXPECT_LT(Tilt(), 2);
    EXPECT_LT(Length(car->m_Rigidbody->velocity), 0.05f);
    EXPECT_EQ(car->WheelsOffTheGround, 0);
    EXPECT_NEAR(vehicle->FindDeep("Model")->Position().y, 0, 0.06f) << "it does not stand as it was drawn";

    player.Hold(KeyCode::W);
    // The turns below mean little for a vehicle that never got up to speed, so the test stops here
    // if it fails.
    ASSERT_TRUE(player.WaitFor([&] { return car->Speed >= 20; }, 4)) << car->Speed;
    player.Release(KeyCode::W);
    EXPECT_GT(Turn(KeyCode::D), 30);
    EXPECT_LT(Turn(KeyCode::A), -30);
    EXPECT_LT(worstTilt, 20);

    player.Hold(KeyCode::S);
    EXPECT_TRUE(player.WaitFor([&] { return car->Speed < 0.5f; }, 2.5f)) << car->Speed;
    EXPECT_EQ(car->CarHealth, 100);
}

TEST_P(EachVehicle, StandsStillAsAShowpiece) {
    car->vehicleIsActive = false;
    const Vec3 place = vehicle->Position();
    player.Press(KeyCode::W, 3);
    EXPECT_LT(Distance(vehicle->Position(), place), 0.05f);
}

TEST_P(EachVehicle, HasWhatTheRestOfTheGameLooksFor) {
    const auto& body = vehicle->Require<BodyPartsSwitcher>();
    EXPECT_TRUE(body.Winch && body.FrontWinchPoint && body.RearWinchPoint && car->FirstPersonPoint);
    EXPECT_TRUE(vehicle->FindDeep(DriverMarkers::kHips));
    EXPECT_TRUE(car->BodyColliders.at(0)->WorldBounds().Contains(vehicle->Position()));
    EXPECT_FALSE(body.HasFitted(PartType::Snorkel));
    // The limit applies to the base mesh alone; fitted parts are not counted.
    EXPECT_LT(body.BaseMesh->Require<MeshRenderer>().mesh->TriangleCount(), 6500);

    std::set<std::string> known{body::kNoPart, "SpareWheelHolder"};
    for (const BodyPart& part : VehicleParts::Parts()) known.insert(part.partName);
    for (const PartGroup& group : body.partGroups) {
        for (const Node* part : group.Parts) {
            EXPECT_THAT(known, Contains(part->name));
            // On a vehicle as delivered, the first part of a group is on and the others are off.
            // Reordering a group therefore changes what the vehicle looks like when new.
            EXPECT_EQ(part->ActiveSelf(), part == group.Parts.front()) << part->name;
        }
    }
}

// The fixture is empty because this suite must not get the level ground that the other one lays
// down.
class EachVehicleOffRoad : public testing::TestWithParam<std::string> {};

TEST_P(EachVehicleOffRoad, LapsTheProvingGroundOnItsWheels) {
    Player player;
    const Landscape landscape = BuildLandscape("ProvingGround");
    AddSurfaces(landscape);
    const Trail& loop = landscape.TrailNamed("Loop");
    Node& vehicle = ParkVehicle(GetParam(), loop.PoseAt(0));
    PlayerVehicle::Register(PlayerVehicle::Source::FreeRoam, &vehicle);
    vehicle.Require<CarController>().transmissionType = CustomVP::TransmissionType::AT;
    std::vector<Vec3> lap;
    // A waypoint every 10 metres, leaving out the start, where the vehicle already stands. A loop
    // of 95 metres gives nine, from 10 to 90, and so does one of exactly 100, since the end itself
    // is excluded.
    for (float metres = 10; metres < loop.Length(); metres += 10) lap.push_back(loop.PoseAt(metres).position);

    Autopilot autopilot(player, lap);
    // Driving also stops once the vehicle leans more than 60 degrees, where the height of its up
    // vector falls below 0.5. That ends the wait early, and the check of arrival below then tells
    // a fall from a finished lap.
    EXPECT_TRUE(autopilot.DriveUntil([&] { return autopilot.Arrived() || vehicle.Up().y < 0.5f; }, 90));
    EXPECT_TRUE(autopilot.Arrived()) << "it fell over";
    EXPECT_EQ(autopilot.TimesStuck(), 0);
    EXPECT_GT(vehicle.Require<CarController>().CarHealth, 95);
}

// The id becomes part of the test's name, so a failure names the vehicle. GoogleTest accepts only
// letters, digits and underscores there, and each name must be unique.
INSTANTIATE_TEST_SUITE_P(Fleet, EachVehicleOffRoad, testing::ValuesIn(Fleet::Ids()),
                         [](const auto& row) { return row.param; });
INSTANTIATE_TEST_SUITE_P(Fleet, EachVehicle, testing::ValuesIn(Fleet::Ids()),
                         [](const auto& row) { return row.param; });

}  // namespace
