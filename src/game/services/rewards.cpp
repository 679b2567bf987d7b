/*
 * Ties a scene's offer to the advert that pays for it. `IdSetter` puts the grant's number into the
 * current dispatcher, a show call goes to `AdsManager`, and `RewaredAdsEvents` passes the
 * manager's reward event on to the scene.
 */
#include "game/services/rewards.h"

#include "game/services/ads_manager.h"

namespace {

constexpr float kSubscribeDelay = 1;  // game seconds

}  // namespace

void IdSetter::Get_Id_Gp(int id) {
    if (GrantDispatcher::Current) GrantDispatcher::Current->_ID = id;
}

void RewaredAdsEvents::OnEnable() {
    After(kSubscribeDelay, [this] { UserEnared(); });
}

void RewaredAdsEvents::OnDisable() {
    // Without this, a component hidden within the first second would still subscribe afterwards.
    CancelDelayedCalls();
    if (AdsManager::Instance) AdsManager::Instance->OnUserEarnedReward.Remove(*this);
}

void RewaredAdsEvents::UserEnared() {
    if (!AdsManager::Instance) return;
    Event<>& earned = AdsManager::Instance->OnUserEarnedReward;
    // Removing first leaves one subscription however often this is called, so one reward is passed
    // on once.
    earned.Remove(*this);
    earned.Add(*this, [this] { OnRewardedAdsDisplayed(); });
}

void RewaredAdsEvents::ShowRewaredAd() {
    if (AdsManager::Instance) AdsManager::Instance->ShowRewardedAds();
}

void RewaredAdsEvents::ShowReward() {
    if (AdsManager::Instance) AdsManager::Instance->ShowRewardGamePlay();
}
