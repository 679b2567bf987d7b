#pragma once

#include "game/vehicle/wheel/wheel_component.h"

class TankWheelCollider;

/// A wheel component or a road wheel, for code that need not care which. Use it at once; do not keep it.
class WheelView {
public:
    WheelView(CustomVP::WheelComponent& wheel) : wheel_(&wheel) {}
    WheelView(TankWheelCollider& roadWheel);
    /// Every wheel of either kind that is shown under `vehicle`, wheel components first.
    static std::vector<WheelView> AllUnder(Node& vehicle);

    bool IsRoadWheel() const { return wheel_ == nullptr; }
    /// The suspension mount.
    Node& Mount() const { return wheel_ ? wheel_->node : roadWheel_->node; }
    /// What touches the ground. Null until a wheel component has started.
    CustomVP::CastWheel* Cast() const { return wheel_ ? wheel_->wheelCollider.Get() : roadWheel_; }

    float Radius() const { return wheel_ ? wheel_->wheelRadius : roadWheel_->wheelRadius; }
    float Travel() const { return wheel_ ? wheel_->travel : roadWheel_->suspensionLength; }
    bool Grounded() const { return wheel_ ? wheel_->IsGrounded : roadWheel_->grounded; }
    float Compression() const { return wheel_ ? wheel_->Compression : roadWheel_->correctedSuspensionCompression; }
    float Rpm() const { return wheel_ ? wheel_->rpm : roadWheel_->rpm(); }
    float LongSlip() const { return wheel_ ? wheel_->sLong : roadWheel_->sLong; }
    float CommonSlip() const { return wheel_ ? wheel_->CommonSlip : roadWheel_->sLong + roadWheel_->sLat; }

private:
    CustomVP::WheelComponent* wheel_ = nullptr;
    CustomVP::CastWheel* roadWheel_ = nullptr;
};
