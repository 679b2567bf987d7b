#pragma once

#include <memory>
#include <string>

class Yaml;

/// The product's advert settings: the asset "Ad ids". Without it there are no adverts.
struct AdsIDS {
    static constexpr const char* databaseName = "Ad ids";
    /// The asset, once something has loaded it.
    static inline std::weak_ptr<AdsIDS> instance;
    /// Loads it if need be; null when there is none.
    static std::shared_ptr<AdsIDS> Instance();

    bool TestAds = true;
    bool OpenApp = true;  ///< Show an advert when the game comes back from being minimised.

    // The first network's application and units.
    std::string admobAapID;
    std::string admobBannerID;
    std::string admobBannerIDsmallnew;
    std::string admobBigBannerID;
    std::string admobAdeptiveBannerID;
    std::string admobIntertestialID;
    std::string admobStaticIntertestialID;
    std::string admobRewadedAdId;
    std::string appOpenID;

    // The second network's game and placements.
    std::string MaravenAdsID;
    std::string InterstialPlaceMentID;
    std::string RewardedPlacementId;
    std::string placementIdBanner = "Banner_Android";

    bool AdmobSingelInterstialRequest = false;  ///< The first network's interstitials do not reload after closing.
};

void Read(const Yaml& yaml, AdsIDS& ids);
