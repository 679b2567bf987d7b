#pragma once

#include <string>

#include "engine/scene/component.h"

/// The career's saved data, by name. It outlives scenes. Every value lives in the preferences and nowhere else, so
/// what is written there directly ("Coins" too) is seen here at once. A missing value reads 0.
class DatabaseManager : public Component {
public:
    static inline Ref<DatabaseManager> instance;

    std::string moreGamesURL;
    std::string privacyPolicyURL;
    std::string RateUsUrl;

    void OnCreate() override;

    static int GetGenericInt(const std::string& key);
    static void SetGenericInt(const std::string& key, int value);

    static int GetCoins() { return GetGenericInt("Coins"); }
    static void AddCoins(int amount) { SetGenericInt("Coins", GetCoins() + amount); }
    /// The caller checks that there are enough.
    static void SubtractCoins(int amount) { AddCoins(-amount); }

    // Volumes are 0..1.
    static float GetMusicVolume();
    static void SetMusicVolume(float volume);
    static float GetSfxVolume();
    static void SetSfxVolume(float volume);
    /// Full volume, where none has been saved.
    static void StoreMissingVolumes();

    static int GetPrivacyDone() { return GetGenericInt("PrivacyDone"); }
    static void SetPrivacyDone() { SetGenericInt("PrivacyDone", 1); }
    static int GetRateUsDone() { return GetGenericInt("RateUSDone"); }
    static void SetRateUsDone() { SetGenericInt("RateUSDone", 1); }
    static int GetRateUsCount() { return GetGenericInt("RateUsCount"); }
    static void SetRateUsCount(int count) { SetGenericInt("RateUsCount", count); }

    // ---- What the player has chosen

    /// 0..3.
    static int GetCurrentMode() { return GetGenericInt("Mode"); }
    static void SetCurrentMode(int mode) { SetGenericInt("Mode", mode); }
    /// Within the mode, from 0.
    static int GetCurrentLevel() { return GetGenericInt("CurrentLevel"); }
    static void SetCurrentLevel(int level) { SetGenericInt("CurrentLevel", level); }
    /// 0 trucks, 1 crawlers, 2 ATVs, 3 premium.
    static int GetVehicleType() { return GetGenericInt("CurrentVehicletype"); }
    static void SetVehicleType(int type) { SetGenericInt("CurrentVehicletype", type); }
    /// Within its type.
    static int GetCurrentVehicle() { return GetGenericInt("CurrentVehicle"); }
    static void SetCurrentVehicle(int index) { SetGenericInt("CurrentVehicle", index); }

    // ---- What the player has unlocked

    static int GetLevelsUnlocked() { return GetGenericInt("LevelsUnlocked"); }
    static void SetLevelsUnlocked(int count) { SetGenericInt("LevelsUnlocked", count); }
    /// The highest level of that mode that can be played.
    static int GetModeLevelsUnlocked(int mode) { return GetGenericInt(ModeLevelsKey(mode)); }
    static void SetModeLevelsUnlocked(int mode, int level) { SetGenericInt(ModeLevelsKey(mode), level); }

    static int GetModeUnlocked(int index) { return Unlocked("ModeUnlocked", index); }
    static void SetModeUnlocked(int index) { Unlock("ModeUnlocked", index); }
    static int GetVehicleUnlocked(int index) { return Unlocked("Vehicle", index); }
    static void SetVehicleUnlocked(int index) { Unlock("Vehicle", index); }
    static int GetTrucksUnlocked(int index) { return Unlocked("TrucksUnlocked", index); }
    static void SetTrucksUnlocked(int index) { Unlock("TrucksUnlocked", index); }
    static int GetPremiumVehiclesUnlocked(int index) { return Unlocked("PremiumVehiclesUnlocked", index); }
    static void SetPremiumVehiclesUnlocked(int index) { Unlock("PremiumVehiclesUnlocked", index); }
    static int GetRockCrawlersUnlocked(int index) { return Unlocked("RockCrawlersUnlocked", index); }
    static void SetRockCrawlersUnlocked(int index) { Unlock("RockCrawlersUnlocked", index); }
    static int GetSBSUnlocked(int index) { return Unlocked("SBSUnlocked", index); }
    static void SetSBSUnlocked(int index) { Unlock("SBSUnlocked", index); }
    static int GetAtvsUnlocked(int index) { return Unlocked("AtvsUnlocked", index); }
    static void SetAtvsUnlocked(int index) { Unlock("AtvsUnlocked", index); }
    static int GetBikesUnlocked(int index) { return Unlocked("BikesUnlocked", index); }
    static void SetBikesUnlocked(int index) { Unlock("BikesUnlocked", index); }

private:
    static std::string ModeLevelsKey(int mode) { return "Mode" + std::to_string(mode) + "LevelsUnlocked"; }
    static int Unlocked(const char* family, int index) { return GetGenericInt(family + std::to_string(index)); }
    static void Unlock(const char* family, int index) { SetGenericInt(family + std::to_string(index), 1); }
};
