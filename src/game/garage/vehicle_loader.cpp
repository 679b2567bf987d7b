/*
 * Brings the player's vehicle into a scene and looks after what belongs to it: a drone, a trailer
 * and the trailer's load. OnFrame starts the loading once there are spawn points and the wait for
 * earlier players is over, and it arranges the team set-up afterwards. LoadVehicle adopts the
 * scene's own vehicle or creates the chosen one, then tells the listeners. A swap with the
 * trailer's load exchanges the stored IDs and runs LoadVehicle again. The cached player components
 * are shared by all these steps, so they are renewed whenever the vehicle changes.
 */
#include "game/garage/vehicle_loader.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "game/foundation/data_store.h"
#include "game/foundation/game_state.h"
#include "game/garage/body_parts_switcher.h"
#include "game/garage/fleet.h"
#include "game/garage/saved_keys.h"
#include "game/garage/vehicle_data_manager.h"
#include "game/multiplayer/multiplayer_manager.h"
#include "game/multiplayer/transform_view.h"
#include "game/suspension/suspension_controller.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/driver/ik_driver_controller.h"
#include "game/vehicle/drone_controller.h"
#include "game/vehicle/engine_controller.h"
#include "game/vehicle/placing.h"
#include "game/vehicle/player_vehicle.h"
#include "game/vehicle/trailer_controller.h"
#include "platform/rooms/network_view.h"
#include "platform/rooms/rooms.h"

namespace {

constexpr float kUnloadInterval = 120;  // s
constexpr float kSwapPause = 10;        // s
constexpr float kSettlingDelay = 0.1f;  // s
constexpr float kSpawnClearance = 10;   // m
constexpr float kDroneLaunchHeight = 3;
constexpr float kTrailerBehind = 13;          // Metres: clear of the chase camera.
constexpr Vec3 kTrailerBeside{-4.5f, 0, -1};  // In a room, where the next spawn point may lie behind.
constexpr float kTrailerDrop = 1.1f;

void ShowLoading(bool shown) {
    VehicleLoader::loadingShown(shown);
}

void Paint(BodyPartsSwitcher& body) {
    body.UpdateColor(true);
    body.UpdateDirtiness();
}

// The record holds the looks, so it must be applied before painting.
void Dress(Node& vehicle) {
    vehicle.Require<VehicleDataManager>().LoadVehicleData();
    Paint(vehicle.Require<BodyPartsSwitcher>());
}

}  // namespace

// The record is looked up under the new vehicle's own VehicleID and not under the id passed in,
// which matters when the fleet has no such id and another vehicle is created.
Node& CreateStoredVehicle(const std::string& id, const Pose& pose) {
    Node& vehicle = Instantiate(Fleet::FindOrFirst(id).TemplatePath(), pose);
    Dress(vehicle);
    return vehicle;
}

void VehicleLoader::OnCreate() {
    Instance = this;
}

void VehicleLoader::OnStart() {
    Log::Info("Starting vehicle loader");
    // A map that is built from its text hands them over later.
    if (SpawnPoints.empty() && !customMap && !levelEditor) Log::Error("Assign spawn point(s)");
    // Listeners are told either way, so the loading screen is also taken down when nothing is
    // going to load yet.
    ShowLoading(loadVehicle && !SpawnPoints.empty());
    nextResourcesUnloadTime = Time::Now() + kUnloadInterval;
}

void VehicleLoader::OnFrame() {
    if (!levelEditor && Time::Now() > nextResourcesUnloadTime) {
        nextResourcesUnloadTime = Time::Now() + kUnloadInterval;
        Assets::UnloadUnused();
    }
    // The order of the tests matters: WaitsForEarlierPlayers counts time when called, so the
    // waiting begins only once there is a vehicle to load and a spawn point for it.
    if (loadVehicle && !SpawnPoints.empty() && !WaitsForEarlierPlayers()) {
        // Until SetupTeam picks a side, the other games must count this player as undecided.
        Rooms::SetTeam(Team::None);
        LoadVehicle(false);
        After(kSettlingDelay, [] { ShowLoading(false); });
    }
    // Running keeps a second set-up from being scheduled while one is pending. If an attempt
    // leaves the set-up incomplete, a later frame schedules another.
    if (loadingComplete && !teamSetupComplete && !customMap && !levelEditor && !teamSetup_.Running()) {
        teamSetup_ = After(kSettlingDelay, [this] { SetupTeam(); });
    }
    if (Input::VirtualButtonReleased("SwapVehicles")) SwapTrailerVehicles();
    // In the level editor the countdown stands still while the player's vehicle is missing or
    // inactive.
    if (levelEditor && !(playerVehicle && playerVehicle->ActiveSelf())) return;
    swapTimer = std::max(swapTimer - Time::Delta(), 0.0f);
    // The cast drops the fraction, so 9.7 seconds left is shown as 9, and the last second as 0.
    swapWaitShown(static_cast<int>(swapTimer));
}

void VehicleLoader::OnDestroy() {
    SaveVehicle();
}

void VehicleLoader::SaveVehicle() const {
    // A vehicle adopted from the scene is not saved, so its set-up cannot replace a record of the
    // player's own.
    if (playerDataManager && !car) playerDataManager->SaveVehicleData();
}

// Leaves out every point within 10 m of a networked object and picks at random from the rest. If
// all are taken, it picks from the full list. There must be at least one spawn point, which
// OnFrame checks before the first load.
Pose VehicleLoader::GetAvailableSpawnPoint() const {
    std::vector<Pose> free = SpawnPoints;
    for (const NetworkView* view : NetworkView::All()) {
        std::erase_if(
            free, [&](const Pose& point) { return Distance(point.position, view->node.Position()) < kSpawnClearance; });
    }
    return free.empty() ? Random::Shared().Pick(SpawnPoints) : Random::Shared().Pick(free);
}

/// Their vehicles arrive only after the scene has started, and until then every spawn point looks free.
bool VehicleLoader::WaitsForEarlierPlayers() {
    constexpr float kPatience = 5;  // s
    // Every call adds one frame's time, so this must be called just once a frame. After five
    // seconds' worth of calls the loading goes ahead, whether or not the others have been placed.
    waitedForPlayers += Time::kFrame;
    return !MultiplayerManager::EarlierPlayersPlaced() && waitedForPlayers < kPatience;
}

void VehicleLoader::LoadVehicle(bool swapping) {
    // Cleared first, so that OnFrame does not load again on the next frame.
    loadVehicle = false;
    car ? AdoptSceneVehicle() : CreateChosenVehicle(swapping);
    // The buttons depend on the components cached during the step above.
    UpdateUiAccordingToCar();
    vehiclePlaced();
    vehicleLoaded();
    if (MultiplayerManager::Instance) {
        MultiplayerManager::Instance->TotallyReady = true;
        MultiplayerManager::RefreshCurrentPlayers();
    }
    loadingComplete = true;
    // The editor gets its vehicle ready but inactive.
    if (levelEditor) playerVehicle->SetActive(false);
}

void VehicleLoader::UpdateUiAccordingToCar() const {
    // Without a car controller there is nothing to read the fittings from, and the buttons stay as
    // they were.
    if (!playerCarController) return;
    buttonsFitted({.ebrake = playerCarController->Ebrake == 1,
                   .gearShifter = playerCarController->transmissionType == CustomVP::TransmissionType::Manual,
                   .winch = playerPartsSwitcher->WinchInstalled,
                   .repair = playerPartsSwitcher->RepairPackInstalled});
}

void VehicleLoader::AdoptSceneVehicle() {
    playerVehicle = car;
    CachePlayerComponents();
    // No record is loaded here: the vehicle keeps the set-up that the scene gave it and is only
    // painted. It also gets neither a drone nor a trailer.
    Paint(*playerPartsSwitcher);
    playerPartsSwitcher->WinchInstalled = true;
}

void VehicleLoader::CreateChosenVehicle(bool swapping) {
    // On a swap the new vehicle takes the old one's place, so the pose must be read before the old
    // one is destroyed.
    const Pose start = swapping ? playerVehicle->WorldPose() : GetAvailableSpawnPoint();
    // Leaving drone mode still uses the old vehicle's engine and network view, so it has to happen
    // before that vehicle goes.
    if (droneMode) ExitDroneMode();
    if (playerVehicle) playerVehicle->DestroyNow();
    // The old load goes too, since LoadTrailer creates a new one from the stored ID. The trailer
    // itself outlives a swap.
    if (carOnTrailer) carOnTrailer->DestroyNow();

    playerVehicle = Rooms::Instantiate(Fleet::FindOrFirst(GameState::CurrentVehicleID).TemplatePath(), start);
    CachePlayerComponents();
    Dress(*playerVehicle);
    // Free roam has no repair without a repair pack, so a truck that was wrecked last time would stay a wreck.
    if (!swapping && playerCarController->CarHealth == 0) playerCarController->RepairVehicle();
    Utility::AlignVehicleByGround(*playerVehicle, !swapping && (customMap || levelEditor));
    CreateDrone();

    if (!WantsTrailer(swapping)) return;
    // On a swap the trailer stays where it stands and is merely handed to the new vehicle.
    if (!swapping) ParkTrailer();
    playerCarController->myTrailer = trailer_;
    if (trailer_ && playerTView) playerTView->SpawnTrailer(trailer_->node.name);
    LoadTrailer();
}

// Must run after each change of playerVehicle, or the members would still refer to the last one.
// Kinds of vehicle differ in their components, so several of these are tested before use
// elsewhere.
void VehicleLoader::CachePlayerComponents() {
    playerCarController = playerVehicle->Get<CustomVP::CarController>();
    playerPartsSwitcher = playerVehicle->Get<BodyPartsSwitcher>();
    playerSuspensionController = playerVehicle->Get<SuspensionController>();
    playerRigidbody = playerVehicle->Get<Rigidbody>();
    playerTView = playerVehicle->Get<VantorTransformView>();
    playerDriver = playerVehicle->Get<IKDriverController>();
    playerEngine = playerVehicle->Get<EngineController>();
    playerDataManager = playerVehicle->Get<VehicleDataManager>();
    PlayerVehicle::Register(PlayerVehicle::Source::FreeRoam, playerVehicle);
}

void VehicleLoader::CreateDrone() {
    if (playerDrone) playerDrone->node.DestroyNow();
    const int chosen = DataStore::GetInt(GarageKeys::kSelectedDrone);
    // A stored choice without a template falls back to drone 0. The other players are sent this
    // checked number, so they do not receive one that has no template.
    const int id = DroneController::TemplateOf(chosen) ? chosen : 0;
    Node& drone = Instantiate(DroneController::TemplateOf(id), Pose{playerVehicle->Position()});
    if (playerTView) playerTView->SpawnDrone(id);
    playerDrone = drone.Require<DroneController>();
    // The drone waits inactive until EnterDroneMode places it.
    drone.SetActive(false);
}

bool VehicleLoader::WantsTrailer(bool swapping) const {
    using CustomVP::VehicleType;
    const VehicleType kind = playerDataManager->vehicleType;
    // Contests, the level editor, custom maps and bikes go without a trailer. An ATV gets none
    // when it first spawns, but after a swap it takes over the one already there.
    return !GameState::InContest() && !levelEditor && !customMap && kind != VehicleType::Bike &&
           (kind != VehicleType::ATV || swapping);
}

void VehicleLoader::ParkTrailer() {
    constexpr float kLookFrom = 4;
    if (trailer_) trailer_->node.DestroyNow();
    const Vec3 heading = playerVehicle->Forward();
    Pose place = playerVehicle->WorldPose() * Pose{Rooms::InRoom() ? kTrailerBeside : kBack * kTrailerBehind};
    // The ray starts 4 m above the chosen place and ignores vehicles. On flat ground at height 20
    // the trailer is set at 21.1. On a slope it tilts with the surface while keeping the vehicle's
    // heading along it. If no ground is hit, the place stays as first worked out.
    if (const auto ground = Physics::Raycast({place.position + kUp * kLookFrom, kDown}, kInfinity, kAllButVehicle)) {
        place = {ground->point + ground->normal * kTrailerDrop,
                 LookRotation(ProjectOnPlane(heading, ground->normal), ground->normal)};
    }
    // A gooseneck mount that exists but is switched off counts as absent, and the hitch trailer is
    // used.
    const bool gooseneck =
        playerPartsSwitcher->gooseneckMount && playerPartsSwitcher->gooseneckMount->ActiveInHierarchy();
    const std::string name = gooseneck ? TrailerController::kGooseneckName : TrailerController::kHitchName;
    trailer_ = Instantiate("Vehicles/" + name, place).Require<TrailerController>();
}

void VehicleLoader::LoadTrailer() {
    const FleetEntry* load = Fleet::Find(DataStore::GetString(GarageKeys::kTrailerLoad, ""));
    // An ID that the fleet does not know leaves the trailer empty.
    if (!load || !trailer_) return;
    carOnTrailer = CreateStoredVehicle(load->id, trailer_->node.WorldPose());
    auto& data = carOnTrailer->Require<VehicleDataManager>();
    // The record is sent before loading, because becoming a dummy removes the components from
    // which the tuning and suspension sections are read.
    if (playerTView) playerTView->SpawnTraileredCar(data.RecordText());
    data.LoadOnTrailer(*trailer_, true);
}

void VehicleLoader::SwapTrailerVehicles() {
    const auto* carried = carOnTrailer ? carOnTrailer->Get<VehicleDataManager>() : nullptr;
    if (!carried || !playerDataManager) return;
    swapTimer = kSwapPause;
    // Saved while the old vehicle still exists, because LoadVehicle destroys it and then rebuilds
    // it from this record as the trailer's load.
    playerDataManager->SaveVehicleData();
    GameState::CurrentVehicleID = carried->VehicleID;
    DataStore::SetString(GarageKeys::kLastVehicle, carried->VehicleID);
    // Driving A with B on the trailer leaves B as the current and last vehicle and A as the load.
    // These values must be set before LoadVehicle, which reads them to create both.
    DataStore::SetString(GarageKeys::kTrailerLoad, playerDataManager->VehicleID);
    LoadVehicle(true);
}

void VehicleLoader::EnterDroneMode() {
    if (!playerDrone || !playerVehicle) return;
    droneMode = true;
    // The drone starts 3 m above the vehicle with the heading flattened, so it is level even when
    // the vehicle stands on a slope.
    playerDrone->node.SetWorldPose(
        {playerVehicle->Position() + kUp * kDroneLaunchHeight, LookRotation(Flat(playerVehicle->Forward()))});
    playerDrone->node.SetActive(true);
    PlayerVehicle::SetFlownDrone(playerDrone);
    if (playerTView) playerTView->SendDroneModeChanged(true);
    if (playerEngine) playerEngine->SetEnabled(false);
    droneFlown(playerDrone.Get());
}

// Also runs while a vehicle is being replaced. The drone is only switched off, so it can be flown
// again.
void VehicleLoader::ExitDroneMode() {
    droneMode = false;
    PlayerVehicle::SetFlownDrone(nullptr);
    if (playerTView) playerTView->SendDroneModeChanged(false);
    if (playerDrone) playerDrone->node.SetActive(false);
    if (playerEngine) playerEngine->SetEnabled(true);
    droneFlown(nullptr);
}

/// Players take sides in the order in which they joined: blue when it has fewer, else red. Each game counts only those
/// who came before it, each as its choice stands or, while it has not made one (it may still be loading), as its turn
/// will make it. So every game comes to the same sides, however slowly the others load.
void VehicleLoader::SetupTeam() {
    if (GameState::GameType == GameType::CaptureTheFlag) {
        size_t blue = 0;
        size_t red = 0;
        for (const RoomPlayer* player : Rooms::Players()) {
            if (player->local) break;
            const Team chosen = player->GetTeam();
            // Suppose the three players before this one are blue, undecided and undecided. The
            // count goes from 1 blue to 1 red, since a tie gives red, then to 2 red on the next
            // tie. This player then joins blue.
            ++((chosen == Team::None ? blue < red : chosen == Team::Blue) ? blue : red);
        }
        Log::Info("Blue players: {}", blue);
        Log::Info("Red players: {}", red);
        Log::Info("Setting team to {}", blue < red ? "blue" : "red");
        Rooms::SetTeam(blue < red ? Team::Blue : Team::Red);
    }
    // Stays false while nobody is seen on either side, and OnFrame then tries again.
    teamSetupComplete = !Rooms::PlayersOf(Team::Blue).empty() || !Rooms::PlayersOf(Team::Red).empty();
}
