/*
 * Turns the showing and hiding of a component into calls on the one `AdsManager`, and does nothing
 * while there is none. The components keep no record of what is on screen, so the order of the
 * calls matters: the old banner is taken down before the new one is asked for.
 */
#include "game/services/banner_placement.h"

#include <array>

#include "game/services/ads_manager.h"

void topbanner::OnStart() {
    if (AdsManager::Instance) AdsManager::Instance->TopAdeptiveBanner();
}

void TopAdaptiveBanner::OnEnable() {
    if (!AdsManager::Instance) return;
    AdsManager::Instance->DestoryBanner();
    AdsManager::Instance->TopAdeptiveBanner();
}

void TopBaner::OnEnable() {
    if (!AdsManager::Instance) return;
    AdsManager::Instance->DestoryBanner();
    AdsManager::Instance->TopBannerAdmob();
}

void TopBaner::OnDisable() {
    if (!AdsManager::Instance) return;
    AdsManager::Instance->DestoryBannersmallnew();
    AdsManager::Instance->TopAdeptiveBanner();
    AdsManager::Instance->TopBannerAdmobsmallnew();
}

void AdmobBigBannerAd::setBannerSize() {
    using adverts::BannerSize;
    // Indexed by `adsize`, so the order has to follow that enum: `smartbanner` is 1 and gives
    // `Smart`. `at` throws for a value outside the three.
    constexpr std::array kSizes{BannerSize::Standard, BannerSize::Smart, BannerSize::MediumRectangle};
    size = kSizes.at(static_cast<int>(bannerstyle));
}

bool AdmobBigBannerAd::Prepare() {
    if (!AdsManager::Instance) return false;
    setBannerSize();
    // `Show_Big_Banner` takes no arguments, so the position has to be in the manager before that
    // call.
    AdsManager::Instance->bigBanneradPosition = adPosition;
    return true;
}

void AdmobBigBannerAd::OnEnable() {
    if (Prepare()) AdsManager::Instance->Show_Big_Banner();
}

void AdmobBigBannerAd::OnDisable() {
    if (AdsManager::Instance) AdsManager::Instance->DestorybIGBanner();
}

void AdmobBigBannerAd::BigBanner() {
    if (Prepare()) AdsManager::Instance->RequestBanner(size, adPosition);
}
