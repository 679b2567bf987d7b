#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

/// The slot machine's panel. Of every four pulls in a visit to the menu, the first three are arranged to win.
class lottery : public Component {
public:
    static inline Ref<lottery> instance;

    std::vector<Ref<ui::Image>> images;     ///< What each reel has stopped on.
    std::vector<Ref<Node>> scrolercontent;  ///< Shown in their place while they spin.
    std::vector<TexturePtr> imageTypes;     ///< The symbols, in the order of their prizes.
    Ref<Node> rewardPanel;
    Ref<Node> tryAgainPanel;
    Ref<Node> notenoughcoinspanel;
    Ref<ui::Button> spinbuttontwo;
    Ref<ui::Button> backbutton;
    Ref<ui::Text> rewardText;
    Ref<ui::Text> wintext;
    Ref<ui::Text> CoinsText;
    Ref<ui::Image> lastindeximage;
    Ref<Node> CoinsAttraction;
    int counter = 1;
    int lastindex = 0;  ///< The symbol of the last reel.
    int coinsToSpin = 1000;
    bool isWin = false;
    int coinsToAdd = 0;

    void OnStart() override { instance = this; }

    void StartLottery();
    bool CheckWinCondition() const;
    void CustomClaimButton();
    void getrewardbutt() const;
    /// Gives the price of a pull. Despite its name it shows no advert, so no button of the menu calls it.
    void watchadforfreespin() const;

private:
    Routine SpinReels();
    void ShowSpinning(bool spinning) const;
    void AllowButtons(bool allowed) const;
    void ShowReward();
    void ShowTryAgainPanel() const;
    void getindex();
    void CloseCoinsEffects() const;

    Task closing_;
};
