// Whole games in one room: what each sees of the others.
#include <gmock/gmock.h>

#include <set>

#include "engine/scene/assets.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "game/foundation/data_store.h"
#include "game/garage/body_parts_switcher.h"
#include "game/garage/saved_keys.h"
#include "game/garage/vehicle_data_manager.h"
#include "game/garage/vehicle_loader.h"
#include "game/ground/weather_controller.h"
#include "game/multiplayer/transform_view.h"
#include "game/suspension/suspension_controller.h"
#include "game/vehicle/drone_controller.h"
#include "game/vehicle/lights_controller.h"
#include "game/vehicle/player_vehicle.h"
#include "game/vehicle/trailer_controller.h"
#include "multiplayer/lossy_link.h"
#include "support/autopilot.h"
#include "support/rooms.h"
#include "support/server_process.h"
#include "support/test_track.h"

using namespace std::chrono_literals;

namespace {

/// The test field is at y = 0.
float MeanHubHeight(Node& vehicle) {
    // The result is a height in the world, which on this field is also the height over the ground.
    const auto wheels = vehicle.Require<SuspensionController>().GetAllWheels();
    float height = 0;
    // Each hub adds its share of the mean: four hubs at 0.4, 0.4, 0.6 and 0.6 give 0.5. A vehicle
    // without wheels gives 0, as the loop body, and with it the division, does not run.
    for (const Node* wheel : wheels) height += wheel->Position().y / float(wheels.size());
    return height;
}

/// Ann drives 50 m and stops, and each watcher then plays 3 s.
void ExpectCopiesToFollow(RemotePlayer& ann, const std::vector<RemotePlayer*>& watchers) {
    // Taken before the drive, for the last check below needs the place that she left.
    const Vec3 start = PlaceOf(ann, "Ann");
    ASSERT_TRUE(ann.Do([](Player& player) {
        // The target lies 6 m to the side and 53 m ahead, about 53.3 m in a straight line, which
        // leaves some 3 m for stopping short before the last check fails.
        Autopilot pilot(player, {PlayerVehicle::Root()->Position() + Vec3(6, 0, 53)});
        pilot.topSpeed = 35;
        return pilot.Drive(60);
    }));
    // Nothing in this function lets go of Space, so she is still braking while the poses are
    // compared.
    ann.Do([](Player& player) { player.Hold(KeyCode::Space); });
    // Each watcher counts its own frames, so each gets a deadline of its own: one at frame 1000
    // waits for 1180. All deadlines are set before the first wait, so the waits overlap instead of
    // adding up.
    std::vector<int> deadlines;
    for (RemotePlayer* watcher : watchers)
        deadlines.push_back(watcher->Do([](Player&) { return Time::FrameCount() + 3 * 60; }));

    // The same lambda runs in the watcher's game and in Ann's, where it finds the copy and the
    // original by the same name.
    const auto hubs = [](Player&) { return MeanHubHeight(VehicleOf("Ann")->node); };
    for (size_t i = 0; i < watchers.size(); ++i) {
        ASSERT_TRUE(watchers[i]->Await([](Player&, int frame) { return Time::FrameCount() >= frame; }, deadlines[i]));
        // The two checks differ: the body may be in the right place while the wheels hang or sink,
        // which the hub heights show.
        EXPECT_LT(Distance(PlaceOf(*watchers[i], "Ann"), PlaceOf(ann, "Ann")), 0.5f);
        EXPECT_NEAR(watchers[i]->Do(hubs), ann.Do(hubs), 0.05f);
    }
    // Without this, a drive that no game had noticed would pass, as copies and original would
    // agree at the start.
    EXPECT_GT(Distance(PlaceOf(ann, "Ann"), start), 50);
}

// Five fill a room, so the sixth player must end up alone in another. Fay is therefore not among
// the watchers.
TEST(InStep, SixPlayersMakeRoomsOfFiveAndOneAndEveryCopyFollows) {
    const ServerProcess server;
    const ServerAddress& at = server.Address();
    RemotePlayer ann(at, "Ann"), bob(at, "Bob"), cat(at, "Cat"), dan(at, "Dan"), eve(at, "Eve"), fay(at, "Fay");
    Gather({&ann, &bob, &cat, &dan, &eve, &fay});
    const auto seats = [](Player&) { return Rooms::Players().size(); };
    EXPECT_EQ(ann.Do(seats), 5);
    EXPECT_EQ(fay.Do(seats), 1);

    // Places are told apart by x in steps of 12: an x of 23.5 rounds to 2 and one of 12.4 to 1.
    // Two vehicles at one point would leave fewer than five entries in the set. Eve is asked, so
    // she must also have a copy of each of the others.
    std::set<int> spawnPoints;
    for (const char* name : {"Ann", "Bob", "Cat", "Dan", "Eve"})
        spawnPoints.insert(RoundToInt(PlaceOf(eve, name).x / 12));
    EXPECT_EQ(spawnPoints.size(), 5);
    ExpectCopiesToFollow(ann, {&bob, &cat, &dan, &eve});
}

// Both players sit behind a proxy, so what Ann sends crosses two of them on its way to Bob: at
// least 200 ms late, and with a chance of 0.95 * 0.95, about 0.9, of arriving at all. The
// tolerances are those of the direct connection.
TEST(InStep, ACopyFollowsOverASlowAndLossyLink) {
    const ServerProcess server;
    const LossyLink annsLink(server.Address(), 100ms, 0.05), bobsLink(server.Address(), 100ms, 0.05);
    RemotePlayer ann(annsLink.Address(), "Ann"), bob(bobsLink.Address(), "Bob");
    Gather({&ann, &bob});
    ExpectCopiesToFollow(ann, {&bob});
}

constexpr Color kPaint{0.9f, 0.1f, 0.6f};

// Runs before Ann enters the room, so that the vehicle she then drives there is built from what is
// stored here.
void PrepareVehicleAndLoad(Player&) {
    AddLevelGround();
    Node& vehicle = ParkVehicle(GameState::CurrentVehicleID = "Ranchhand");
    vehicle.Require<BodyPartsSwitcher>().BodyColor = kPaint;
    auto& suspension = vehicle.Require<SuspensionController>();
    // The last entry of the list: with four suspensions, index 3. The test later wants an index
    // above 0, so the vehicle must offer at least two.
    suspension.SetFrontSuspension(static_cast<int>(suspension.FrontSuspensions.size()) - 1);
    // Must follow the changes to paint and suspension, which would otherwise be missing from the
    // saved data.
    vehicle.Require<VehicleDataManager>().SaveVehicleData();
    DataStore::SetString(GarageKeys::kTrailerLoad, "Hornet");
}

// What is compared between Ann's game and Bob's. It holds plain values, as a node of one game
// means nothing in the other.
struct Outfit {
    Color paint;
    int frontSuspension = 0;
    Vec3 trailer, load, drone;
};

// Ann is alone in the room while she sets everything up, so Bob and Cat can know of it only by
// what reaches them on joining. Later she leaves, and the weather has to go on under a new master.
TEST(InStep, ALateJoinerSeesWhatIsThereAndTakesOverTheWeather) {
    const ServerProcess server;
    RemotePlayer ann(server.Address(), "Ann"), bob(server.Address(), "Bob"), cat(server.Address(), "Cat");
    ann.Do([](Player& player) { PrepareVehicleAndLoad(player); });
    Gather({&ann});
    ann.Do([](Player& player) {
        WeatherController::Instance->ChangeRainState(true);
        player.Press(KeyCode::L);
        player.Tap("Pause");
        player.Tap("Launch drone");
        player.Press(KeyCode::W, 0.5f);
    });
    Gather({&bob, &cat});

    ASSERT_TRUE(bob.Await([](Player&) { return WeatherController::Instance->overcast == 1; }));
    // Ann's side is read from her own loader, Bob's from his copy of her vehicle. Here the trailer
    // is found through the car that stands on it.
    const auto real = [](Player&) {
        const VehicleLoader& own = *VehicleLoader::Instance;
        return Outfit{own.playerPartsSwitcher->BodyColor, own.playerSuspensionController->frontSuspension,
                      own.carOnTrailer->Require<VehicleDataManager>().trailerImOn->node.Position(),
                      own.carOnTrailer->Position(), own.playerDrone->node.Position()};
    };
    const auto copied = [](Player&) {
        const VantorTransformView& copy = *VehicleOf("Ann");
        return Outfit{copy.node.Require<BodyPartsSwitcher>().BodyColor,
                      copy.node.Require<SuspensionController>().frontSuspension, copy.trailer->node.Position(),
                      copy.carOnTrailer->Position(), copy.drone->node.Position()};
    };
    // The sum of three distances is below 0.3 only if each of them is. The two games are asked one
    // after the other, and anything still moving lies elsewhere by the second answer, so the
    // comparison is repeated until it holds.
    EXPECT_TRUE(RemotePlayer::Eventually([&] {
        const Outfit is = ann.Do(real), seen = bob.Do(copied);
        return Distance(is.trailer, seen.trailer) + Distance(is.load, seen.load) + Distance(is.drone, seen.drone) <
               0.3f;
    }));
    EXPECT_NEAR(bob.Do(copied).paint.b, kPaint.b, 0.01f);
    EXPECT_GT(bob.Do(copied).frontSuspension, 0);
    EXPECT_TRUE(bob.Do([](Player&) { return VehicleOf("Ann")->drone->node.ActiveSelf(); }));

    // The other direction: a change by one late joiner has to reach the other.
    bob.Do([](Player& player) { player.Press(KeyCode::L); });
    EXPECT_TRUE(cat.Await([](Player&) { return VehicleOf("Bob")->node.Require<LightsController>().LightsOn; }));

    // The two vehicles change places: the Hornet is now driven and the Ranchhand rides on the
    // trailer.
    ann.Tap("Land");
    ann.Tap("Swap vehicles");
    EXPECT_TRUE(cat.Await([](Player&) {
        // Cat may have no copy of Ann's vehicle, or one without a load, at the moment of asking.
        // The null checks come first, so such a round counts as not yet.
        const VantorTransformView* copy = VehicleOf("Ann");
        return copy && copy->node.name == "Hornet" && copy->carOnTrailer && copy->carOnTrailer->name == "Ranchhand";
    }));

    ann.Quit();
    ASSERT_TRUE(bob.Await([](Player&) { return Rooms::IsMaster(); }));
    // One drone for each of the two players left. Inactive ones are counted too, so a drone of
    // Ann's that was merely hidden would make it three.
    EXPECT_TRUE(bob.Await([](Player&) { return Scene::FindAll<DroneController>(Hidden::Include).size() == 2; }));
    // The tuning is changed in Bob's game alone. If Cat's sky clears, the decision was made by the
    // new master and was passed on to her.
    bob.Do([](Player&) {
        const auto tuning = Assets::Require<WeatherConrollerResources>("WeatherControllerResources");
        tuning->rainChance = tuning->rainCheckInterval = 0;
    });
    EXPECT_TRUE(cat.Await([](Player&) { return !WeatherController::Instance->rainy; }));
}

}  // namespace
