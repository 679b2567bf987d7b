/*
 * Loads and shows the second network's adverts through `Provider`, and pays the scene for a
 * watched one. `OnCreate` copies the placements and asks for an interstitial; `OnStart` starts the
 * network and asks for a rewarded advert. The private `Load` and `Show` both subscribe `Hear`,
 * which logs the reports and, once the paying placement has been watched, calls the current
 * dispatcher and loads the next advert.
 */
#include "game/services/second_network.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "game/services/ads_ids.h"
#include "game/services/rewards.h"
#include "platform/adverts/provider.h"

using namespace adverts;

void AdMobScript::OnCreate() {
    node.KeepAcrossScenes();
    // Has to come before the lines below, which use the placements that it fills in.
    CopyIdentifiers();
    // This is a copy: if `REWARDED_VIDEO_PLACEMENT` changed later, the new placement would be
    // shown but would not pay, since `Hear` compares with this field.
    _adUnitId = REWARDED_VIDEO_PLACEMENT;
    LoadNonRewardedAd();
}

void AdMobScript::CopyIdentifiers() {
    // Taken before `Instance()` is called, because the last line has to know whether the object
    // was there beforehand.
    const bool wasActive = !AdsIDS::instance.expired();
    Log::Detail("AdsIDS.instance {}", wasActive ? "Has Been Found" : "cannot be found");
    const auto ids = AdsIDS::Instance();
    // Without identifiers, the fields keep the values they had.
    if (!ids) return;
    GAME_ID = ids->MaravenAdsID;
    VIDEO_PLACEMENT = ids->InterstialPlaceMentID;
    REWARDED_VIDEO_PLACEMENT = ids->RewardedPlacementId;
    BANNER_PLACEMENT = ids->placementIdBanner;
    if (!wasActive) Log::Detail("AdsIDS.instance Has Been Re Assigned and Managed Successfully");
}

void AdMobScript::OnStart() {
    Initialize();
    // Other code can find the script only from here on, when the start of the network has been
    // requested.
    Instance = this;
}

void AdMobScript::Initialize() {
    DebugLog("Linux supported by Advertisement");
    // The callback gets an empty error on success.
    Provider::Get().StartNetwork(Network::Second, {GAME_ID, testMode}, *this, [](const std::string& error) {
        DebugLog(error.empty() ? "Init Success" : "Init Failed: [UNAVAILABLE]: " + error);
    });
    // Requested right away, without waiting for the callback above to report success.
    Load(Kind::Rewarded, _adUnitId);
}

void AdMobScript::LoadNonRewardedAd() {
    Load(Kind::Interstitial, VIDEO_PLACEMENT);
}

void AdMobScript::LoadRewardedAd() {
    Load(Kind::Rewarded, REWARDED_VIDEO_PLACEMENT);
}

void AdMobScript::ShowRewardedAd() {
    Show(Kind::Rewarded, REWARDED_VIDEO_PLACEMENT);
}

void AdMobScript::ShowMaravenRewardedVideo() const {
    Provider::Get().ShowPlacement(Kind::Rewarded, REWARDED_VIDEO_PLACEMENT);
}

void AdMobScript::ShowIntertitialMaraven() {
    Show(Kind::Interstitial, VIDEO_PLACEMENT);
    // The next interstitial is requested straight after the show call, whereas a rewarded advert
    // is followed up in `Hear` once it has been watched.
    LoadNonRewardedAd();
}

void AdMobScript::ToggleBanner() {
    showBanner = !showBanner;
    // Needed in both directions: it is all that turning off takes, and turning on clears away an
    // earlier banner before `banner_` is replaced.
    HideBanner();
    if (showBanner)
        banner_ =
            Provider::Get().LoadBanner(Network::Second, BANNER_PLACEMENT, BannerSize::Standard, BannerPosition::Bottom);
}

void AdMobScript::HideBanner() {
    if (banner_) banner_->Destroy();
}

void AdMobScript::DebugLog(const std::string& line) {
    OnDebugLog(line);
    Log::Detail("{}", line);
}

void AdMobScript::Load(Kind kind, const std::string& placement) {
    Provider::Get()
        .Load(Network::Second, kind, placement)
        ->reports.Add(*this, std::bind_front(&AdMobScript::Hear, this));
}

void AdMobScript::Show(Kind kind, const std::string& placement) {
    Provider::Get().ShowPlacement(kind, placement)->reports.Add(*this, std::bind_front(&AdMobScript::Hear, this));
}

void AdMobScript::Hear(Advert& advert, Report report) {
    if (report == Report::Loaded) DebugLog("Load Success: " + advert.unit);
    if (report == Report::LoadFailed) DebugLog(fmt::format("Load Failed: [NO_FILL:{}] {}", advert.unit, advert.detail));
    if (report == Report::ShowFailed)
        DebugLog(fmt::format("Show Failure: [NOT_READY:{}] {}", advert.unit, advert.detail));
    if (report == Report::Opened) DebugLog("Show Start: " + advert.unit);
    // An advert that was opened but not watched to the end, or one of another placement, pays
    // nothing.
    if (report != Report::Watched || advert.unit != _adUnitId) return;
    DebugLog("Rewarded Ad Completed");
    if (GrantDispatcher::Current) GrantDispatcher::Current->OnEndRewardedAds();
    // Runs even if there was no dispatcher to pay, so the next rewarded advert is requested either
    // way.
    Load(Kind::Rewarded, _adUnitId);
}
