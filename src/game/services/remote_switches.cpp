/*
 * Keeps each switch as an integer in the preferences, under a prefix that sets it apart from other
 * values; `Activate` writes the set and `IsOn` reads one.
 */
#include "game/services/remote_switches.h"

#include "engine/storage/prefs.h"
#include "game/services/ads_manager.h"
#include "game/services/saved_keys.h"

namespace RemoteSwitches {
namespace {}  // namespace

bool IsOn(const std::string& key) {
    return Prefs::GetInt(std::string(ServiceKeys::kRemoteSwitch) + key) == 1;
}

void Activate(const std::map<std::string, bool>& switches) {
    // The old switches go first, so one that the server no longer sends turns off instead of
    // keeping its last value.
    for (const std::string& key : Prefs::Keys()) {
        if (key.starts_with(std::string(ServiceKeys::kRemoteSwitch))) Prefs::DeleteKey(key);
    }
    for (const auto& [key, on] : switches) Prefs::SetInt(std::string(ServiceKeys::kRemoteSwitch) + key, on);
}

void ShowInterstitialIf(const std::string& key) {
    if (IsOn(key) && AdsManager::Instance) AdsManager::Instance->ShowInterstialAds();
}

}  // namespace RemoteSwitches
