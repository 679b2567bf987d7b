#pragma once

#include <chrono>

#include "engine/scene/component.h"
#include "game/services/advert_slot.h"

class ReviewController;
struct AdsIDS;

/// Shows every kind of advert, from the first network or, for interstitials and rewarded adverts, from the second when
/// the first has none. It outlives scenes; test `Instance` before calling. A failure is only logged.
class AdsManager : public Component {
public:
    enum class BannerAdTypes { BANNER, ADAPTIVE, NATIVE };
    /// How long a loaded app-open advert stays good.
    static constexpr std::chrono::hours TIMEOUT{4};

    /// The one created last.
    static inline Ref<AdsManager> Instance;
    /// Show `RewardConfirmationPanel` with the next rewarded request.
    static inline bool rewardConfirmationStatus = false;

    // The identifiers in use: the asset's, or the test units.
    std::string admobAapID;
    std::string admobBannerID;
    std::string admobBannerIDsmallnew;
    std::string admobBigBannerID;
    std::string admobAdeptiveBannerID;
    std::string admobIntertestialID;
    std::string admobStaticIntertestialID;
    std::string admobRewadedAdId;
    std::string appOpenId;
    std::string admobRewardedIntersitialID;
    std::string MaravenAdsID;
    std::string InterstialsAdsPlaceMentID;
    std::string RewardedPlacementId;
    bool MaravenTestAds = false;

    bool adsEnabled = false;  ///< Whether the asset was found.
    bool showAppOpen = false;

    Ref<Node> Adsfeature;  ///< Shown while the app-open advert is awaited.
    Ref<Node> Adsreward;   ///< Shown while a rewarded advert is awaited.
    Ref<Node> RewardConfirmationPanel;
    Ref<ReviewController> ReviewManager;

    bool HasSmartbanner = false;
    bool showBannerBackground = false;
    adverts::BannerPosition smallBanneradPosition = adverts::BannerPosition::Top;
    adverts::BannerPosition bigBanneradPosition = adverts::BannerPosition::Top;
    adverts::BannerPosition adeptiveBanneradPosition = adverts::BannerPosition::Top;

    /// The first network has paid for a rewarded advert.
    Event<> OnUserEarnedReward;

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { rewardConfirmationStatus = false; }

    // ---- Banners. The adaptive and the standard one share a slot.

    void TopAdeptiveBanner();
    void RequestAdeptiveBanner();
    void TopBannerAdmob();
    void RequestBanner(adverts::BannerSize size, adverts::BannerPosition position);
    void DestoryBanner();
    void DestorySmallBanner() { DestoryBanner(); }
    void TopBannerAdmobsmallnew();
    void DestoryBannersmallnew();
    void Show_Big_Banner();
    void DestorybIGBanner();
    static void DestroyBannerMaraven();

    // ---- Interstitials. `Request` loads; `Main` shows at once what is loaded.

    /// `stillWanted`, if given, is asked again once the wait before the show is over: a pause that has ended by then
    /// no longer wants its advert over the driving.
    void ShowInterstialAds(std::function<bool()> stillWanted = {});
    void interForTut() { ShowInterstialAds(); }
    void ShowInterstialStaticAds();
    void ShowIntertitialMaraven(std::function<bool()> stillWanted = {});
    void RequestInterstitial();
    void RequestStaticInterstitial();
    void MainAdmob();
    void StaticMainAdmob();

    // ---- Rewarded adverts. A request loads one and shows it some seconds later.

    void ShowRewardedAds();
    void ShowRewardedAdWithoutConfirmationPanel();
    /// Sets the time scale back to 1 when the wait is over.
    void ShowRewardGamePlay();
    void RequestRewardedVideo();
    void ShowAdmobRewardAds();
    void ShowMaravenRewardedVideo();

    // ---- The rewarded interstitial, which pays nothing.

    void ShowRewardIntersitial();
    void LoadAdRI();
    void ShowRewardIntersitialAd();
    void DestroyAd() { _rewardedInterstitialAd.Destroy(); }
    void LogResponseInfo() const;

    // ---- The app-open advert

    void LoadAd();
    void ShowAdIfAvailable();
    void AppOpenDestroyAd() { _appOpenAd.Destroy(); }
    /// Loads a new one and shows it some seconds later.
    void ShowAppOpen();

private:
    void TakeIdentifiers();
    void TakeTestUnits();
    void ListenToSlots();
    void LoadPlacement(adverts::Kind kind, const std::string& placement);
    void HearSecondNetwork(adverts::Advert& advert, adverts::Report report);
    void ShowRewardedFromEither();
    bool AppOpenReady() const;
    /// Shows `panel`, if any, for that many real seconds, calls `show`, and hides the panel once the advert covers it.
    void ShowAfter(float seconds, Node* panel, std::function<void()> show);

    std::shared_ptr<AdsIDS> adsIds;
    adverts::AdvertPtr bannerView;
    adverts::AdvertPtr smallbannerviewnew;
    adverts::AdvertPtr bigbannerview;
    AdvertSlot interstitial{adverts::Kind::Interstitial, "Interstitial ad"};
    AdvertSlot staticinterstitial{adverts::Kind::Interstitial, "Static Interstitial ad", "Interstitial ad"};
    AdvertSlot AdmobRewardVideo{adverts::Kind::Rewarded, "Rewarded ad"};
    AdvertSlot _rewardedInterstitialAd{adverts::Kind::RewardedInterstitial, "Rewarded interstitial ad"};
    AdvertSlot _appOpenAd{adverts::Kind::AppOpen, "App open ad"};
    std::chrono::sys_seconds _expireTime;
    bool watchingForeground_ = false;
};
