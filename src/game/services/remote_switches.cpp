#include "game/services/remote_switches.h"

#include "engine/storage/prefs.h"
#include "game/services/ads_manager.h"

namespace RemoteSwitches {
namespace {

const std::string kPrefix = "RemoteSwitch/";

}  // namespace

bool IsOn(const std::string& key) {
    return Prefs::GetInt(kPrefix + key) == 1;
}

void Activate(const std::map<std::string, bool>& switches) {
    for (const std::string& key : Prefs::Keys()) {
        if (key.starts_with(kPrefix)) Prefs::DeleteKey(key);
    }
    for (const auto& [key, on] : switches) Prefs::SetInt(kPrefix + key, on);
}

void ShowInterstitialIf(const std::string& key) {
    if (IsOn(key) && AdsManager::Instance) AdsManager::Instance->ShowInterstialAds();
}

}  // namespace RemoteSwitches
