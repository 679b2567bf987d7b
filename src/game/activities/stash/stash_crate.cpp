/*
 * Waits hidden until the StashManager switches it on, reports a tap to the manager, and runs a
 * lockbox's clock. The manager sets the labels and extra state after showing it; DisableMe takes
 * all that back, so that the next use starts from an ordinary crate.
 */
#include "game/activities/stash/stash_crate.h"

#include "engine/core/log.h"
#include "engine/render/particles.h"
#include "engine/scene/time.h"
#include "engine/ui/control.h"
#include "game/activities/stash/stash_manager.h"
#include "game/vehicle/player_vehicle.h"

/// Without a hunt, as in a menu, it is only scenery.
void StashCrate::OnStart() {
    if (!StashManager::Instance) return;
    node.GetOrAdd<ui::Tappable>().tapped.Add(*this, [this] { Tap(); });
    StashManager::Instance->RegisterStashCrate(*this);
    DisableMe();
}

void StashCrate::Tap() {
    if (!PlayerVehicle::FlyingDrone() && !blowingUp_.Running()) StashManager::Instance->FoundStashCrate(*this);
}

void StashCrate::ShowLabels(const Node* shown) {
    for (Node* labels : {RegularLabels, LockboxLabels, MissingPartsLabels}) {
        if (labels) labels->SetActive(labels == shown);
    }
}

void StashCrate::SetAsMissingParts(CratePartType part) {
    MissingPart = part;
    ShowLabels(MissingPartsLabels);
}

void StashCrate::SetLockTimer(int seconds) {
    TimeLeft = float(seconds);
    ShowLabels(LockboxLabels);
}

void StashCrate::DisableMe() {
    node.SetActive(false);
    MissingPart.reset();
    TimeLeft.reset();
    ShowLabels(RegularLabels);
}

void StashCrate::OnFrame() {
    constexpr float kBlastTime = 0.4f;
    if (!TimeLeft) return;
    *TimeLeft -= Time::Delta();
    if (*TimeLeft > 0) return;
    // Emptied first, so that the box expires just once. The crate stays visible for the blast's
    // 0.4 s, during which Tap ignores it and EnableCrate doesn't count it as spare.
    TimeLeft.reset();
    StashManager::Instance->LockboxDisabled(true);
    Log::Info("Lockbox expired!");
    if (Explosion) Explosion->Play();
    blowingUp_ = After(kBlastTime, [this] { DisableMe(); });
}
