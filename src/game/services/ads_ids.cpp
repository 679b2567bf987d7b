/*
 * Finds the advert settings asset by its name and fills such settings from YAML, with one section
 * for each of the two networks.
 */
#include "game/services/ads_ids.h"

#include "engine/scene/assets.h"
#include "engine/storage/yaml.h"

std::shared_ptr<AdsIDS> AdsIDS::Instance() {
    // The static member is only a weak reference, so a caller that needs the settings to stay
    // alive must keep the returned pointer.
    auto ids = Assets::Load<AdsIDS>(databaseName);
    instance = ids;
    return ids;
}

void Read(const Yaml& yaml, AdsIDS& ids) {
    yaml.Optional("testMode", ids.TestAds);
    yaml.Optional("showOnReturn", ids.OpenApp);

    // Both sections are read in full, so an asset needs the second network's identifiers even if
    // only the first is used.
    const Yaml& first = yaml["first"];
    first.Required("application", ids.admobAapID);
    first.Required("banner", ids.admobBannerID);
    first.Required("smallBanner", ids.admobBannerIDsmallnew);
    first.Required("bigBanner", ids.admobBigBannerID);
    first.Required("adaptiveBanner", ids.admobAdeptiveBannerID);
    first.Required("interstitial", ids.admobIntertestialID);
    first.Required("staticInterstitial", ids.admobStaticIntertestialID);
    first.Required("rewarded", ids.admobRewadedAdId);
    first.Required("appOpen", ids.appOpenID);
    first.Optional("singleInterstitial", ids.AdmobSingelInterstialRequest);

    const Yaml& second = yaml["second"];
    second.Required("game", ids.MaravenAdsID);
    second.Required("interstitial", ids.InterstialPlaceMentID);
    second.Required("rewarded", ids.RewardedPlacementId);
    second.Optional("banner", ids.placementIdBanner);
}
