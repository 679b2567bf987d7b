/*
 * Works out what a finished route run pays. A default goal is built from the rates of the vehicle
 * type and a bonus for the record's length. The run's time plus its penalties is then held against
 * limits derived from the record, and the level reached raises cash, gold and XP. Without a record
 * there are no limits to meet: the run counts as gold if the leaderboard was found empty, and as a
 * plain completion otherwise.
 */
#include "game/activities/route_goal.h"

#include "game/activities/route.h"

namespace {

using enum AwardLevel;

/// What the length of a route, judged by its record, adds to the cash.
int LengthBonus(int64_t record, const Route* route) {
    // A record of 0 on a route that is not known to be open to a trailblazer means that the record
    // is unknown, and costs 500. An eligible route gets neither bonus nor cut.
    if (record == 0 && route && !route->TrailblazerEligible) return -500;
    if (record <= 0) return 0;
    // In hundredths of a second: below 30 s takes off 1000, below 75 s 500, up to 3 minutes
    // changes nothing, up to 4 minutes adds 500, and longer adds 1000.
    return record < 3000 ? -1000 : record < 7500 ? -500 : record <= 18000 ? 0 : record <= 24000 ? 500 : 1000;
}

// RatesOf() fills these by position, so a change of order here must be made there too.
struct Rates {
    int cash, leastCash, gold, xp, trailblazerGold, cashALevel, goldALevel;
};

Rates RatesOf(CustomVP::VehicleType type) {
    switch (type) {
        case CustomVP::VehicleType::Truck: return {1200, 750, 0, 3, 10, 100, 1};
        case CustomVP::VehicleType::SideBySide: return {1100, 500, 0, 3, 5, 75, 0};
        case CustomVP::VehicleType::Crawler: return {1500, 750, 1, 5, 10, 150, 1};
        default: return {750, 400, 0, 3, 5, 50, 0};
    }
}

}  // namespace

// The last branch also takes in Record, which therefore reads "Gold".
std::string RoutePayment::AwardLevelString() const {
    return AwardLevel == Completion ? "Completion"
           : AwardLevel == Copper   ? "Copper"
           : AwardLevel == Silver   ? "Silver"
                                    : "Gold";
}

RouteGoal RouteGoal::Default(int64_t record, const ::Route* route, CustomVP::VehicleType type) {
    const Rates rates = RatesOf(type);
    // The floor keeps short routes worth driving: a truck with a record of 2500 would get 1200 -
    // 1000 = 200, and is given 750.
    return {.BaseCashPayment = std::max(rates.cash + LengthBonus(record, route), rates.leastCash),
            .BaseGoldPayment = rates.gold,
            .BaseXPPayment = rates.xp,
            .TrailblazerGoldBonus = rates.trailblazerGold,
            .LevelUpCashIncrement = rates.cashALevel,
            .LevelUpGoldIncrement = rates.goldALevel,
            .LevelUpXPPayment = 1,
            .RecordTime = record,
            .Route = route};
}

// A percentage of 25 on a record of 6000 would allow 7500. Record has no allowance, so its limit
// is the record time itself.
RouteGoalLimit RouteGoal::GetLimits(AwardLevel level) const {
    const int64_t percentage = level == Gold     ? GoldPercentage
                               : level == Silver ? SilverPercentage
                               : level == Copper ? CopperPercentage
                                                 : 0;
    const auto allowance = static_cast<int64_t>(float(percentage) / 100 * float(RecordTime));
    return {level, std::max<int64_t>(RecordTime + allowance, 0)};
}

AwardLevel RouteGoal::AchievedLevel(int score) const {
    // Runs from the best level down and stops at the first limit that holds, so a score right on a
    // limit earns the better level. Equalling the record counts as Record.
    for (const AwardLevel level : {Record, Gold, Silver, Copper}) {
        if (score <= GetLimits(level).TimeLimit) return level;
    }
    return Completion;
}

RoutePayment RouteGoal::GetPayment(int completionTime, int winchCount, int flipCount) const {
    // The penalties are scaled to the unit of the completion time before they are added, so
    // winching and rolling over can cost a level.
    const int score = completionTime + (winchCount * WinchPenalty + flipCount * FlipPenalty) * kHundredths;
    const bool trailblazer = RecordTime <= 0 && Route && Route->TrailblazerEligible;
    const AwardLevel level = RecordTime > 0 ? AchievedLevel(score) : trailblazer ? Gold : Completion;
    // The level's number is how many times the increments are added.
    const int steps = static_cast<int>(level);
    return {.AwardLevel = level,
            .Cash = CashAt(level),
            .Gold = BaseGoldPayment + steps * LevelUpGoldIncrement,
            .XP = BaseXPPayment + steps * LevelUpXPPayment,
            .Trailblazer = trailblazer,
            .TrailblazerGoldBonus = trailblazer ? TrailblazerGoldBonus : 0};
}
