// A route's goal, and its best times here and on the leaderboard. That keeps the largest value, so it holds -time.
#include "engine/core/calendar.h"
#include "engine/core/log.h"
#include "game/activities/route.h"
#include "game/activities/saved_keys.h"
#include "game/foundation/data_store.h"
#include "game/hud/car_ui_control.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/player_vehicle.h"
#include "platform/online/online_service.h"

namespace {

using OnlineService::Error;

constexpr int kEntriesFetched = 10;

// Declared ahead because the two functions call each other.
void SendTime(const std::string& statistic, int time, bool fromError);

// Takes copies of the name and the time, as the answer may come after the caller has returned.
void CreateStatisticAndResend(const std::string& statistic, int time) {
    Log::Info("Creating statistic.");
    const auto created = [statistic, time] {
        Log::Info("Created Statistic, submitting again.");
        // The true marks this as the second attempt. If the statistic is still not found,
        // SendTime() logs that and stops, instead of creating it again and again.
        SendTime(statistic, time, true);
    };
    const auto failed = [](const Error& error) { Log::Warning("Could not create statistic: {}", error.report); };
    OnlineService::CreateStatistic(statistic, {created, failed});
}

/// It has no owner, so a time gets through even when the player leaves the map at once.
void SendTime(const std::string& statistic, int time, bool fromError) {
    const auto failed = [=](const Error& error) {
        if (error.code != Error::kStatisticNotFound || fromError) return Log::Warning("Error: {}", error.report);
        Log::Info("Statistic not found!");
        CreateStatisticAndResend(statistic, time);
    };
    // Negated so that the quicker run wins: 6000 is sent as -6000, which is larger than -6500.
    OnlineService::UpdateStatistic(statistic, -time, {[] { Log::Info("Time submitted"); }, failed});
}

// An empty board makes the player eligible as trailblazer. A best value of 0 or more is no negated
// time, so it changes neither the record nor the stored keys.
void GotLeaderboard(Route& route, const std::string& key, const OnlineService::Leaderboard& entries) {
    if (entries.empty()) route.TrailblazerEligible = true;
    if (entries.empty() || entries.front().value >= 0) return;
    const OnlineService::LeaderboardEntry& best = entries.front();
    // Widened before the minus, because the lowest int has no positive counterpart of its own
    // size.
    route.RouteRecord = -int64_t{best.value};
    Log::Info("Record holder: {} ({})", best.displayName, best.playerId);
    DataStore::SetLong(key, route.RouteRecord);
    DataStore::SetLong(key + ActivityKeys::kRouteRefreshed, Calendar::LocalTicks().count());
    DataStore::SetString(key + ActivityKeys::kRouteRecordKeeper, best.displayName);
}

void FillLobby() {
    if (CarUIControl::Instance) CarUIControl::Instance->DisplayEventInfo();
}

}  // namespace

// Needs Manager, which RouteManager::OnStart() sets. Without a car the first vehicle kind is used.
// The key changes with the player's vehicle, so code that waits for an answer must hold on to the
// key it asked with.
std::string Route::StatisticKey() const {
    const CustomVP::CarController* car = PlayerVehicle::Car();
    return Manager->mapName + RouteName +
           ActivityKeys::kRouteVehicleKinds.at(car ? static_cast<size_t>(car->Kind()) : 0);
}

// A goal of the route's own is returned as it stands. The record given here shapes the default
// goal alone.
RouteGoal Route::GoalFor(CustomVP::VehicleType type, int64_t record) const {
    const auto own = std::ranges::find(RouteGoals, type, &RouteGoal::VehicleType);
    return own != RouteGoals.end() ? *own : RouteGoal::Default(record, this, type);
}

RoutePayment Route::GetRoutePayment(CustomVP::VehicleType type, int completionTime, int winchCount,
                                    int flipCount) const {
    return GoalFor(type, RouteRecord).GetPayment(completionTime, winchCount, flipCount);
}

void Route::SubmitTime(int time) {
    const std::string key = StatisticKey();
    const int best = DataStore::GetInt(key + ActivityKeys::kRouteBest);
    Log::Info("This time: {}", time);
    Log::Info("Stored time: {}", best);
    // 0 stands for no stored time. With 6500 stored, 6800 ends here, while another 6500 is stored
    // and sent again.
    if (best != 0 && best < time) return;
    // Stored before the login check, so a best time is kept on this machine even when the player
    // is offline.
    DataStore::SetInt(key + ActivityKeys::kRouteBest, time);
    Log::Info("Submitting time");
    if (!OnlineService::LoggedIn()) return;
    Log::Info("Client was logged in");
    SendTime(key, time, false);
}

void Route::RefreshRecord() {
    const std::string key = StatisticKey();
    // The new key is remembered in the same step, and the answer below is compared with it.
    if (std::exchange(recordKey_, key) != key) {  // The player has changed to another kind of vehicle.
        RouteRecord = 0;
        TrailblazerEligible = false;
    }
    // There will be no answer to wait for, so the lobby is filled with what is known already.
    if (!OnlineService::LoggedIn()) return FillLobby();

    // A fetch stamps a key that has the vehicle's kind in it, and not this one. The lobby relies on that: only an
    // answer fills it.
    const Calendar::Ticks refreshed{DataStore::GetLong(Manager->mapName + RouteName + ActivityKeys::kRouteRefreshed)};
    if (refreshed >= Calendar::LocalTicks() - std::chrono::minutes(Manager->RefreshInterval)) {
        TrailblazerEligible = false;
        return;
    }

    Log::Info("Need to refresh route record!");
    Log::Info("Getting Leaderboard: {}", key);
    const auto answered = [this, key](const OnlineService::Leaderboard& entries) {
        // The player may have changed vehicles while the request was under way. An answer for the
        // former key must not become the record of the new one, but the lobby is filled all the
        // same.
        if (key == recordKey_) GotLeaderboard(*this, key, entries);
        FillLobby();
    };
    const auto failed = [answered](const Error& error) {
        // A statistic that does not exist yet means that nobody has set a time, so it is handled
        // like an empty leaderboard and makes the player eligible as trailblazer.
        if (error.code == Error::kStatisticNotFound) return answered({});
        Log::Warning("Error: {}", error.report);
        FillLobby();
    };
    // The route is passed along because the callbacks use it, unlike those of SendTime(), which
    // hold copies.
    OnlineService::GetLeaderboard(key, 0, kEntriesFetched, {answered, failed, this});
}

// Reads the name that GotLeaderboard() stored under the key of the player's present kind of
// vehicle.
std::optional<std::string> Route::GetRecordKeeper() const {
    return DataStore::GetString(StatisticKey() + ActivityKeys::kRouteRecordKeeper);
}
