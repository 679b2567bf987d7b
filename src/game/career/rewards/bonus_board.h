// The bonus board: its first cell is a free gift every 24 hours, and the six after it are each paid for an advert.
#pragma once

#include "game/career/rewards/day_timer.h"
#include "game/career/saved_keys.h"

class DailyRewardUI;

class BonusBoard : public Component {
public:
    static constexpr DayTimer kTimer{CareerKeys::kBoardTimer, DayTimer::Stores::Start};
    static constexpr int kPrizeTruck = 3;  ///< It comes with the last advert of a round.

    /// Adverts claimed in this round.
    static int AdvertDay();
    /// The coins of the next free gift.
    static int NextGift();

    std::vector<Ref<DailyRewardUI>> cells;
    Ref<Node> claimButton;
    Ref<Node> advertButton;

    void OnEnable() override;
    void OnFrame() override;

    void Claim() const;
    static void ClaimWithAdvert();
    /// What that advert pays.
    static void GrantAdvertDay();
    void Close() const;
    void Redraw() const;
};

/// One cell of the bonus board.
class DailyRewardUI : public Component {
public:
    /// The one created last.
    static inline Ref<DailyRewardUI> dailyRewardUI;

    Ref<BonusBoard> dailyRewardsInterface;
    Ref<Node> AvailableClaim;
    Ref<Node> Claimed;

    void OnCreate() override { dailyRewardUI = this; }

    /// After an advert day: redraws the board, and ends the round after its last day.
    void Change() const;
    void Show(bool available, bool claimed) const;
};
