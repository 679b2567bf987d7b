#pragma once

#include "engine/scene/component.h"
#include "platform/adverts/advert.h"

/// Drives the second advert network, which stands in when the first has nothing. It outlives scenes.
class AdMobScript : public Component {
public:
    static inline Ref<AdMobScript> Instance;
    /// Hears every line that the script logs.
    static inline Event<const std::string&> OnDebugLog;

    std::string GAME_ID;
    std::string BANNER_PLACEMENT = "banner";
    std::string VIDEO_PLACEMENT = "Interstitial_Android";
    std::string REWARDED_VIDEO_PLACEMENT = "Rewarded_Android";
    std::string _adUnitId;  ///< The placement that pays when it has been watched.
    bool testMode = false;
    bool showBanner = false;

    void OnCreate() override;
    void OnStart() override;

    void Initialize();
    void OnGameIDFieldChanged(const std::string& id) { GAME_ID = id; }
    void LoadNonRewardedAd();
    void LoadRewardedAd();
    void ShowRewardedAd();
    /// With nobody listening, so it pays nothing.
    void ShowMaravenRewardedVideo() const;
    void ShowIntertitialMaraven();
    void ToggleBanner();
    void HideBanner();
    static void DebugLog(const std::string& line);

private:
    void CopyIdentifiers();
    void Load(adverts::Kind kind, const std::string& placement);
    void Show(adverts::Kind kind, const std::string& placement);
    void Hear(adverts::Advert& advert, adverts::Report report);

    adverts::AdvertPtr banner_;
};
