// The grants that only a career level can take.
#include "game/career/level/game_manager.h"
#include "game/career/rewards/reward_manager.h"

// `OnEndRewardedAds` comes here with each grant it does not handle itself, so a number unknown to
// both switches ends in the default and pays nothing.
void RewardManager::GrantInLevel() const {
    M_GameManager* level = M_GameManager::instance;
    // Outside a level there is nobody to take the grant.
    if (!level) return;
    switch (_ID) {
        case Grant::kDoubleLevelReward: return level->EarnedXreward();
        case Grant::kTopUp: return M_GameManager::WatchAdReward();
        case Grant::kHealth: return level->boosthealthwithad();
        case Grant::kRewardVehicle: return level->DriveRewardCarButton();
        case Grant::kBoost: return level->Set_Nos();
        case Grant::kMagnet: return level->Get_magnet_of_coins();
        case Grant::kCoinsPanel: return level->OkayButtonOnCoinsReward();
        default: return;
    }
}
