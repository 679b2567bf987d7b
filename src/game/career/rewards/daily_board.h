#pragma once

#include "engine/render/texture.h"
#include "game/career/rewards/day_timer.h"
#include "game/career/saved_keys.h"

namespace ui {
class Image;
}

/// The seven-day board: one prize can be claimed every 24 hours. It stands above its panel, which it shows and hides.
class DailyRewardNew : public Component {
public:
    static constexpr DayTimer kTimer{CareerKeys::kDailyTimer};
    /// The children of a day's cell that the board switches.
    enum Mark { kToday = 0, kClaimed = 4 };

    /// The days claimed so far, which is also the index of the next prize.
    static int Day();
    static bool Finished();
    /// "05:03:09"
    static std::string GetFormattedTime(std::chrono::seconds span);
    static bool CanClaim() { return !Finished() && kTimer.Over(); }

    std::vector<Ref<Node>> daysReward;
    std::vector<TexturePtr> rewardSprite;
    Ref<ui::Image> TargetSprite;
    Ref<ui::Text> timeDues;
    Ref<ui::Text> rewardText;
    Ref<Node> daily_rewardpannel;
    Ref<Node> rewardPannel;
    Ref<Node> claim;
    Ref<ui::Text> CoinsText;
    Ref<Node> CoinsAttraction;
    int coinsToAdd = 0;  ///< Of the last claim.

    void OnEnable() override { UpdateUIManaualy(); }

    void UpdateUIManaualy();
    void updateUi() const;
    void onCalim();
    /// Collects what `onCalim` has paid.
    void CustomClaimButton();
    void CloseReward() const;
    /// For developers: ends the wait.
    void Advance1day();

private:
    Routine CheckTimer();
    Routine CoinsIncrement();
    void FinishCollecting() const;

    Task timer_;
    Task countUp_;
};
