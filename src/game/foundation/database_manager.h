/*
 * Gives names to the integers and volumes of a career that are kept in the preferences. Each
 * integer accessor picks a key and hands it to GetGenericInt or SetGenericInt; the unlock families
 * first format an index into the key, through Unlocked and Unlock. The accessors are static and
 * cache nothing, so they need no instance and no order of calls. The setters store what they are
 * given without checking its range.
 */
#pragma once

#include <fmt/format.h>

#include <string>

#include "engine/scene/component.h"
#include "game/foundation/saved_keys.h"

/// The career's saved data, by name. It outlives scenes. Every value lives in the preferences and nowhere else, so
/// what is written there directly ("Coins" too) is seen here at once. A missing value reads 0.
class DatabaseManager : public Component {
public:
    // Needed only for the URLs below, which belong to the object. The saved values are reached
    // without it.
    static inline Ref<DatabaseManager> instance;

    std::string moreGamesURL;
    std::string privacyPolicyURL;
    std::string RateUsUrl;

    void OnCreate() override;

    static int GetGenericInt(const std::string& key);
    static void SetGenericInt(const std::string& key, int value);

    static int GetCoins() { return GetGenericInt(FoundationKeys::kCoins); }
    // A read, a sum and a write: with 120 saved, AddCoins(30) writes 150. SubtractCoins(50)
    // arrives here as -50 and writes 70. No limit is applied to the total in either direction.
    static void AddCoins(int amount) { SetGenericInt(FoundationKeys::kCoins, GetCoins() + amount); }
    /// The caller checks that there are enough.
    static void SubtractCoins(int amount) { AddCoins(-amount); }

    // Volumes are 0..1.
    static float GetMusicVolume();
    // Stored as given, without clamping, so the caller keeps to the range.
    static void SetMusicVolume(float volume);
    static float GetSfxVolume();
    static void SetSfxVolume(float volume);
    /// Full volume, where none has been saved.
    static void StoreMissingVolumes();

    static int GetPrivacyDone() { return GetGenericInt(FoundationKeys::kPrivacyDone); }
    // A one-way flag: it reads 0 until this writes 1, and there is no setter to clear it. The
    // rating flag below works the same way.
    static void SetPrivacyDone() { SetGenericInt(FoundationKeys::kPrivacyDone, 1); }
    static int GetRateUsDone() { return GetGenericInt(FoundationKeys::kRateUsDone); }
    static void SetRateUsDone() { SetGenericInt(FoundationKeys::kRateUsDone, 1); }
    static int GetRateUsCount() { return GetGenericInt(FoundationKeys::kRateUsCount); }
    // Replaces the count and doesn't add to it, so a caller that counts up reads the old value
    // first.
    static void SetRateUsCount(int count) { SetGenericInt(FoundationKeys::kRateUsCount, count); }

    // ---- What the player has chosen

    /// 0..3.
    static int GetCurrentMode() { return GetGenericInt(FoundationKeys::kMode); }
    // Leaves the current level alone. A level chosen in the old mode stays selected until
    // SetCurrentLevel is called, so set both when the mode changes.
    static void SetCurrentMode(int mode) { SetGenericInt(FoundationKeys::kMode, mode); }
    /// Within the mode, from 0.
    static int GetCurrentLevel() { return GetGenericInt(FoundationKeys::kCurrentLevel); }
    static void SetCurrentLevel(int level) { SetGenericInt(FoundationKeys::kCurrentLevel, level); }
    /// 0 trucks, 1 crawlers, 2 ATVs, 3 premium.
    static int GetVehicleType() { return GetGenericInt(FoundationKeys::kCurrentVehicleType); }
    // The vehicle index is likewise kept when the type changes, though it then points into another
    // list. Follow this with SetCurrentVehicle.
    static void SetVehicleType(int type) { SetGenericInt(FoundationKeys::kCurrentVehicleType, type); }
    /// Within its type.
    static int GetCurrentVehicle() { return GetGenericInt(FoundationKeys::kCurrentVehicle); }
    static void SetCurrentVehicle(int index) { SetGenericInt(FoundationKeys::kCurrentVehicle, index); }

    // ---- What the player has unlocked

    static int GetLevelsUnlocked() { return GetGenericInt(FoundationKeys::kLevelsUnlocked); }
    // Overwrites whatever is saved, even with a lower count, so a caller replaying an early level
    // should compare with GetLevelsUnlocked first.
    static void SetLevelsUnlocked(int count) { SetGenericInt(FoundationKeys::kLevelsUnlocked, count); }
    /// The highest level of that mode that can be played.
    static int GetModeLevelsUnlocked(int mode) { return GetGenericInt(ModeLevelsKey(mode)); }
    // Each mode has a key of its own, apart from the overall count above. Here too a lower level
    // replaces a higher one.
    static void SetModeLevelsUnlocked(int mode, int level) { SetGenericInt(ModeLevelsKey(mode), level); }

    // From here on, each getter returns 1 for an unlocked index and 0 for one never unlocked. A
    // getter and its setter must name the same key family, or an unlock would be saved where
    // nobody reads it.
    static int GetModeUnlocked(int index) { return Unlocked(FoundationKeys::kModeUnlocked, index); }
    static void SetModeUnlocked(int index) { Unlock(FoundationKeys::kModeUnlocked, index); }
    static int GetVehicleUnlocked(int index) { return Unlocked(FoundationKeys::kVehicleUnlocked, index); }
    static void SetVehicleUnlocked(int index) { Unlock(FoundationKeys::kVehicleUnlocked, index); }
    static int GetTrucksUnlocked(int index) { return Unlocked(FoundationKeys::kTrucksUnlocked, index); }
    static void SetTrucksUnlocked(int index) { Unlock(FoundationKeys::kTrucksUnlocked, index); }
    // Indexes count within a family: premium 2 and truck 2 are separate entries, and unlocking one
    // leaves the other locked.
    static int GetPremiumVehiclesUnlocked(int index) {
        return Unlocked(FoundationKeys::kPremiumVehiclesUnlocked, index);
    }
    static void SetPremiumVehiclesUnlocked(int index) { Unlock(FoundationKeys::kPremiumVehiclesUnlocked, index); }
    static int GetRockCrawlersUnlocked(int index) { return Unlocked(FoundationKeys::kRockCrawlersUnlocked, index); }
    static void SetRockCrawlersUnlocked(int index) { Unlock(FoundationKeys::kRockCrawlersUnlocked, index); }
    static int GetSBSUnlocked(int index) { return Unlocked(FoundationKeys::kSBSUnlocked, index); }
    static void SetSBSUnlocked(int index) { Unlock(FoundationKeys::kSBSUnlocked, index); }
    static int GetAtvsUnlocked(int index) { return Unlocked(FoundationKeys::kAtvsUnlocked, index); }
    static void SetAtvsUnlocked(int index) { Unlock(FoundationKeys::kAtvsUnlocked, index); }
    static int GetBikesUnlocked(int index) { return Unlocked(FoundationKeys::kBikesUnlocked, index); }
    static void SetBikesUnlocked(int index) { Unlock(FoundationKeys::kBikesUnlocked, index); }

private:
    static std::string ModeLevelsKey(int mode) { return fmt::format(FoundationKeys::kModeLevelsUnlocked, mode); }
    static int Unlocked(const char* family, int index) {
        // The family arrives as a pointer at run time, so fmt can't check it when compiling, hence
        // fmt::runtime. Each family string needs a placeholder for the index; without one, fmt
        // would ignore the index and all entries would share a single key.
        return GetGenericInt(fmt::format(fmt::runtime(family), index));
    }
    // Writes 1 whatever was there, so unlocking twice is harmless. Nothing in the class locks an
    // entry again.
    static void Unlock(const char* family, int index) { SetGenericInt(fmt::format(fmt::runtime(family), index), 1); }
};
