// The formulas that every kind of wheel shares. Metres, newtons and radians a second.
#pragma once

#include "engine/math/curve.h"
#include "engine/physics/physics.h"

namespace CustomVP {

inline constexpr float kRpmPerRadian = 9.549296f;
inline constexpr float kProtectorShare = 0.9f;  ///< The radius of a wheel's protector, over its own.

/// Grip by slip: none at 0, up through the extremum and the asymptote, down to the tail at 1.
class CustomWheelFrictionCurve {
public:
    CustomWheelFrictionCurve(float extSlip, float extVal, float asSlip, float asVal, float tailVal)
        : curveData_{{0, 0}, {extSlip, extVal}, {asSlip, asVal}, {1, tailVal}}, max_(std::max(extVal, asVal)) {}

    static float clampRatio(float slipRatio) { return std::min(std::abs(slipRatio), 1.0f); }
    float evaluate(float slipRatio) const { return curveData_.Evaluate(clampRatio(slipRatio)); }
    float max() const { return max_; }

private:
    Curve curveData_;
    float max_;
};

/// An axle's two slip curves: f_ along the tyre and s_ across it.
struct FrictionSettings {
    float f_ExtremumSlip = 0.06f;
    float f_ExtremumValue = 1.2f;
    float f_AsymptoteSlip = 0.065f;
    float f_AsymptoteValue = 1.25f;
    float f_TailValue = 0.7f;
    float s_ExtremumSlip = 0.03f;
    float s_ExtremumValue = 1;
    float s_AsymptoteSlip = 0.04f;
    float s_AsymptoteValue = 1.05f;
    float s_TailValue = 0.7f;

    CustomWheelFrictionCurve Forward() const {
        return {f_ExtremumSlip, f_ExtremumValue, f_AsymptoteSlip, f_AsymptoteValue, f_TailValue};
    }
    CustomWheelFrictionCurve Side() const {
        return {s_ExtremumSlip, s_ExtremumValue, s_AsymptoteSlip, s_AsymptoteValue, s_TailValue};
    }
};

/// A frictionless ball on the vehicle's layer, for the body to ride on where a spring gives out.
SphereCollider& AddSlipperySphere(Node& parent, std::string name, float radius);

/// Sweeps the wheel from one radius above its mount down to the end of its travel.
std::optional<RaycastHit> SweepWheel(const Node& mount, float radius, float travel, LayerMask layers);

/// The ground's axes under a wheel. `forward` is the wheel's own, projected and not normalised.
struct ContactFrame {
    Vec3 side;
    Vec3 normal;
    Vec3 forward;

    static ContactFrame Of(Vec3 wheelForward, Vec3 normal);
    /// As x across, y off the ground and z along.
    Vec3 ToLocal(Vec3 velocity) const;
};

/// Of `body` at the contact, against whatever it stands on.
Vec3 ContactVelocity(const Rigidbody* body, const Collider* ground, Vec3 point);
/// 0..1, from the ground's speed and the tread's.
float calcLongSlip(float vLong, float vWheel);
/// 0..1: the slip angle over 90 degrees.
float calcLatSlip(float vLong, float vLat);
/// Against the side speed, and no more than `grip`.
float LateralForce(float vLat, float load, float grip);
/// Scales the lateral (x) and longitudinal (y) force back into the friction circle.
Vec2 combinatorialFriction(Vec2 force, float load, const CustomWheelFrictionCurve& forward,
                           const CustomWheelFrictionCurve& side);

}  // namespace CustomVP
