#pragma once

#include "game/activities/stash/stash_crate.h"

namespace ui {
class Text;
}

struct StashContent {
    int CashAmount = 0;
    int GoldAmount = 0;
};

/// Runs an open map's stash hunt: picks the crates that lie out, pays for those that are found, and now and then turns
/// one into a lockbox that has to be found against the clock. A roll between two bounds never gives the upper one.
class StashManager : public Component {
public:
    static inline Ref<StashManager> Instance;

    int ActiveCrates = 4;  ///< Apart from part boxes and the field find.
    // One roll of 1..100 decides a crate's size: the first of these that it does not pass, or else small.
    int VehicleChance = 0;
    int LargeChance = 20;
    int MediumChance = 40;
    int MinAmount = 5, MaxAmount = 50;  ///< In gold, and in hundreds of money.
    // Seconds.
    int MinLockboxStashInterval = 300, MaxLockboxStashInterval = 600;
    int MinLockboxStashLockTimer = 60, MaxLockboxStashLockTimer = 65;
    int LockboxDelayIfBusy = 60;

    // ---- Its windows
    Ref<Node> StashMessage, FoundStashMoneyAndGold, FoundStashMissingPart, LockboxLabel, StashCrateLabel;
    Ref<ui::Text> GoldAmount, MoneyAmount, MissingPartFoundText;
    Ref<Node> LockboxEnabledMessage, LockboxTimer;
    Ref<ui::Text> LockboxTimeLeft;

    std::vector<Ref<StashCrate>> crates;
    Ref<StashCrate> CurrentLockbox;
    float nextLockboxStashShown = 0;  ///< In game time.

    bool LockboxActive() const { return bool(CurrentLockbox); }
    void RegisterStashCrate(StashCrate& crate) { crates.emplace_back(crate); }
    void FoundStashCrate(StashCrate& crate);
    /// Closes the window of a find or of a new lockbox, and lets time go on.
    void CloseStashMessage();
    void LockboxDisabled(bool expired);

    CrateSize CrateSizeNeeded(bool allowVehicles, bool allowSmallCrates) const;
    /// Shows one of the hidden crates of that size. Null when there is none.
    StashCrate* EnableCrate(CrateSize size);
    StashContent GetStashContent(const StashCrate& crate) const;

    void OnCreate() override { Instance = this; }
    void OnStart() override { ScheduleLockbox(); }
    void OnFrame() override;

private:
    void ChooseCrates();
    void LayOutPartBoxes();
    void FoundMissingPart(CratePartType part);
    void FoundMoney(const StashCrate& crate);
    void ShowFind(bool money, bool lockbox);
    void ScheduleLockbox();
    void AwaitLockbox();
    void MakeLockbox();
    void GuideToLockbox();

    bool createdCrates = false;
};
