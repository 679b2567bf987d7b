// A route while the game runs: its gates, and what of it shows.
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/activities/racing_manager.h"
#include "game/activities/route.h"
#include "game/foundation/game_state.h"

namespace {

// Wider than the gate's towers by some three vehicles each side, as a career level's gates are: a gate stands just past
// a bend, and a driver on keys who comes out of it wide passes a tower by a few metres.
constexpr Vec3 kGateSize{24, 10, 1};

// An empty reference is passed over, so a caller can hand in a marker that was not placed or a
// search that found nothing.
void SetShown(const Route::Nodes& parts, bool shown) {
    for (Node* part : parts) {
        if (part) part->SetActive(shown);
    }
}

}  // namespace

// Has to run before the routes start. A route switched off here must not register with the
// RacingManager, and StatisticKey() reads the Manager that is set here.
void RouteManager::OnStart() {
    Instance = this;
    if (mapName.empty() || mapName == "SET_ME_TO_MAP_NAME")
        Log::Error("RouteManager needs to know the current map's name!");
    const GameType game = GameState::GameType;
    for (Route* route : node.GetAllInChildren<Route>()) {
        route->Manager = this;
        // Capture the flag has no use for routes at all, while trails for two stay on just for a
        // trail race.
        if (game == GameType::CaptureTheFlag || (route->MultiplayerTrail && game != GameType::TrailRace))
            route->node.SetActive(false);
    }
}

void Route::OnStart() {
    if (RacingManager::Instance) RacingManager::Instance->RegisterRoute(*this);
    if (!Circuit) LapsNumber = 1;
    // The list's order becomes the gate numbers that ShowCheckpoint() and Target() count by, from
    // 0.
    for (int i = 0; i < std::ssize(SpawnedCheckpoints); ++i) {
        SpawnedCheckpoints[i]->Add<Checkpoint>().ID = i;
        SpawnedCheckpoints[i]->Add<BoxCollider>().Set(kGateSize).SetTrigger();
    }
    if (GameState::GameType == GameType::TrailRace) SetShown({Scene::Find("RouteIndicator(Clone)")}, false);
}

void Route::HideShowAllCheckpoints(bool Show) {
    SetShown(SpawnedCheckpoints, Show);
    SetShown(SpawnedFences, Show);
    SetShown(SpawnedRopes, Show);
}

void Route::HideShowStartAndFinish(bool Show) {
    SetShown({SpawnedFinish, SpawnedStart}, Show);
}

void Route::HideShowEventMark(bool Show) {
    SetShown({SpawnedEventMark}, Show);
}

void Route::HideShowCourse(bool Show) {
    HideShowStartAndFinish(Show);
    HideShowAllCheckpoints(Show);
}

void Route::ShowCheckpoint(int ID) {
    // With gates 0 to 3 and ID 2, gates 2 and 3 show if AlwaysShowCheckpoints is set, and
    // otherwise gate 2 alone.
    for (int i = 0; i < std::ssize(SpawnedCheckpoints); ++i)
        SpawnedCheckpoints[i]->SetActive(AlwaysShowCheckpoints ? i >= ID : i == ID);
    SetShown(SpawnedFences, true);
    SetShown(SpawnedRopes, true);
}

Node* Route::Target(int gate) const {
    if (gate < std::ssize(SpawnedCheckpoints)) return SpawnedCheckpoints.at(gate);
    return FinishLine();
}

// With 4 waypoints, -1 gives the last and 4 the first again. A route without waypoints throws at
// the lookup, since the count of 1 merely keeps the division valid.
Node& Route::Waypoint(int index) const {
    const int count = std::max(static_cast<int>(Waypoints.size()), 1);
    return *Waypoints.at((index + count) % count);
}

// On a circuit the last leg runs from the last waypoint back to the first, so the closing stretch
// counts too.
float Route::Length() const {
    float length = 0;
    for (int leg = 0; leg < LegCount(); ++leg)
        length += Distance(Waypoint(leg).Position(), Waypoint(leg + 1).Position());
    return length;
}

// Walks the legs and takes each one's length off the distance. With legs of 30 m and 40 m, a
// distance of 50 leaves 20 on the second leg.
Vec3 Route::PointAt(float distance) const {
    for (int leg = 0; leg < LegCount(); ++leg) {
        const Vec3 from = Waypoint(leg).Position();
        const Vec3 to = Waypoint(leg + 1).Position();
        if (distance < Distance(from, to)) return MoveTowards(from, to, distance);
        distance -= Distance(from, to);
    }
    // At or past the full length this is the last waypoint, or the first one on a circuit.
    return Waypoint(LegCount()).Position();
}
