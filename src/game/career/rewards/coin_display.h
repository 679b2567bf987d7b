// Showing coins: labels that follow the balance or count up to it, and the burst that flies to them.
#pragma once

#include "engine/scene/component.h"

namespace ui {
class Text;
}

void ShowNumber(ui::Text& label, int number);
/// Shows `from + step`, `from + 2 * step` and so on, one a frame, and last of all `to`.
Routine CountUp(Ref<ui::Text> label, int from, int to, int step);
/// For a prize that has been paid: waits a second, counts on by ones from the balance before it for `frames` frames,
/// and then shows the balance.
Routine CountUpPrize(Ref<ui::Text> label, int prize, int frames = 201);
/// Shows the node, and plays the particle burst under it.
void PlayCoinBurst(Node& effect);

/// Keeps a label at the coin balance.
class updatecoins : public Component {
public:
    Ref<ui::Text> coinText;

    void OnEnable() override { OnFrame(); }
    void OnFrame() override;
};

/// A cash total of its own, which has nothing to do with the coins.
class CoinsManager : public Component {
public:
    Ref<ui::Text> CoinsText;

    void OnEnable() override { UpdateUI(); }
    void OnFrame() override { UpdateUI(); }

    void UpdateUI() const { RewardedCoins(0); }
    void RewardedCoins(int Coins) const;
};
