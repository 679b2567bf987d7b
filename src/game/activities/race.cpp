/*
 * Holds the steps that races share: moving and holding the player's vehicle, tracking gates,
 * noticing a missed one, and timing a run. A run goes from BeginRun through the countdown, which
 * starts the clock, to StopRun at the finish and EndRun when the player leaves. InRace spans all
 * of that, while finished_ marks the part after the finish. The derived race calls TickClock and
 * feeds MissWatch each frame.
 */
#include "game/activities/race.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "game/activities/route.h"
#include "game/foundation/game_state.h"
#include "game/garage/vehicle_loader.h"
#include "game/hud/car_ui_control.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/placing.h"
#include "game/vehicle/player_vehicle.h"
#include "game/vehicle/trailer_controller.h"

namespace Race {

Routine CountDown(std::function<void(int)> show) {
    constexpr int kSeconds = 3;
    for (int left = kSeconds; left > 0; --left) {
        show(left);
        co_await Seconds(1);
    }
}

void Announce(const std::string& notice, Node* nextTarget) {
    CarUIControl::Instance->CurrentCheckpoint = nextTarget;
    CarUIControl::Instance->ShowNotification(notice, false);
}

void Warn(const std::string& notice, Node* nextTarget) {
    CarUIControl::Instance->CurrentCheckpoint = nextTarget;
    CarUIControl::Instance->ShowNotice(notice);
}

void SetVehicleActive(bool active) {
    if (CustomVP::CarController* car = PlayerVehicle::Car()) car->vehicleIsActive = active;
}

void PlaceVehicle(const Pose& pose) {
    const CustomVP::CarController* car = PlayerVehicle::Car();
    if (!car) return;
    car->m_Rigidbody->Stop();
    car->node.SetWorldPose(pose);
    // Attached after the move, so that the trailer is hitched to the vehicle's new place.
    if (car->myTrailer && car->myTrailer->connected) car->myTrailer->Attach();
}

void PutBack(const Pose& pose) {
    CustomVP::CarController* car = PlayerVehicle::Car();
    if (!car) return;
    car->m_Rigidbody->Stop();
    car->node.SetWorldPose(pose);
    const VehicleLoader* loader = VehicleLoader::Instance;
    // Aligning moves the vehicle again, so it comes before the trailer is attached.
    Utility::AlignVehicleByGround(car->node, loader && (loader->customMap || loader->levelEditor));
    if (car->myTrailer && car->myTrailer->connected) car->myTrailer->Attach();
}

bool VehicleWithin(float metres, const Node& place) {
    const Node* vehicle = PlayerVehicle::Root();
    return vehicle && Distance(vehicle->Position(), place.Position()) < metres;
}

void SaveVehicleData() {
    if (VehicleLoader::Instance) VehicleLoader::Instance->SaveVehicle();
}

void GetToGarage() {
    SaveVehicleData();
    Scene::Load("Menu");
}

void Pay(int money, int gold, int xp) {
    GameState::AddCurrency(money, Currency::Money);
    if (gold > 0) GameState::AddCurrency(gold, Currency::Gold);
    GameState::AddXP(xp);
}

}  // namespace Race

// Remembers the nearest approach to the gate that is due and warns when the vehicle has come close
// and then drawn away. With a nearest approach of 8 metres the warning comes at 20; one that never
// got within 25 gives none.
void MissWatch::Follow(Node* gate) {
    constexpr float kNear = 25;      // Metres from the gate, as is the next.
    constexpr float kDrivenOn = 12;  // Farther from it than at the nearest.
    // A change of gate starts the watch afresh. A null gate does so too, which is how a caller
    // resets it between runs.
    if (gate != gate_.Get()) {
        gate_ = gate;
        nearest_ = kInfinity;
        told_ = false;
    }
    const Node* vehicle = PlayerVehicle::Root();
    if (!gate || !vehicle || told_) return;
    // Measured on the flat, so a gate set above or below the vehicle is no farther away.
    const float distance = Distance(Flat(vehicle->Position() - gate->Position()), {});
    nearest_ = std::min(nearest_, distance);
    if (nearest_ > kNear || distance < nearest_ + kDrivenOn) return;
    told_ = true;
    Race::Warn("Missed the checkpoint: turn back for it", gate);
}

// The count moves before the route is asked for the next gate. With five gates, passing ID 4 makes
// CurrentCheckpoint 5 and sets AllCheckpointsPassed. A second touch of the same gate returns
// false, as its ID is no longer due.
bool GateProgress::PassGate(const Checkpoint& gate, Route& route) {
    if (gate.ID != CurrentCheckpoint) return false;
    AllCheckpointsPassed = ++CurrentCheckpoint >= std::ssize(route.SpawnedCheckpoints);
    route.ShowCheckpoint(CurrentCheckpoint);
    Race::Announce("Checkpoint", route.Target(CurrentCheckpoint));
    return true;
}

bool GateProgress::ReachedFinish(const Route& route, float metres) const {
    const Node* line = route.FinishLine();
    return AllCheckpointsPassed && line && Race::VehicleWithin(metres, *line);
}

void TimedRace::TellAll(void (TimedRace::*button)()) {
    for (TimedRace* race : Scene::FindAll<TimedRace>()) (race->*button)();
}

bool TimedRace::AnyRunning() {
    return std::ranges::any_of(Scene::FindAll<TimedRace>(), [](const TimedRace* race) { return race->InRace; });
}

// Stops at the first race that offers a way back; a race with no run on offers none.
std::optional<std::string> TimedRace::TakeWayBack() {
    for (TimedRace* race : Scene::FindAll<TimedRace>()) {
        const std::optional<WayBack> back = race->BackFromHere();
        if (!back) continue;
        Race::PutBack(back->pose);
        // Farther from the gate that is due than it was, the vehicle has not driven past it.
        race->missWatch_ = {};
        return back->notice;
    }
    return std::nullopt;
}

void TimedRace::BeginRun(Node* firstTarget) {
    // A wreck could not be driven round the course.
    if (CustomVP::CarController* car = PlayerVehicle::Car(); car && car->CarHealth == 0) car->RepairVehicle();
    InRace = true;
    finished_ = false;
    RaceTimerEnabled = false;
    RaceTime = 0;
    CarUIControl& hud = *CarUIControl::Instance;
    hud.HideEventLobby();
    hud.HideShowRaceUI(true, true);
    hud.UpdateTimer(0);
    hud.CurrentCheckpoint = firstTarget;
    // A second Start during the countdown would otherwise leave two of them running, and the older
    // would release the vehicle early.
    countdown_.Stop();
    countdown_ = Start(CountDownToStart());
}

// The clock and the vehicle are released together, so the countdown costs no race time.
Routine TimedRace::CountDownToStart() {
    CarUIControl::Instance->HideShowCountdown(true);
    Race::SetVehicleActive(false);
    co_await Race::CountDown([](int left) { CarUIControl::Instance->ShowCountdownText(left); });
    CarUIControl::Instance->HideShowCountdown(false);
    RaceTimerEnabled = true;
    Race::SetVehicleActive(true);
}

void TimedRace::TickClock() {
    if (RaceTimerEnabled) RaceTime += Time::Delta();
    CarUIControl::Instance->UpdateTimer(RaceTime);
}

// InRace stays true, so the finish window still belongs to the run, but Running turns false and
// Home no longer moves the vehicle.
void TimedRace::StopRun() {
    RaceTimerEnabled = false;
    finished_ = true;
    Race::SetVehicleActive(false);
}

void TimedRace::EndRun() {
    InRace = RaceTimerEnabled = false;
    // A countdown left running after a cancel would start the clock again.
    countdown_.Stop();
    // Comes before the HUD check, so the vehicle is released even when there is no HUD.
    Race::SetVehicleActive(true);
    CarUIControl* hud = CarUIControl::Instance;
    if (!hud) return;  // The scene is going.
    hud->CurrentCheckpoint = nullptr;
    hud->HideShowRaceUI(false, false);
    hud->HideShowCountdown(false);
    hud->HideRouteFinish();
    hud->HidePlayerRouteFinish();
}
