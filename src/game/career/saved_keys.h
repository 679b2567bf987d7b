// The keys under which the career keeps its progress in the preferences (see game/foundation/saved_keys.h).
#pragma once

#include <array>

namespace CareerKeys {

// Who the player is.
/// Set once the player has won a level or gone home from one; until then the tutorial prompts show.
inline constexpr char kImFirstUser[] = "ImFirstUser";
// The string is what finds a saved value, not the constant's name. A constant can be renamed
// freely, but a changed string leaves the player's earlier value behind under the old key.
inline constexpr char kName[] = "name";
inline constexpr char kAvatar[] = "avatar";
inline constexpr char kFlag[] = "flag";
inline constexpr char kGreetings[] = "greetings";
inline constexpr char kProfileOpened[] = "open";
inline constexpr char kProfileShown[] = "profile";
inline constexpr char kWinsOnProfile[] = "LevelNo";
// The string does not resemble the constant here, nor for several others below, so search for both
// when tracing a value.
inline constexpr char kRank[] = "ModeSelected";
inline constexpr char kUsesWheel[] = "IsSteeringControl";
inline constexpr char kPrefsCleared[] = "PrefsCleared";

// The levels.
inline constexpr char kMode2Unlock[] = "Mode2unlock";
inline constexpr char kMode3Unlock[] = "Mode3unlock";
// A pattern, not a key: the braces must be filled first, so that 7 gives "level7".
inline constexpr char kSingleLevel[] = "level{}";
inline constexpr char kWins[] = "NewLevelsCounter";
inline constexpr char kVehiclesGiven[] = "LastRewardedCar";
inline constexpr char kAdvertsSkipped[] = "Ad_skip";
inline constexpr char kImage[] = "image";
inline constexpr char kRaceTutorial[] = "RaceTutComplete";
inline constexpr char kBrakeTutorial[] = "BrakeTutComplete";
inline constexpr char kSteeringTutorial[] = "LeftRightTutComplete";
inline constexpr char kGearTutorial[] = "GearButtonTutComplete";

// The showroom.
inline constexpr char kColor[] = "VehicleType{}Vehicle{}Color{}";
// It has no slot for a colour, unlike the pattern above, so there is one such key per vehicle:
// type 0 and vehicle 2 give "VehicleType0Vehicle2Paint".
inline constexpr char kPaint[] = "VehicleType{}Vehicle{}Paint";

// Rewards.
inline constexpr char kTotalCash[] = "TotalCash";
inline constexpr char kEverythingUnlocked[] = "UnlockEveryThingDailyReward";
inline constexpr char kRewardDay[] = "RewardDay";
inline constexpr char kRewardLadder[] = "RewardUnlocked";
inline constexpr char kLottery[] = "lottery";
inline constexpr char kLotteryCoins[] = "coinss";
inline constexpr char kBoardRoundComplete[] = "Completereward";
inline constexpr char kBoardGift[] = "LastReward";
inline constexpr char kBoardDay[] = "day";
// Reads as 0 until the spin panel first starts, which sets it to 1.
inline constexpr char kSpinFirstTime[] = "SpinFirstTime";
inline constexpr char kSpinWheelTutorial[] = "SpinWheelTutAterGamePlay";
inline constexpr char kCalendarDate[] = "LastDate";
// Filled with 3 it gives "Day_3", an entry apart from kBoardDay's "day".
inline constexpr char kCalendarDay[] = "Day_{}";
inline constexpr char kDailyTimer[] = "SavedDate";
inline constexpr char kBoardTimer[] = "LastBoardRewardTime";
inline constexpr char kAdvertSpinTimer[] = "SpinSavedDate";
inline constexpr char kFreeSpinTimer[] = "LastRewardTime";

// The complete keys, which can be used as they stand. A new key has to be added here by hand, as
// nothing ties the list to the constants above.
inline constexpr std::array kNames{
    kImFirstUser,
    kName,
    kAvatar,
    kFlag,
    kGreetings,
    kProfileOpened,
    kProfileShown,
    kWinsOnProfile,
    kRank,
    kUsesWheel,
    kPrefsCleared,
    kMode2Unlock,
    kMode3Unlock,
    kWins,
    kVehiclesGiven,
    kAdvertsSkipped,
    kImage,
    kRaceTutorial,
    kBrakeTutorial,
    kSteeringTutorial,
    kGearTutorial,
    kTotalCash,
    kEverythingUnlocked,
    kRewardDay,
    kRewardLadder,
    kLottery,
    kLotteryCoins,
    kBoardRoundComplete,
    kBoardGift,
    kBoardDay,
    kSpinFirstTime,
    kSpinWheelTutorial,
    kCalendarDate,
    kDailyTimer,
    kBoardTimer,
    kAdvertSpinTimer,
    kFreeSpinTimer,
};
// The patterns are kept apart because each stands for many keys, and looking one up unfilled would
// find none of them.
inline constexpr std::array kFamilies{kSingleLevel, kColor, kPaint, kCalendarDay};

}  // namespace CareerKeys
