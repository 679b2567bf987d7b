/*
 * Runs timed races along a map's routes. Outside a race, each frame looks for a route whose start
 * the vehicle is at; a new one opens its lobby and requests its record, from which the medal times
 * and the pay are shown. StartRace puts the vehicle at the start, CheckNextCheckpoint moves the
 * index on, and Finish judges the time against the record, pays and submits it. CancelRace lets go
 * of the route as well as the run.
 */
#include "game/editor/player_route_racing_manager.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "game/editor/level_editor_tools.h"
#include "game/editor/player_route.h"
#include "game/foundation/game_state.h"
#include "game/hud/car_ui_control.h"
#include "game/maps/level_web_handler.h"
#include "game/vehicle/placing.h"
#include "game/vehicle/player_vehicle.h"

namespace {

struct Terms {
    const char* name;
    float slack;  ///< The share of the record by which a time may be slower.
    float money, golds, xp;
};

// Rows stand in the order of PlayerRouteAward::Level, which is used as the index. Within a row
// gold comes before experience, as in Terms.
constexpr std::array<Terms, 4> kTerms{{
    {"Completion", kInfinity, PlayerRoute::completionMoney, PlayerRoute::completionGolds, PlayerRoute::completionXP},
    {"Bronze", 1, PlayerRoute::bronzeMoney, PlayerRoute::bronzeGolds, PlayerRoute::bronzeXP},
    {"Silver", 0.4f, PlayerRoute::silverMoney, PlayerRoute::silverGolds, PlayerRoute::silverXP},
    {"Gold", 0.2f, PlayerRoute::goldMoney, PlayerRoute::goldGolds, PlayerRoute::goldXP},
}};
constexpr float kFullPayLength = 2000;  // m

}  // namespace

// With a record of 60 s, Gold takes less than 72 s, Silver less than 84 s and Bronze less than 120
// s.
float PlayerRouteAward::TimeFor(Level medal, float record) {
    return record + kTerms.at(medal).slack * record;
}

// Tries the strictest medal first. The limit itself is too slow: against a record of 60 s, 72 s
// earns Silver.
PlayerRouteAward::Level PlayerRouteAward::LevelFor(float time, float record) {
    for (const Level medal : {Gold, Silver, Bronze}) {
        if (record == 0 || time < TimeFor(medal, record)) return medal;
    }
    return Completion;
}

// Half the full length halves money and gold but not experience: Completion over 1000 m pays 375
// money, 2 gold (2.5 cut down) and 10 experience. A length of 0 pays in full.
PlayerRouteAward PlayerRouteAward::At(Level level, float routeLength) {
    const Terms& terms = kTerms.at(level);
    const float scale = routeLength > 0 ? std::min(routeLength / kFullPayLength, 1.0f) : 1;
    return {terms.name, RoundToInt(scale * terms.money), int(scale * terms.golds), int(terms.xp)};
}

LevelWebHandler& PlayerRouteRacingManager::webHandler() {
    return node.GetOrAdd<LevelWebHandler>();
}

void PlayerRouteRacingManager::Initialize() {
    routes.clear();
    for (PlayerRoute* route : LevelEditorTools::RoutesParent().GetAllInChildren<PlayerRoute>()) {
        if (route->checkpoints.size() >= 2) routes.emplace_back(route);
    }
}

void PlayerRouteRacingManager::OnFrame() {
    if (!InRace) return SetCurrentRoute(RouteAtVehicle());
    if (!PlayerVehicle::Root()) return;
    CheckNextCheckpoint();
    TickClock();
    missWatch_.Follow(RaceTimerEnabled ? currentRoute->checkpoints.at(currentCheckpointID).Get() : nullptr);
}

void PlayerRouteRacingManager::OnDisable() {
    CancelRace();
    // Needed as well, because CancelRace does nothing outside a race, when a lobby may still be
    // open.
    SetCurrentRoute(nullptr);
}

PlayerRoute* PlayerRouteRacingManager::RouteAtVehicle() const {
    constexpr float kKeptFor = 2;  // Times the radius: a vehicle that rolls on out of it keeps the lobby a while.
    if (PlayerVehicle::FlyingDrone()) return nullptr;
    // The current route is tested first and with the wider radius: by default it opens within 15 m
    // and is kept up to 30 m, even if another start is nearer by then.
    if (currentRoute && currentRoute->checkpoints.size() >= 2 &&
        Race::VehicleWithin(kKeptFor * routeDetectionRadius, *currentRoute->checkpoints[0]))
        return currentRoute.Get();
    for (PlayerRoute* route : routes) {
        // In the editor a route may have been cut short or removed since the last test drive.
        if (route && route->checkpoints.size() >= 2 &&
            Race::VehicleWithin(routeDetectionRadius, *route->checkpoints[0]))
            return route;
    }
    return nullptr;
}

void PlayerRouteRacingManager::SetCurrentRoute(PlayerRoute* route) {
    if (currentRoute == route) return;
    currentRoute = route;
    // The reply handler writes to whatever currentRoute is, so the request for the former route
    // must be stopped before another begins.
    recordRequest_.Stop();
    CarUIControl* hud = CarUIControl::Instance;
    if (hud) hud->HidePlayerRouteInfo();
    if (!route) return;
    if (hud) hud->DisplayPlayerRouteInfo(route->routeName);
    recordRequest_ =
        webHandler().DownloadRouteRecord(route->routeID, [this](const std::string& reply) { OnRecordLoaded(reply); });
}

void PlayerRouteRacingManager::OnRecordLoaded(const std::string& reply) {
    Log::Info("Route record loaded:{}", reply);
    if (!currentRoute) return;
    const std::vector<std::string> lines = text::Split(reply, '\n');
    // The reply holds the keeper on its first line and the time on its second. A missing,
    // unreadable or negative time becomes 0, meaning no record, and lines[0] is then not read.
    const float record = std::max(lines.size() > 1 ? text::ParseFloat(lines[1]).value_or(0) : 0, 0.0f);
    currentRoute->routeRecord = record;
    currentRoute->routeRecordKeeper = record > 0 ? lines[0] : GameState::playerName();

    using enum PlayerRouteAward::Level;
    const auto time = [&](auto medal) { return PlayerRouteAward::TimeFor(medal, record); };
    const auto money = [&](auto level) {
        return float(PlayerRouteAward::At(level, currentRoute->RouteLength()).money);
    };
    if (CarUIControl* hud = CarUIControl::Instance)
        hud->DisplayPlayerRouteValues(time(Bronze), time(Silver), time(Gold), money(Completion), money(Bronze),
                                      money(Silver), money(Gold), record);
}

void PlayerRouteRacingManager::StartRace() {
    if (!currentRoute || !PlayerVehicle::Root()) return;
    currentCheckpointID = 1;
    currentRoute->BakeRoute();
    // BakeRoute hides the markers along with the line and the tap targets, so they are switched on
    // again after it.
    currentRoute->ToggleCheckpoints(true);
    const Vec3 start = currentRoute->checkpoints.at(0)->Position();
    Node& next = *currentRoute->checkpoints.at(1);
    Race::PlaceVehicle({start, LookRotation(next.Position() - start)});
    Utility::AlignVehicleByGround(*PlayerVehicle::Root(), false);
    BeginRun(&next);
}

std::optional<WayBack> PlayerRouteRacingManager::BackFromHere() const {
    if (!Running() || !currentRoute) return std::nullopt;
    // In a run the index is at least 1, as StartRace sets it. At index 3 the way back leads to
    // checkpoint 2, facing 3.
    const Vec3 passed = currentRoute->checkpoints.at(currentCheckpointID - 1)->Position();
    const Vec3 next = currentRoute->checkpoints.at(currentCheckpointID)->Position();
    return WayBack{{passed, LookRotation(Flat(next - passed))},
                   currentCheckpointID > 1 ? "Back to the last checkpoint" : "Back to the start"};
}

void PlayerRouteRacingManager::CheckNextCheckpoint() {
    const std::vector<Ref<Node>>& checkpoints = currentRoute->checkpoints;
    if (!Race::VehicleWithin(checkpointDetectionRadius, *checkpoints.at(currentCheckpointID))) return;
    if (currentCheckpointID + 1 < std::ssize(checkpoints)) {
        // The index moves on before the announcement, which therefore gets the new target. With
        // three checkpoints it goes from 1 to 2, and reaching 2 finishes the race.
        Race::Announce("Checkpoint", checkpoints[++currentCheckpointID]);
    } else if (RaceTimerEnabled) {
        Finish();
    }
}

void PlayerRouteRacingManager::Finish() {
    StopRun();
    PlayerRoute& route = *currentRoute;
    route.ToggleCheckpoints(false);

    const auto award =
        PlayerRouteAward::At(PlayerRouteAward::LevelFor(RaceTime, route.routeRecord), route.RouteLength());
    // The record is still the old one here, as it was for the award. An equal time doesn't replace
    // it.
    const bool newRecord = route.routeRecord == 0 || RaceTime < route.routeRecord;
    CarUIControl& hud = *CarUIControl::Instance;
    hud.CurrentCheckpoint = nullptr;
    hud.ShowPlayerRouteFinish(RaceTime, newRecord ? RaceTime : route.routeRecord,
                              newRecord ? GameState::playerName() : route.routeRecordKeeper, award.name,
                              float(award.xp), float(award.golds), float(award.money));
    Race::Pay(award.money, award.golds, award.xp);
    webHandler().SubmitRouteTime(route.routeID, GameState::playerName(), RaceTime);
}

void PlayerRouteRacingManager::CancelRace() {
    if (!InRace) return;
    EndRun();
    if (currentRoute) currentRoute->ToggleCheckpoints(false);
    SetCurrentRoute(nullptr);  // If the vehicle is at the start still, the lobby opens again with a fresh record.
}
