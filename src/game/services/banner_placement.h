// Components that put up or take down a banner as their screen is shown and hidden.
#pragma once

#include "engine/scene/component.h"
#include "platform/adverts/advert.h"

/// Shows the adaptive banner when it starts.
class topbanner : public Component {
public:
    void OnStart() override;
};

/// Renews the adaptive banner whenever it is shown or hidden.
class TopAdaptiveBanner : public Component {
public:
    void OnEnable() override;
    void OnDisable() override { OnEnable(); }
};

/// Has the standard banner while it is shown, and leaves the adaptive and the small one behind.
class TopBaner : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

enum class adsize { banner, smartbanner, bigbanner };

/// Has the medium rectangle while it is shown.
class AdmobBigBannerAd : public Component {
public:
    static inline Ref<AdmobBigBannerAd> instance;

    adverts::BannerPosition adPosition = adverts::BannerPosition::Top;
    adsize bannerstyle = adsize::banner;
    adverts::BannerSize size = adverts::BannerSize::Standard;

    void OnStart() override { instance = this; }
    void OnEnable() override;
    void OnDisable() override;

    void setBannerSize();
    /// Shows a banner of `bannerstyle` in the standard banner's slot.
    void BigBanner();

private:
    /// False without an advert manager.
    bool Prepare();
};
