/*
 * Loads the first network's banners into three slots and removes them again. Each load goes
 * through Replace, which destroys the slot's previous banner before it asks the provider for the
 * next. Loading a banner is also what shows it, so there is no separate show step here.
 */
#include <array>

#include "engine/core/log.h"
#include "game/services/ads_ids.h"
#include "game/services/ads_manager.h"
#include "game/services/second_network.h"
#include "platform/adverts/provider.h"

using namespace adverts;

namespace {

// Indexed by the enum's numeric value, so the order must follow the enum's. `at` throws for a
// value past the end.
constexpr std::array kSizeNames{"Banner", "SmartBanner", "MediumRectangle", "AnchoredAdaptive"};
constexpr std::array kPositionNames{"Top", "Bottom", "TopLeft", "TopRight", "BottomLeft", "BottomRight", "Center"};

void Empty(const AdvertPtr& slot) {
    // The pointer stays set, so the same advert can be destroyed again by a later Replace.
    if (slot) slot->Destroy();
}

Advert& Replace(AdvertPtr& slot, const std::string& unit, BannerSize size, BannerPosition position) {
    Empty(slot);
    slot = Provider::Get().LoadBanner(Network::First, unit, size, position);
    return *slot;
}

void LogReportsOf(Advert& banner) {
    banner.reports.Add(std::bind_front(LogAdvertReport, "Banner view"));
}

}  // namespace

void AdsManager::TopAdeptiveBanner() {
    if (adsEnabled) RequestAdeptiveBanner();
}

void AdsManager::RequestAdeptiveBanner() {
    if (!adsIds) return;
    // Takes the unit straight from the asset, so this works even before the identifiers have been
    // copied into the manager.
    const std::string unit = adsIds->TestAds ? TestUnit(Kind::Banner) : adsIds->admobAdeptiveBannerID;
    LogReportsOf(Replace(bannerView, unit, BannerSize::Adaptive, adeptiveBanneradPosition));
}

void AdsManager::TopBannerAdmob() {
    if (adsEnabled) Replace(bannerView, admobBannerID, BannerSize::Standard, smallBanneradPosition);
}

void AdsManager::RequestBanner(BannerSize size, BannerPosition position) {
    if (!adsEnabled) return;
    // Every size other than Standard, Adaptive included, uses the big banner's unit.
    const std::string& unit = size == BannerSize::Standard ? admobBannerID : admobBigBannerID;
    Log::Detail("ADmob Banenr Id  ={}", unit);
    Log::Detail("ADmob Banenr Size  ={}", kSizeNames.at(static_cast<int>(size)));
    Log::Detail("ADmob Banenr Position  ={}", kPositionNames.at(static_cast<int>(position)));
    Replace(bannerView, unit, size, position);
}

void AdsManager::DestoryBanner() {
    Empty(bannerView);
}

void AdsManager::TopBannerAdmobsmallnew() {
    if (!adsEnabled) return;
    LogReportsOf(Replace(smallbannerviewnew, admobBannerIDsmallnew, BannerSize::Standard, BannerPosition::BottomLeft));
}

void AdsManager::DestoryBannersmallnew() {
    Empty(smallbannerviewnew);
}

void AdsManager::Show_Big_Banner() {
    Replace(bigbannerview, admobBigBannerID, BannerSize::MediumRectangle, bigBanneradPosition);
}

void AdsManager::DestorybIGBanner() {
    Empty(bigbannerview);
}

void AdsManager::DestroyBannerMaraven() {
    if (AdMobScript::Instance) AdMobScript::Instance->HideBanner();
}
