#pragma once

#include "game/vehicle/wheel/cast_wheel.h"

namespace CustomVP {

/// A trailer's wheel, which steps itself: braked, but neither driven nor steered.
class TrailerWheelCollider : public CastWheel {
public:
    Vec3 GetVisualWheelPosition() const { return visualWheelPos(); }

    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

private:
    Ref<SphereCollider> BumpStopCollider;
};

}  // namespace CustomVP
