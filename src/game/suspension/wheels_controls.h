#pragma once

#include "game/suspension/suspension_value.h"

class Suspension;

/// The wheels of one axle: which rim and tyre, and how large.
struct WheelsControls {
    float DefaultWheelColliderRadius = 0.4f;      ///< Metres, at "Wheels radius" 1.
    int Stage = 0;                                ///< 0..4: how far a random set may stray from stock.
    bool TankTracks = false;                      ///< Track units in place of rims and tyres.
    float TankTracksWheelCollidersRadius = 1.4f;  ///< Stands for "Wheels radius" with track units.
    bool duallyTires = false;
    SuspensionValue Rim = SuspensionValue::Int("Rim");
    SuspensionValue Tire = SuspensionValue::Int("Tire");
    SuspensionValue RimSize = SuspensionValue::Float("Rim size", 1);
    SuspensionValue WheelsRadius = SuspensionValue::Float("Wheels radius", 1);
    SuspensionValue WheelsWidth = SuspensionValue::Float("Wheels width", 1);

    void SetStock();
    /// Within the limits of the axle's model.
    void SetRandom(const Suspension& suspension);
    bool operator==(const WheelsControls&) const = default;
};
