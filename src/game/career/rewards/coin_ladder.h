#pragma once

#include "engine/scene/component.h"

namespace ui {
class Button;
class Slider;
class Text;
}  // namespace ui

/// The coin ladder: advert buttons that pay more and more, of which only the next can be used.
class RewardCoinButtons : public Component {
public:
    static constexpr int kRungs = 5;

    static constexpr int CoinsOf(int rung) { return (rung + 1) * 1000; }
    /// The rungs taken, which is also the index of the next.
    static int Rung();
    /// From the top it starts over.
    static void ClimbFrom(int rung);

    std::vector<Ref<ui::Button>> RewardCoinsButtons;
    Ref<ui::Slider> ProgressBar;
    Ref<ui::Text> RewardCounterText;

    void OnEnable() override { CheckForRewardCoinsStatus(); }

    void CheckForRewardCoinsStatus() const;
};
