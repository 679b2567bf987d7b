/*
 * Lays out the crates once, on the first frame, and from then on either waits for the next lockbox
 * or guides the player to the current one. `CurrentLockbox` decides which: MakeLockbox sets it,
 * and LockboxDisabled clears it and schedules the next, whether the box was found or blew up. A
 * tapped crate comes in through FoundStashCrate, which saves the reward before any window is
 * closed. Windows that stop time rely on CloseStashMessage to start it again.
 */
#include "game/activities/stash/stash_manager.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/scene/time.h"
#include "engine/ui/ui.h"
#include "game/activities/racing_manager.h"
#include "game/foundation/data_store.h"
#include "game/foundation/game_state.h"
#include "game/hud/camera_controller.h"
#include "game/hud/car_ui_control.h"
#include "game/hud/race_texts.h"
#include "game/vehicle/player_vehicle.h"

namespace {

constexpr size_t kPartBoxesAVisit = 3;
constexpr int kXpForAFind = 10;
constexpr float kTickingFrom = 10;  // Seconds left.

int Roll(int low, int high) {
    return Random::Shared().Int(low, high);
}

void SetPlayStopped(bool stopped) {
    Time::SetScale(stopped ? 0 : 1);
    AudioListener::Current().enabled = !stopped;
}

}  // namespace

void StashManager::OnFrame() {
    // Not done in OnStart, because the crates register themselves in their own OnStart and the
    // list might still be incomplete there.
    if (!std::exchange(createdCrates, true)) return ChooseCrates();
    LockboxActive() ? GuideToLockbox() : AwaitLockbox();
}

// ---- Choosing the crates

CrateSize StashManager::CrateSizeNeeded(bool allowVehicles, bool allowSmallCrates) const {
    // With the default chances, 1 to 20 gives a large crate, 21 to 40 a medium one and 41 to 100 a
    // small one. Where small ones are not allowed, those last 60 are split evenly, so that medium
    // and large each come to 50 in 100.
    const int roll = Roll(1, 101);
    if (allowVehicles && roll <= VehicleChance) return CrateSize::Vehicle;
    if (roll <= LargeChance) return CrateSize::Large;
    if (roll <= MediumChance) return CrateSize::Medium;
    if (allowSmallCrates) return CrateSize::Small;
    return Roll(0, 2) == 0 ? CrateSize::Medium : CrateSize::Large;
}

StashCrate* StashManager::EnableCrate(CrateSize size) {
    std::vector<StashCrate*> spare;
    for (StashCrate* crate : crates) {
        if (crate->Size == size && !crate->node.ActiveSelf()) spare.push_back(crate);
    }
    if (spare.empty()) return nullptr;
    StashCrate* chosen = Random::Shared().Pick(spare);
    chosen->node.SetActive(true);
    return chosen;
}

void StashManager::ChooseCrates() {
    if (GameState::GameMode == GameMode::Multiplayer) return SetEnabled(false);
    // Before the ordinary crates, which could otherwise use up the large ones that part boxes
    // need.
    LayOutPartBoxes();
    for (int i = 0; i < ActiveCrates; ++i) {
        // If no small crate is spare either, this round adds nothing and fewer crates lie out.
        if (!EnableCrate(CrateSizeNeeded(true, true))) EnableCrate(CrateSize::Small);
    }
    const int offered = FieldFind::OnOffer();
    for (StashCrate* crate : crates) {
        // Overrides whatever the rolls chose, so that just the vehicle on offer is out. With
        // nothing on offer, the vehicle crates stay as they are.
        if (offered > 0 && crate->Size == CrateSize::Vehicle) crate->node.SetActive(crate->FieldFindID == offered);
    }
}

void StashManager::LayOutPartBoxes() {
    std::vector<CratePartType> parts = FieldFind::PartsToLookFor(DataStore::LastFoundFieldFind());
    if (!parts.empty()) Log::Info("NEED TO MAKE PARTS BOXES!!");
    // The minimum matters: growing the list would add boxes for part 0. The parts come in order,
    // so with 0 and 1 found, the boxes hold 2, 3 and 4.
    parts.resize(std::min(parts.size(), kPartBoxesAVisit));
    for (const CratePartType part : parts) {
        Log::Info("Making parts box!");
        StashCrate* box = EnableCrate(CrateSize::Large);
        // The part stays on the missing list, so a later visit can lay it out.
        if (!box) continue;
        Log::Info("Got a box!");
        box->SetAsMissingParts(part);
    }
}

// ---- Finding them

StashContent StashManager::GetStashContent(const StashCrate& crate) const {
    constexpr int kMoneyUnit = 100;
    // By default 500 to 4900, in steps of 100. Gold has a roll of its own, 5 to 49.
    const int cash = Roll(MinAmount, MaxAmount) * kMoneyUnit;
    return {cash, crate.Size == CrateSize::Small ? 0 : Roll(MinAmount, MaxAmount)};
}

void StashManager::FoundStashCrate(StashCrate& crate) {
    if (crate.Size == CrateSize::Vehicle) {
        CarUIControl::Instance->ShowMessage("Great find! We'll ship this back home for you and place it in your yard.");
        FieldFind::MarkFound(crate.FieldFindID);
    } else if (crate.IsMissingParts()) {
        FoundMissingPart(*crate.MissingPart);
    } else {
        FoundMoney(crate);
    }
    // Last, since it clears the `MissingPart` read above. It also clears a lockbox's clock, which
    // would otherwise run on when the crate is next shown.
    crate.DisableMe();
}

void StashManager::FoundMissingPart(CratePartType part) {
    const int find = DataStore::LastFoundFieldFind();
    // Saved before the text is made, so that FoundAllParts already counts this part.
    FieldFind::AddPart(find, part);
    MissingPartFoundText->text =
        PartName(part) + (Utility::FoundAllParts(find) ? "\r\n\r\nYou've found them all!!" : "");
    ShowFind(false, false);
}

void StashManager::FoundMoney(const StashCrate& crate) {
    const StashContent content = GetStashContent(crate);
    StatsData stats = GameState::LoadStatsData();
    stats.Money += content.CashAmount;
    stats.Gold += content.GoldAmount;
    stats.XP += kXpForAFind;
    GameState::SaveStatsData(stats);

    // Read before LockboxDisabled, which clears `CurrentLockbox`.
    const bool lockbox = CurrentLockbox == &crate;
    if (lockbox) {
        Log::Info("This was a lockbox!");
        LockboxDisabled(false);
    }
    GoldAmount->text = std::to_string(content.GoldAmount);
    MoneyAmount->text = content.CashAmount < 1 ? "$0" : MoneyText(content.CashAmount);
    ShowFind(true, lockbox);
    // On top, so that play goes on only when both windows are closed.
    CarUIControl::Instance->ShowMessage(fmt::format("Good find! We've given you {}XP", kXpForAFind));
    SetPlayStopped(true);
}

void StashManager::ShowFind(bool money, bool lockbox) {
    FoundStashMoneyAndGold->SetActive(money);
    FoundStashMissingPart->SetActive(!money);
    LockboxLabel->SetActive(lockbox);
    StashCrateLabel->SetActive(money && !lockbox);
    StashMessage->SetActive(true);
}

void StashManager::CloseStashMessage() {
    SetPlayStopped(false);
    StashMessage->SetActive(false);
    LockboxEnabledMessage->SetActive(false);
    // Serves both windows. A new lockbox's timer first appears here, once its announcement is
    // closed.
    LockboxTimer->SetActive(LockboxActive());
}

// ---- Lockboxes

void StashManager::ScheduleLockbox() {
    nextLockboxStashShown = Time::Now() + float(Roll(MinLockboxStashInterval, MaxLockboxStashInterval));
}

void StashManager::AwaitLockbox() {
    const RacingManager* races = RacingManager::Instance;
    // Being busy moves the lockbox to at least 60 s from now, frame after frame: one due at 400 s,
    // with a race until 1000 s, comes after 1060 s. A later time is kept. Flying the drone only
    // holds it back until the flight ends.
    if (races && (races->IsPlayerBusy() || !races->node.ActiveInHierarchy()))
        nextLockboxStashShown = std::max(nextLockboxStashShown, Time::Now() + float(LockboxDelayIfBusy));
    if (Time::Now() > nextLockboxStashShown && !PlayerVehicle::FlyingDrone()) MakeLockbox();
}

void StashManager::MakeLockbox() {
    Log::Info("Making lockbox");
    CurrentLockbox = EnableCrate(CrateSizeNeeded(false, false));
    if (!CurrentLockbox) {
        Log::Info("Couldn't make lockbox");
        return ScheduleLockbox();
    }
    // GuideToLockbox reads `TimeLeft` with value(), which throws when empty, so a current lockbox
    // must have its clock set.
    CurrentLockbox->SetLockTimer(Roll(MinLockboxStashLockTimer, MaxLockboxStashLockTimer));
    Log::Info("Lockbox activated!");
    CarUIControl::Instance->DirectionalArrowTarget = CurrentLockbox->node;
    LockboxEnabledMessage->SetActive(true);
    SetPlayStopped(true);
}

void StashManager::GuideToLockbox() {
    CarUIControl& hud = *CarUIControl::Instance;
    CarUIControl::DoDirectionalArrow(*hud.DirectionalArrow, CurrentLockbox->node);
    hud.PointAtLockbox(&CurrentLockbox->node);
    const float left = CurrentLockbox->TimeLeft.value();
    if (left < kTickingFrom) hud.LockboxCountdown(left);
    // The cast drops the fraction, so the last second reads "0 seconds".
    LockboxTimeLeft->text = fmt::format("{} seconds", static_cast<int>(left));
}

void StashManager::LockboxDisabled(bool expired) {
    CarUIControl& hud = *CarUIControl::Instance;
    if (expired) {
        if (CameraController::Instance) CameraController::Instance->Shake();
        hud.LockboxBomb();
    }
    hud.DirectionalArrow->node.SetActive(false);
    hud.DirectionalArrowTarget = nullptr;
    hud.PointAtLockbox(nullptr);
    hud.TickingSound->Stop();
    CurrentLockbox = nullptr;
    LockboxTimer->SetActive(false);
    ScheduleLockbox();
}
