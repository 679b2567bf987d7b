// How a scene asks for a rewarded advert, says what it is for, and is paid.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

/// What the advert side knows of a scene's grant dispatcher, which derives from this.
class GrantDispatcher : public Component {
public:
    /// The one created last.
    static inline Ref<GrantDispatcher> Current;

    int _ID = 0;  ///< What the next completed advert grants.

    /// An override calls this too.
    void OnCreate() override { Current = this; }
    virtual void OnEndRewardedAds() = 0;
};

/// Chooses the grant of the next rewarded advert.
class IdSetter : public Component {
public:
    static inline Ref<IdSetter> instance;

    int ID = 0;

    void OnStart() override { instance = this; }
    void GetId() const { Get_Id_Gp(ID); }
    static void Get_Id_Gp(int id);
};

/// Passes the first network's rewards on to its scene, from a second after it is shown until it is hidden. The second
/// network pays the `GrantDispatcher` directly.
class RewaredAdsEvents : public Component {
public:
    Event<> onRewardedAdsDisplayed;

    void OnEnable() override;
    void OnDisable() override;

    static void ShowRewaredAd();
    /// For an offer during play: time runs again once the advert has been asked for.
    static void ShowReward();
    void UserEnared();
    void OnRewardedAdsDisplayed() const { onRewardedAdsDisplayed(); }
};
