// Switches that the server sets. Each is off until a fetch has said otherwise; the last fetched ones are kept.
#pragma once

#include <map>
#include <string>

namespace RemoteSwitches {

// Each of these allows an interstitial at one moment.
inline constexpr const char* kMenuPlay = "play_mainmenu_inter_ad_active_Dravosk";
inline constexpr const char* kMenuQuit = "exit_inter_ad_active_Dravosk";
inline constexpr const char* kShowroomBack = "VehicleSelection_backbutton_inter_ad_active_Dravosk";
inline constexpr const char* kAvatarContinue = "play_avatar_ad_active_Dravosk";
inline constexpr const char* kLevelSelectionBack = "level_back_inter_ad_active_ostravic_qelmo";
inline constexpr const char* kObjectiveClosed = "Objective_inter_ad_active_ostravic_qelmo";
inline constexpr const char* kLevelHome = "Home_inter_ad_active_ostravic_qelmo";
inline constexpr const char* kRewardSkipped = "velkrath_skip_reward_inter_ad_active";
/// A boost or magnet pickup asks for its advert at once, without an offer.
inline constexpr const char* kPickupAdvert = "velkrath_gameplay_reward_ad_active";
/// A static interstitial follows the spin wheel's count-up.
inline constexpr const char* kSpinWheel = "mud_spinwheel";

bool IsOn(const std::string& key);
/// Replaces them all, for this run and later ones.
void Activate(const std::map<std::string, bool>& switches);
/// Shows an interstitial if that switch is on and there is an advert manager.
void ShowInterstitialIf(const std::string& key);

}  // namespace RemoteSwitches
