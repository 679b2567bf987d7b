/*
 * Ties a button to a component that holds the grant's number. A click calls on that component
 * first and requests the advert after it.
 */
#include "content/career/advert_button.h"

#include "game/services/rewards.h"

kit::Handle<ui::Button> AdvertButton(const kit::Parent& parent, std::string label, int grant) {
    const auto button = parent.Button(std::move(label)).WithIcon("play-circle");
    auto& choice = button.node.Add<IdSetter>();
    choice.ID = grant;
    button->clicked.Add([&choice] {
        choice.GetId();
        RewaredAdsEvents::ShowRewaredAd();
    });
    return button.Tip("Watch a short tip for this");
}
