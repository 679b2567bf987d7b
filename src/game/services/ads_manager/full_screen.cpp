/*
 * Loads full-screen adverts and shows them after a short wait. Interstitials are shown from what
 * was loaded earlier, while requests for rewarded, rewarded interstitial and app-open adverts
 * start a load and use the wait to let it arrive. ShowAfter runs that wait as a coroutine, and its
 * callback checks readiness again, since the state may have changed. The second network's reports
 * come back through HearSecondNetwork, which pays the reward and loads the next advert.
 */
#include "engine/core/calendar.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "game/services/ads_manager.h"
#include "game/services/rewards.h"
#include "game/services/second_network.h"
#include "platform/adverts/provider.h"
#include "platform/desktop/desktop.h"

using namespace adverts;

namespace {

// Real seconds from a request to its advert.
constexpr float kInterstitialWait = 0.2f;
constexpr float kRewardedWait = 5;
constexpr float kRewardedInterstitialWait = 3;
constexpr float kAppOpenWait = 7;
/// Real seconds for which a waiting panel stays under its advert.
constexpr float kPanelOverlap = 0.05f;

// Takes its arguments by value because the coroutine outlives the call that started it. The panel
// is tested again after the waits rather than relying on the first test.
Routine WaitAndShow(float seconds, Ref<Node> panel, std::function<void()> show) {
    if (panel) panel->SetActive(true);
    co_await RealSeconds(seconds);
    show();
    co_await RealSeconds(kPanelOverlap);
    if (panel) panel->SetActive(false);
}

}  // namespace

void AdsManager::ShowAfter(float seconds, Node* panel, std::function<void()> show) {
    Start(WaitAndShow(seconds, panel, std::move(show)));
}

// ---- Interstitials

void AdsManager::RequestInterstitial() {
    if (adsEnabled) interstitial.Load(admobIntertestialID);
}

void AdsManager::RequestStaticInterstitial() {
    if (adsEnabled) staticinterstitial.Load(admobStaticIntertestialID);
}

void AdsManager::MainAdmob() {
    if (adsEnabled) interstitial.Show();
}

void AdsManager::StaticMainAdmob() {
    if (adsEnabled) staticinterstitial.Show();
}

void AdsManager::ShowInterstialAds(std::function<bool()> stillWanted) {
    // Decided before the wait: if the first network has nothing now, the request goes to the
    // second and does not come back, even if an advert arrives in the meantime.
    if (!interstitial.CanShow()) return ShowIntertitialMaraven(std::move(stillWanted));
    if (adsEnabled)
        ShowAfter(kInterstitialWait, nullptr, [this, stillWanted] {
            // An empty function counts as still wanted.
            if (!stillWanted || stillWanted()) MainAdmob();
        });
}

void AdsManager::ShowInterstialStaticAds() {
    if (adsEnabled && staticinterstitial.CanShow())
        ShowAfter(kInterstitialWait, nullptr, [this] { StaticMainAdmob(); });
}

void AdsManager::ShowIntertitialMaraven(std::function<bool()> stillWanted) {
    if (!adsEnabled || !Provider::Get().Started(Network::Second)) return;
    ShowAfter(kInterstitialWait, nullptr, [stillWanted] {
        if (AdMobScript::Instance && (!stillWanted || stillWanted())) AdMobScript::Instance->ShowIntertitialMaraven();
    });
}

// ---- Rewarded adverts

void AdsManager::RequestRewardedVideo() {
    if (adsEnabled) AdmobRewardVideo.Load(admobRewadedAdId);
}

void AdsManager::ShowRewardedAds() {
    if (!adsEnabled || !Desktop::HasInternet()) return;
    // The exchange runs before the panel is tested, so one request uses up the flag even when
    // there is no panel. Without internet the flag is kept for a later request.
    if (std::exchange(rewardConfirmationStatus, false) && RewardConfirmationPanel)
        RewardConfirmationPanel->SetActive(true);
    // Does not wait for an answer from the panel, which stays up until ShowRewardedFromEither
    // hides it 5 seconds later.
    ShowRewardedAdWithoutConfirmationPanel();
}

void AdsManager::ShowRewardedAdWithoutConfirmationPanel() {
    if (!Desktop::HasInternet()) return;
    RequestRewardedVideo();
    ShowAfter(kRewardedWait, Adsreward, [this] { ShowRewardedFromEither(); });
}

void AdsManager::ShowRewardGamePlay() {
    if (!Desktop::HasInternet()) return;
    RequestRewardedVideo();
    ShowAfter(kRewardedWait, Adsreward, [this] {
        // The time scale is restored after this whether or not either network had an advert to
        // show.
        ShowRewardedFromEither();
        Time::SetScale(1);
    });
}

void AdsManager::ShowRewardedFromEither() {
    if (RewardConfirmationPanel) RewardConfirmationPanel->SetActive(false);
    // Checked only now, at the end of the wait, so a first network advert that took up to 5
    // seconds to load still comes before the second network.
    if (!AdmobRewardVideo.CanShow()) return ShowMaravenRewardedVideo();
    ShowAdmobRewardAds();
}

void AdsManager::ShowAdmobRewardAds() {
    if (adsEnabled) AdmobRewardVideo.Show();
}

void AdsManager::ShowMaravenRewardedVideo() {
    if (!adsEnabled) return;
    const AdvertPtr advert = Provider::Get().ShowPlacement(Kind::Rewarded, RewardedPlacementId);
    advert->reports.Add(*this, std::bind_front(&AdsManager::HearSecondNetwork, this));
}

void AdsManager::LoadPlacement(Kind kind, const std::string& placement) {
    const AdvertPtr advert = Provider::Get().Load(Network::Second, kind, placement);
    advert->reports.Add(*this, std::bind_front(&AdsManager::HearSecondNetwork, this));
}

void AdsManager::HearSecondNetwork(Advert& advert, Report report) {
    if (report == Report::LoadFailed)
        Log::Detail("Error loading Ad Unit: {} - NO_FILL - {}", advert.unit, advert.detail);
    if (report == Report::ShowFailed)
        Log::Detail("Error showing Ad Unit {}: NOT_READY - {}", advert.unit, advert.detail);
    // Only a rewarded advert watched to the end passes. Closing one early or finishing an
    // interstitial pays nothing and loads nothing here.
    if (report != Report::Watched || advert.unit != RewardedPlacementId) return;
    if (GrantDispatcher::Current) GrantDispatcher::Current->OnEndRewardedAds();
    LoadPlacement(Kind::Rewarded, RewardedPlacementId);
}

// ---- The rewarded interstitial

void AdsManager::LoadAdRI() {
    // Drops the held advert first, so an old one can't be shown in place of the one being
    // requested. A plain Load would keep it until the new one arrived.
    DestroyAd();
    Log::Detail("Loading rewarded interstitial ad.");
    _rewardedInterstitialAd.Load(admobRewardedIntersitialID);
}

void AdsManager::ShowRewardIntersitial() {
    LoadAdRI();
    // Does nothing if the advert has not arrived within the 3 seconds, as the slot's Show checks
    // first.
    ShowAfter(kRewardedInterstitialWait, Adsreward, [this] { _rewardedInterstitialAd.Show(); });
}

void AdsManager::ShowRewardIntersitialAd() {
    if (!_rewardedInterstitialAd.CanShow()) return Log::Error("Rewarded interstitial ad is not ready yet.");
    _rewardedInterstitialAd.Show();
}

void AdsManager::LogResponseInfo() const {
    if (const Advert* advert = _rewardedInterstitialAd.Held()) Log::Detail("{}", advert->detail);
}

// ---- The app-open advert

void AdsManager::LoadAd() {
    AppOpenDestroyAd();
    _appOpenAd.Load(appOpenId);
}

bool AdsManager::AppOpenReady() const {
    // The expiry is set on loading: an advert loaded at 10:00 can be shown until just before 14:00
    // and is refused from 14:00 on.
    return _appOpenAd.CanShow() && Calendar::Now() < _expireTime;
}

void AdsManager::ShowAdIfAvailable() {
    if (!AppOpenReady()) return Log::Error("App open ad is not ready yet.");
    Log::Detail("Showing app open ad.");
    _appOpenAd.Show();
}

void AdsManager::ShowAppOpen() {
    LoadAd();
    ShowAfter(kAppOpenWait, Adsfeature, [this] {
        // Tested here too, so that a slow load passes quietly instead of logging an error. An
        // advert arriving later stays held until the next LoadAd destroys it.
        if (AppOpenReady()) ShowAdIfAvailable();
    });
}

void AdsManager::OnApplicationPause(bool paused) {
    const bool startingUp = Scene::Name() == "AdsIntegration" || Scene::Name() == "splashGameScene";
    // The flag is set once the network's start has called back, so returns to the game before that
    // show nothing.
    if (watchingForeground_ && !paused && !startingUp && Desktop::HasInternet()) ShowAppOpen();
}
