// The keys under which the game's shared parts keep their values in the preferences. Saved files hold these texts,
// so none of them may change. Each subsystem names its own keys in a file of this name; a key with "{}" in it is a
// family, with a number in place of each "{}".
#pragma once

#include <array>

namespace FoundationKeys {

// Sound.
inline constexpr char kGameSound[] = "GameSound";
inline constexpr char kMusicVolume[] = "MusicVolume";
inline constexpr char kSfxVolume[] = "SfxVolume";
inline constexpr char kMusic[] = "Music";
inline constexpr char kSound[] = "Sound";
/// Set once the first level is won; until then the shared effects are silent.
inline constexpr char kImFirstUserAfterGamePlay[] = "ImFirstUserAfterGamePlay";

// The start.
inline constexpr char kPrivacyDone[] = "PrivacyDone";
inline constexpr char kFirstTimeCoinsAdd[] = "FirstTimeCoinsAdd";
inline constexpr char kMyFreeSpins[] = "MyFreeSpins";
inline constexpr char kRateUsDone[] = "RateUSDone";
inline constexpr char kRateUsCount[] = "RateUsCount";

// The player.
inline constexpr char kGeneratedName[] = "GeneratedName";
inline constexpr char kDevRights[] = "DevRights";
inline constexpr char kUseFBName[] = "UseFBName";
inline constexpr char kStats[] = "Stats";
inline constexpr char kStatsDigest[] = "SH";

// The career's player data.
inline constexpr char kCoins[] = "Coins";
inline constexpr char kMode[] = "Mode";
inline constexpr char kCurrentLevel[] = "CurrentLevel";
inline constexpr char kCurrentVehicleType[] = "CurrentVehicletype";
inline constexpr char kCurrentVehicle[] = "CurrentVehicle";
inline constexpr char kLevelsUnlocked[] = "LevelsUnlocked";
inline constexpr char kModeLevelsUnlocked[] = "Mode{}LevelsUnlocked";
inline constexpr char kModeUnlocked[] = "ModeUnlocked{}";
inline constexpr char kVehicleUnlocked[] = "Vehicle{}";
inline constexpr char kTrucksUnlocked[] = "TrucksUnlocked{}";
inline constexpr char kPremiumVehiclesUnlocked[] = "PremiumVehiclesUnlocked{}";
inline constexpr char kRockCrawlersUnlocked[] = "RockCrawlersUnlocked{}";
inline constexpr char kSBSUnlocked[] = "SBSUnlocked{}";
inline constexpr char kAtvsUnlocked[] = "AtvsUnlocked{}";
inline constexpr char kBikesUnlocked[] = "BikesUnlocked{}";

// Free roam's key store.
inline constexpr char kUsedKeys[] = "UsedKeys";
inline constexpr char kFoundFieldFind[] = "FoundFieldFind{}";

inline constexpr std::array kNames{
    kGameSound,    kMusicVolume,        kSfxVolume,      kMusic,          kSound,       kImFirstUserAfterGamePlay,
    kPrivacyDone,  kFirstTimeCoinsAdd,  kMyFreeSpins,    kRateUsDone,     kRateUsCount, kGeneratedName,
    kDevRights,    kUseFBName,          kStats,          kStatsDigest,    kCoins,       kMode,
    kCurrentLevel, kCurrentVehicleType, kCurrentVehicle, kLevelsUnlocked, kUsedKeys,
};
inline constexpr std::array kFamilies{
    kModeLevelsUnlocked,   kModeUnlocked, kVehicleUnlocked, kTrucksUnlocked, kPremiumVehiclesUnlocked,
    kRockCrawlersUnlocked, kSBSUnlocked,  kAtvsUnlocked,    kBikesUnlocked,  kFoundFieldFind,
};

}  // namespace FoundationKeys
