// A trail race from the first player's arrival to the last gate.
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "game/activities/racing_manager.h"
#include "game/activities/route.h"
#include "game/activities/trail_race/light_tree.h"
#include "game/activities/trail_race/trail_race_manager.h"
#include "game/foundation/game_state.h"
#include "game/foundation/trails.h"
#include "game/garage/vehicle_loader.h"
#include "game/hud/car_ui_control.h"
#include "game/multiplayer/multiplayer_manager.h"
#include "game/multiplayer/transform_view.h"
#include "game/vehicle/car_controller.h"

using enum TrailRaceManager::TrailRaceState;

namespace {

constexpr float kStartDrop = 2;  // m
// m: as far as a route's finish reaches, so that a finish passed just beside a tower still counts.
constexpr float kFinishDistance = 10;

// The list includes the player, so one entry still means alone.
bool Alone() {
    return Rooms::Players().size() < 2;
}

/// The map's own spawn points are far from the race, or a short cut in it.
void RespawnAt(const Node& place) {
    VehicleLoader::Instance->SpawnPoints = {place.WorldPose()};
}

}  // namespace

// Null in other kinds of game, where OnCreate disables the manager. The handlers are subscribed
// all the same, so each one checks this before it acts.
TrailRaceManager* TrailRaceManager::Running() {
    return Instance && Instance->Enabled() ? Instance.Get() : nullptr;
}

void TrailRaceManager::OnCreate() {
    Instance = this;
    CustomVP::CarController::playerEnteredTrigger.Add(*this, [this](const Collider& other) {
        const auto* gate = other.node.Get<Checkpoint>();
        if (gate && Running() == this) CollidedWithCheckpoint(*gate);
    });
    VehicleLoader::vehicleLoaded.Add(*this, [this] {
        if (Running() != this) return;
        // First the vehicle goes to its start, then the opponent is told, so that the ready window
        // can't open for a race that isn't set up here.
        InitializeRace();
        ImTotallyLoaded();
    });
    // Set down at the last gate passed, the vehicle has not driven past the gate that is due.
    CustomVP::CarController::respawning.Add(*this, [this](CustomVP::CarController&) { missWatch_ = {}; });
    Rooms::On().playerLeft.Add(*this, [this](const RoomPlayer&) {
        if (Running() == this) OnOtherPlayerDisconnected();
    });
    // The server may have run inside the opponent's game, in which case this is how the opponent's leaving looks.
    if (MultiplayerManager::Instance) {
        MultiplayerManager::Instance->droppedOut.Add(*this, [this](const std::string&) {
            if (Running() == this) ReturnStake();
        });
    }
    HearOpponent();
    if (GameState::GameType != GameType::TrailRace) SetEnabled(false);
}

void TrailRaceManager::HearOpponent() {
    using View = VantorTransformView;
    View::otherPlayerTotallyLoaded.Add(*this, [this](const std::string& name) {
        if (Running() == this) OnOtherPlayerTotallyLoaded(name);
    });
    View::otherPlayerReady.Add(*this, [this] {
        if (Running() == this) OnOtherPlayerReady();
    });
    View::opponentFinished.Add(*this, [this](float time) {
        if (Running() == this) OnOtherPlayerFinished(time);
    });
    View::restartOffered.Add(*this, [this] {
        if (Running() == this) OnRestartOfferingReceived();
    });
    View::restartAccepted.Add(*this, [this] {
        if (Running() == this) OnRestartAccepted();
    });
}

void TrailRaceManager::OnFrame() {
    if (trailRaceState == WaitingForOtherPlayer) {
        CarUIControl::Instance->ShowNotification("Waiting for other player...", false);
        // `OtherPlayerTotallyLoaded` is not part of the heat and outlives a restart. With the same
        // opponent, the wait therefore lasts only until the next frame.
        if (OtherPlayerTotallyLoaded) SetTrailRaceState(WaitingForReadiness);
    }
    ReadButtons();
    const bool gateDue = heat.RaceStarted && !AllCheckpointsPassed;
    missWatch_.Follow(gateDue ? currentRoute->Target(CurrentCheckpoint) : nullptr);
    if (!heat.RaceStarted) return;
    // Added before the test for the finish, so the frame that reaches it counts towards the time.
    heat.raceTimer += Time::Delta();
    CarUIControl::Instance->UpdateTimer(heat.raceTimer);
    if (ReachedFinish(*currentRoute, kFinishDistance)) Finish();
}

void TrailRaceManager::InitializeRace() {
    CarUIControl& hud = *CarUIControl::Instance;
    // The route is looked up once and kept for restarts. After a failure it is still null, and the
    // next call tries again.
    if (!currentRoute && !FindRoute()) return hud.ShowMessage("That trail is not on this map.");
    // Both routines write to the heat, so they have to stop before it is replaced, or an old
    // countdown would start the new race.
    countdown_.Stop();
    Timer.Stop();
    // The stake goes with it, so a refund or a payout has to come before this.
    heat = {};
    ResetGates();

    Watch(nullptr);
    hud.CurrentCheckpoint = nullptr;
    hud.UpdateTimer(0);
    hud.HideShoTrailRaceFinishWindow(false);
    hud.HideShowOtherPlayerDisconnectedWindow(false);
    hud.ToggleReadyToRaceWindow(false);

    Rooms::SetOpen(Alone());
    // Decides `IAmHost`, on which Lane depends, so it has to come before any lamp is set.
    TakeStartPosition();
    Lane(false).ShutAllLights();
    SetTrailRaceState(WaitingForOtherPlayer);
}

bool TrailRaceManager::FindRoute() {
    const Trails::Trail* trail = Trails::GetByID(GameState::TrailID);
    if (!trail) return false;
    Log::Info("Looking for route: {}", trail->TrailName);
    for (Route* route : Scene::FindAll<Route>()) {
        if (!route->MultiplayerTrail || route->MultiplayerName != trail->TrailName) continue;
        currentRoute = route;
        return true;
    }
    return false;
}

void TrailRaceManager::TakeStartPosition() {
    // Unlike a count of the players, this cannot make both of them the guest when they arrive together.
    IAmHost = Alone() || Rooms::IsMaster();
    const Node& start = IAmHost ? *currentRoute->Player1StartPos : *currentRoute->Player2StartPos;
    Race::PlaceVehicle({start.Position() + kUp * kStartDrop, start.Rotation()});
    Race::SetVehicleActive(false);
    // Until the first gate is passed, a respawn leads back to the start. CollidedWithCheckpoint
    // moves it on from there.
    RespawnAt(start);
    currentRoute->HideShowCourse(true);
    if (RacingManager::Instance) RacingManager::Instance->HideShowEventMarks(false);
}

LightSet& TrailRaceManager::Lane(bool mine) const {
    LightTree& tree = *currentRoute->lightTree;
    // The host has the first lane and the guest the second. Seen by the guest, the opponent's lane
    // gives false == false, and so the first.
    return mine == IAmHost ? tree.Player1Lights : tree.Player2Lights;
}

// Sets the state and does what belongs to entering it. Entering Countdown takes money and starts a
// routine, so it must happen once a heat.
void TrailRaceManager::SetTrailRaceState(TrailRaceState state) {
    trailRaceState = state;
    CarUIControl& hud = *CarUIControl::Instance;
    switch (state) {
        case Connected: break;
        case WaitingForOtherPlayer:
            Lane(true).SetLightState(LightState::PreStage);
            ShowControls(false);
            // After ShowControls(false) has hidden everything, the extras alone come back while
            // waiting.
            hud.ToggleCarExtras(true);
            break;
        case WaitingForReadiness: hud.ToggleReadyToRaceWindow(true); break;
        case Countdown:
            // Taken only now that both are ready, so whoever leaves earlier has paid nothing.
            TakeStake();
            ShowControls(true);
            hud.CurrentCheckpoint = currentRoute->Target(0);
            countdown_ = Start(CountDownToStart());
            break;
        case Racing:
            heat.RaceStarted = true;
            // If the opponent left during the countdown and the window about it is still open, the
            // vehicle stays held until ContinueRaceAlone.
            Race::SetVehicleActive(!hud.OtherPlayerDisconnectedWindow->ActiveSelf());
            hud.ShowNotification("GO!!!", false);
            break;
    }
}

void TrailRaceManager::ImTotallyLoaded() {
    if (const auto* view = VantorTransformView::Mine()) view->ImTotallyLoaded();
}

void TrailRaceManager::OnOtherPlayerTotallyLoaded(const std::string& name) {
    // Later messages from the same opponent change nothing, until a disconnection resets the flag.
    if (std::exchange(OtherPlayerTotallyLoaded, true)) return;
    Log::Info("Other player loaded");
    Rooms::SetOpen(false);
    OpponentName = name;
    // The message may come before this side has found its route, and without one there are no
    // lamps to set.
    if (currentRoute) Lane(false).SetLightState(LightState::PreStage);
}

void TrailRaceManager::PlayerIsReady() {
    // The button is read in every state, and a second press must not send the message again.
    if (trailRaceState != WaitingForReadiness || heat.ImReady) return;
    // The lobby has seen to the first stake, but not to that of a restart.
    if (GameState::TrailRaceBet > 0 && GameState::LoadStatsData().Money < GameState::TrailRaceBet)
        return CarUIControl::Instance->ShowNotification("Not enough money!", false);
    Log::Info("PlayerIsReady");
    heat.ImReady = true;
    if (const auto* view = VantorTransformView::Mine()) view->ImReadyToRace();
    Lane(true).SetLightState(LightState::Stage);
    CarUIControl::Instance->ToggleReadyToRaceWindow(false);
    CheckReadiness();
}

void TrailRaceManager::OnOtherPlayerReady() {
    // Also accepted while still waiting for the other player, as the message can arrive before
    // OnFrame has moved this side on. The flag then holds until the player is ready too.
    if (trailRaceState != WaitingForOtherPlayer && trailRaceState != WaitingForReadiness) return;
    Log::Info("OnOtherPlayerReady");
    heat.OtherPlayerReady = true;
    Lane(false).SetLightState(LightState::Stage);
    CheckReadiness();
}

void TrailRaceManager::CheckReadiness() {
    Log::Info("CheckReadiness");
    // Called from both sides' readiness, so whichever comes second starts the countdown.
    if (heat.ImReady && heat.OtherPlayerReady) SetTrailRaceState(Countdown);
}

void TrailRaceManager::TakeStake() {
    // Keeps what was really taken, so that refund and payout don't depend on a later value of the
    // bet. A negative bet counts as none.
    heat.stake = std::max(GameState::TrailRaceBet, 0);
    if (heat.stake > 0) GameState::AddCurrency(-heat.stake, Currency::Money);
}

Routine TrailRaceManager::CountDownToStart() {
    const auto light = [this](LightState state) {
        for (const bool mine : {true, false}) Lane(mine).SetLightState(state);
    };
    // Refers to `light`, and both are locals of the routine, so they live on while CountDown is
    // awaited.
    const std::function<void(int)> show = [&light](int left) {
        using enum LightState;
        // The array is in rising order: 3 left takes index 2, Countdown3, and 1 left takes index
        // 0. Any other number makes at() throw.
        light(std::array{Countdown1, Countdown2, Countdown3}.at(left - 1));
        CarUIControl::Instance->ShowNotification(std::to_string(left), false);
    };
    co_await Race::CountDown(show);
    light(LightState::Start);
    SetTrailRaceState(Racing);
}

void TrailRaceManager::CollidedWithCheckpoint(const Checkpoint& gate) {
    // Before the start no gate counts. Only a gate that PassGate accepts becomes the new respawn
    // point, so touching another one doesn't move it.
    if (heat.RaceStarted && PassGate(gate, *currentRoute)) RespawnAt(gate.node);
}
