#pragma once

#include "game/services/rewards.h"

/// What a rewarded advert can pay: the values of `RewardManager::_ID`.
namespace Grant {
enum Id {
    kCoins500 = 0,
    kVehicle = 1,
    kTrainingLevel = 4,
    kDoubleLevelReward = 5,
    kMode1Level = 6,
    kCurrentModeLevel = 7,
    kAdvertBoardDay = 8,
    kTopUp = 9,
    kHealth = 10,
    kColor = 12,
    kCoins1000 = 13,
    kFirstRung = 14,  ///< The coin ladder's five rungs follow one another.
    kLastRung = 18,
    kSpin = 19,
    kSlotCoins = 20,
    kMode2 = 21,
    kMode3 = 22,
    kRewardVehicle = 23,
    kBoost = 24,
    kMagnet = 25,
    kCoinsPanel = 26,
};
}  // namespace Grant

/// Pays for a completed advert whatever its `_ID` stands for. A grant whose target is not in the scene does nothing.
class RewardManager : public GrantDispatcher {
public:
    static inline Ref<RewardManager> Instance;

    /// Asks for a rewarded advert that pays this grant. Without a dispatcher in the scene it asks for nothing.
    static void Request(int grant);

    int levelnumber = 0;  ///< The level that the level grants open.

    void OnCreate() override;
    /// Pays what is still owed.
    void OnDisable() override;
    void OnEndRewardedAds() override;

    void button(int index);

private:
    void GrantCoins(int amount);
    void GrantInLevel() const;
    void GrantRung(int rung);
    static void CloseCoinsAttractionEffecr();
    Routine IncrementCoinsWithDelay(int amount);

    int owed_ = 0;  ///< Coins that have been granted and not yet counted in.
};

/// Gives a scene its one dispatcher and the listener that feeds it. The node must stay shown.
RewardManager& AddRewardManager(Node& node);
