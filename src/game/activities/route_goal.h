// What finishing a route event pays. Times are hundredths of a second, and a record of 0 means that there is none.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/ref.h"
#include "game/vehicle/vehicle_type.h"

class Route;

inline constexpr int kHundredths = 100;  ///< In a second.

/// `Record` is for equalling or beating the record. Players see it as gold.
enum class AwardLevel { Completion, Copper, Silver, Gold, Record };

struct RouteGoalLimit {
    ::AwardLevel AwardLevel{};
    int64_t TimeLimit = 0;
};

struct RoutePayment {
    ::AwardLevel AwardLevel{};
    int Cash = 0;
    int Gold = 0;
    int XP = 0;
    bool Trailblazer = false;  ///< Nobody had finished the route before.
    int TrailblazerGoldBonus = 0;

    int AllGold() const { return Gold + TrailblazerGoldBonus; }
    std::string AwardLevelString() const;
};

struct RouteGoal {
    int BaseCashPayment = 0;
    int BaseGoldPayment = 0;
    int BaseXPPayment = 0;
    int TrailblazerGoldBonus = 0;
    int LevelUpCashIncrement = 0;
    int LevelUpGoldIncrement = 0;
    int LevelUpXPPayment = 0;
    int64_t RecordTime = 0;
    Ref<const ::Route> Route;
    // How much slower than the record each level may be.
    int64_t GoldPercentage = 20;
    int64_t SilverPercentage = 40;
    int64_t CopperPercentage = 100;
    int WinchPenalty = 10;  ///< Seconds for each use.
    int FlipPenalty = 20;
    CustomVP::VehicleType VehicleType{};

    /// For a route without a goal of its own for that kind of vehicle. Longer routes pay more.
    static RouteGoal Default(int64_t record, const ::Route* route, CustomVP::VehicleType type);

    RouteGoalLimit GetLimits(AwardLevel level) const;
    RoutePayment GetPayment(int completionTime, int winchCount, int flipCount) const;
    int CashAt(AwardLevel level) const { return BaseCashPayment + static_cast<int>(level) * LevelUpCashIncrement; }

private:
    AwardLevel AchievedLevel(int score) const;
};
