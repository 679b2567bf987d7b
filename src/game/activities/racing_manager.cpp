/*
 * Offers the nearest route in the lobby while the player drives about, then runs the race on it.
 * OnFrame either searches for a route or follows the run, never both, so ActiveRoute stays fixed
 * from StartRace until the run ends. Gates arrive as trigger signals and advance the progress,
 * CheckFinish turns a full round into a new lap or the finish, and Finish works out the payment.
 * CancelRace closes a run from any stage, and Continue ends in it too.
 */
#include "game/activities/racing_manager.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "game/activities/route.h"
#include "game/activities/stash/stash_manager.h"
#include "game/activities/trail_race/trail_race_manager.h"
#include "game/foundation/game_state.h"
#include "game/hud/car_ui_control.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/player_vehicle.h"

namespace {

constexpr int kFramesBetweenSearches = 10;
constexpr float kStartDrop = 2;  // Metres above the first waypoint.

// A time strictly under RouteRecord names the player; an equal one leaves the stored keeper.
std::string RecordKeeper(const Route& route, int finishTime) {
    if (finishTime < route.RouteRecord) return GameState::playerName();
    const std::optional<std::string> stored = route.GetRecordKeeper();
    return stored == "" ? "Undefined" : stored.value_or("");
}

}  // namespace

// "Route12" gives 12, and a name that leaves no number gives 0.
int TrailNumber(const std::string& routeName) {
    return text::ParseInt(text::Replace(routeName, "Route", "")).value_or(0);
}

/// A gate outside a trail race is this race's, and a vehicle set down elsewhere has left the route.
void RacingManager::OnCreate() {
    using CustomVP::CarController;
    Instance = this;
    CarController::playerEnteredTrigger.Add(*this, [this](const Collider& other) {
        const auto* gate = other.node.Get<Checkpoint>();
        // Events reach every manager still subscribed, so one that is no longer the Instance
        // ignores them.
        if (gate && Instance == this && !TrailRaceManager::Running()) CollidedWithCheckpoint(*gate);
    });
    CarController::respawning.Add(*this, [this](CarController& car) {
        if (Instance != this || !InRace) return;
        CancelRace();
        car.notified("Respawned, so the route is over");
    });
}

void RacingManager::OnStart() {
    CheckpointSound = Instantiate("Sounds/Checkpoint", &node).Require<AudioSource>();
}

void RacingManager::RegisterRoute(Route& route) {
    AllRoutes.emplace_back(route);
    // The course stays hidden until a race shows it.
    route.HideShowCourse(false);
}

void RacingManager::HideShowEventMarks(bool Show) {
    for (Route* route : AllRoutes) route->HideShowEventMark(Show);
}

void RacingManager::OnFrame() {
    if (!PlayerVehicle::Car()) return;
    if (InRace) {
        // Before the clock ticks: on the finishing frame StopRun has already switched the timer
        // off, so that frame adds nothing to the time.
        CheckFinish();
        TickClock();
        // No gate is due during the countdown, after the last gate or after the finish. Passing
        // null then also clears the watch for the next lap.
        const bool gateDue = RaceTimerEnabled && !AllCheckpointsPassed;
        missWatch_.Follow(gateDue ? ActiveRoute->Target(CurrentCheckpoint) : nullptr);
    } else if (Time::FrameCount() % kFramesBetweenSearches == 0 && GameState::GameType != GameType::TrailRace) {
        const bool huntingLockbox = StashManager::Instance && StashManager::Instance->LockboxActive();
        // A lockbox hunt or a drone in flight closes the lobby.
        SetLobby(huntingLockbox || PlayerVehicle::FlyingDrone() ? nullptr : NearestRoute());
    }
}

// The reach shrinks to each nearer route found: from 50, a route at 30 is taken, then one at 20
// replaces it, and one at 25 is passed over. It needs a player's vehicle, which OnFrame has
// checked.
Route* RacingManager::NearestRoute() const {
    Route* nearest = nullptr;
    float reach = EventsDetectionDistance;
    for (Route* route : AllRoutes) {
        const float distance = Distance(route->node.Position(), PlayerVehicle::Root()->Position());
        if (distance >= reach) continue;
        nearest = route;
        reach = distance;
    }
    // A vehicle that rolls on out of the ring keeps the lobby, and its Start, for a while.
    if (!nearest && ActiveRoute && Race::VehicleWithin(LobbyKeptDistance, ActiveRoute->node)) return ActiveRoute;
    return nearest;
}

// With gate 3 due, the vehicle goes to gate 2 and faces gate 3. With no next target it faces the
// way the passed gate does. A new lap resets the count, so until its first gate the way back is
// the start.
std::optional<WayBack> RacingManager::BackFromHere() const {
    if (!Running() || !ActiveRoute) return std::nullopt;
    if (CurrentCheckpoint == 0) {
        const Vec3 start = ActiveRoute->Waypoint(0).Position();
        return WayBack{{start, LookRotation(Flat(ActiveRoute->Waypoint(1).Position() - start))}, "Back to the start"};
    }
    const Node& passed = *ActiveRoute->SpawnedCheckpoints.at(CurrentCheckpoint - 1);
    const Node* next = ActiveRoute->Target(CurrentCheckpoint);
    const Vec3 ahead = next ? Flat(next->Position() - passed.Position()) : Flat(passed.Forward());
    return WayBack{{passed.Position(), LookRotation(ahead)}, "Back to the last checkpoint"};
}

void RacingManager::SetLobby(Route* route) {
    AnyEventIsNear = route && ActiveRoute != route;
    // The search repeats every few frames, and without this the lobby would be shown and the
    // record refreshed each time.
    if (ActiveRoute == route) return;
    ActiveRoute = route;
    if (!route) {
        Log::Info("Close routes: 0");
        Log::Info("HH");
        return CarUIControl::Instance->HideEventLobby();
    }
    CarUIControl::Instance->ShowEventLobby(*route);
    route->RefreshRecord();
}

void RacingManager::StartRace() {
    // Start reaches every race in the scene, so having no route is normal. Two waypoints are
    // needed to face the vehicle along the course, and one gate for the first target.
    if (!ActiveRoute || ActiveRoute->Waypoints.size() < 2 || ActiveRoute->SpawnedCheckpoints.empty()) return;
    WinchUsedTimes = FlippedOverCount = 0;
    const Vec3 start = ActiveRoute->Waypoint(0).Position() + kUp * kStartDrop;
    Race::PlaceVehicle({start, LookRotation(ActiveRoute->Waypoint(1).Position() - start)});
    ActiveRoute->HideShowStartAndFinish(true);
    HideShowEventMarks(false);
    BeginRun(ActiveRoute->Target(0));
    // After BeginRun, which puts up the race panel that the lap text belongs to.
    BeginLap(1);
    CarUIControl::Instance->UpdateWinchUsedText(WinchUsedTimes);
}

void RacingManager::BeginLap(int lap) {
    CurrentLap = lap;
    ResetGates();
    ActiveRoute->ShowCheckpoint(0);
    CarUIControl::Instance->UpdateLapText(CurrentLap, ActiveRoute->LapsNumber);
}

void RacingManager::CollidedWithCheckpoint(const Checkpoint& gate) {
    if (!ActiveRoute) return;
    if (PassGate(gate, *ActiveRoute)) return CheckpointSound->Play();
    // Touching gate 4 while gate 2 is due brings the warning. A gate already passed has a lower ID
    // and stays silent, as do all of them during the countdown.
    if (RaceTimerEnabled && gate.ID > CurrentCheckpoint)
        Race::Warn("Missed a checkpoint: go back for it", ActiveRoute->Target(CurrentCheckpoint));
}

void RacingManager::CheckFinish() {
    if (!RaceTimerEnabled || !ReachedFinish(*ActiveRoute, CheckpointDetectionDistance)) return;
    CheckpointSound->Play();
    // With two laps, the first crossing begins lap 2 and the second finishes. BeginLap clears
    // AllCheckpointsPassed, so standing on the line cannot count as another lap.
    if (CurrentLap >= ActiveRoute->LapsNumber) return Finish();
    BeginLap(CurrentLap + 1);
    Race::Announce("New lap", ActiveRoute->Target(0));
}

void RacingManager::Finish() {
    StopRun();
    const CustomVP::VehicleType type = PlayerVehicle::Car()->Kind();
    // The run has stopped by now, but no time is submitted and nothing is paid.
    if (type == CustomVP::VehicleType::Any) return Log::Error("VEHICLE TYPE IS NOT SET FOR THE CURRENT VEHICLE!");

    Route& route = *ActiveRoute;
    // Rounded to a whole number once, so the submitted time, the payment and the finish window
    // agree.
    const int time = RoundToInt(RaceTime * kHundredths);
    route.SubmitTime(time);
    const RoutePayment payment = route.GetRoutePayment(type, time, WinchUsedTimes, FlippedOverCount);
    if (payment.Trailblazer) Log::Info("TRAILBLAZER BONUS! {}", payment.TrailblazerGoldBonus);
    Race::Pay(payment.Cash, payment.AllGold(), payment.XP);
    CarUIControl::Instance->HideShowFinishWindow(true, payment, time, route.RouteRecord, TrailNumber(route.RouteName),
                                                 RecordKeeper(route, time));
    OnRouteCompleteHandler(route, type, payment);
}

void RacingManager::CancelRace() {
    if (!InRace) return;
    // Clears InRace, so a second Cancel does nothing. ActiveRoute is kept, as the next line needs
    // it.
    EndRun();
    ActiveRoute->HideShowCourse(false);
    HideShowEventMarks(true);
}

void RacingManager::Continue() {
    // Marked before CancelRace, which clears the InRace tested here.
    if (InRace) ActiveRoute->Completed = true;
    CancelRace();
}
