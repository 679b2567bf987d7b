#pragma once

#include <optional>

#include "engine/scene/node.h"
#include "game/activities/stash/field_find.h"

class ParticleSystem;

enum class CrateSize { Small, Medium, Large, Vehicle };

/// A crate of the stash hunt, which the player finds by tapping it. It stays hidden until the `StashManager` picks it,
/// as an ordinary crate, as the box of a missing part or as a lockbox.
class StashCrate : public Component {
public:
    CrateSize Size = CrateSize::Small;
    int FieldFindID = 1;  ///< Of a vehicle crate.
    // What tells the three uses apart. A vehicle crate has none of these.
    Ref<Node> RegularLabels, LockboxLabels, MissingPartsLabels;
    Ref<ParticleSystem> Explosion;

    std::optional<CratePartType> MissingPart;
    std::optional<float> TimeLeft;  ///< Of a lockbox, in game seconds.

    bool IsMissingParts() const { return MissingPart.has_value(); }
    void SetAsMissingParts(CratePartType part);
    void SetLockTimer(int seconds);
    /// Hides it, as an ordinary crate again.
    void DisableMe();

    void OnStart() override;
    void OnFrame() override;

private:
    void ShowLabels(const Node* shown);
    void Tap();

    Task blowingUp_;
};
