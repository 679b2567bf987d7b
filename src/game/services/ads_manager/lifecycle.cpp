/*
 * Brings the advert manager up in three steps. OnCreate finds the settings and connects the slots'
 * events, OnEnable copies the identifiers and starts both networks, and OnStart loads the first
 * adverts. Without the asset, TakeIdentifiers never runs, adsEnabled keeps its default of false
 * and the last two steps return early.
 */
#include "engine/core/calendar.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "game/foundation/database_manager.h"
#include "game/services/ads_ids.h"
#include "game/services/ads_manager.h"
#include "platform/adverts/provider.h"

using namespace adverts;

void AdsManager::OnCreate() {
    Instance = this;
    adsIds = AdsIDS::Instance();
    node.KeepAcrossScenes();
    // Connected before OnStart requests anything, so no report of a first load can be missed.
    ListenToSlots();
}

void AdsManager::OnEnable() {
    // This sets adsEnabled, so it has to come before the test below.
    if (adsIds) TakeIdentifiers();
    if (!adsEnabled) return;
    Provider& provider = Provider::Get();
    provider.StartNetwork(Network::First, {admobAapID, MaravenTestAds}, *this, nullptr);
    // Set before the second network starts, so that the consent is already in place when it does.
    provider.privacyMetadata["gdpr.consent"] = DatabaseManager::GetPrivacyDone() ? "true" : "false";
    provider.StartNetwork(Network::Second, {MaravenAdsID, MaravenTestAds}, *this, [](const std::string& error) {
        // An empty error text means success.
        if (error.empty()) return Log::Detail("Maraven Ads initialization complete.");
        Log::Detail("Maraven Ads Initialization Failed: UNAVAILABLE - {}", error);
    });
}

void AdsManager::OnStart() {
    if (!adsEnabled) return;
    RequestInterstitial();
    RequestStaticInterstitial();
    LoadPlacement(Kind::Interstitial, InterstialsAdsPlaceMentID);
    LoadPlacement(Kind::Rewarded, RewardedPlacementId);
    if (!showAppOpen) return;
    // Asks for the first network's start once more, this time with a callback. It lets
    // OnApplicationPause show app-open adverts from then on.
    Provider::Get().StartNetwork(Network::First, {admobAapID, MaravenTestAds}, *this,
                                 [this](const std::string&) { watchingForeground_ = true; });
}

void AdsManager::TakeIdentifiers() {
    admobAapID = adsIds->admobAapID;
    admobBannerID = adsIds->admobBannerID;
    admobBannerIDsmallnew = adsIds->admobBannerIDsmallnew;
    admobBigBannerID = adsIds->admobBigBannerID;
    admobAdeptiveBannerID = adsIds->admobAdeptiveBannerID;
    admobIntertestialID = adsIds->admobIntertestialID;
    admobStaticIntertestialID = adsIds->admobStaticIntertestialID;
    admobRewadedAdId = adsIds->admobRewadedAdId;
    appOpenId = adsIds->appOpenID;
    // Must follow the copies above, since it overwrites them with test units. The second network
    // keeps its own identifiers and is told of test mode through MaravenTestAds.
    if (adsIds->TestAds) TakeTestUnits();

    MaravenTestAds = adsIds->TestAds;
    MaravenAdsID = adsIds->MaravenAdsID;
    InterstialsAdsPlaceMentID = adsIds->InterstialPlaceMentID;
    RewardedPlacementId = adsIds->RewardedPlacementId;
    adsEnabled = true;
    showAppOpen = adsIds->OpenApp;
}

void AdsManager::TakeTestUnits() {
    admobAapID = kTestApplication;
    admobBannerID = admobBannerIDsmallnew = admobBigBannerID = admobAdeptiveBannerID = TestUnit(Kind::Banner);
    admobIntertestialID = admobStaticIntertestialID = TestUnit(Kind::Interstitial);
    admobRewadedAdId = TestUnit(Kind::Rewarded);
    admobRewardedIntersitialID = TestUnit(Kind::RewardedInterstitial);
    appOpenId = TestUnit(Kind::AppOpen);
}

void AdsManager::ListenToSlots() {
    // Read at each closing, not once at the start. The handlers copy this lambda because it is a
    // local that is gone when they run.
    const auto reloads = [this] { return !adsIds->AdmobSingelInterstialRequest; };
    interstitial.closed.Add([this, reloads] {
        if (reloads()) RequestInterstitial();
    });
    staticinterstitial.closed.Add([this, reloads] {
        if (reloads()) RequestStaticInterstitial();
    });
    AdmobRewardVideo.watched.Add([this] {
        Log::Detail("Rewarded ad granted a reward: {} {}", kRewardAmount, kRewardType);
        OnUserEarnedReward();
    });
    _rewardedInterstitialAd.watched.Add([] { Log::Detail("Rewarded interstitial ad rewarded : {}", kRewardAmount); });
    // Counted from the arrival of each advert, not from its request.
    _appOpenAd.loaded.Add([this] { _expireTime = Calendar::Now() + TIMEOUT; });
    // Closing one destroys it and loads the next, whose arrival sets a new expiry.
    _appOpenAd.closed.Add([this] { LoadAd(); });
}
