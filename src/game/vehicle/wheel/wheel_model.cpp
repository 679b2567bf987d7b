/*
 * Supplies stateless helpers for the wheels: building protector balls, sweeping for the ground,
 * splitting motion along the ground's axes, and turning speeds into slips and limited tyre forces.
 */
#include "game/vehicle/wheel/wheel_model.h"

#include "game/foundation/layers.h"

namespace CustomVP {

SphereCollider& AddSlipperySphere(Node& parent, std::string name, float radius) {
    Node& ball = parent.AddChild(std::move(name));
    ball.SetLayer(kVehicleLayer);
    SphereCollider& sphere = ball.Add<SphereCollider>().Set(radius);
    sphere.material = std::make_shared<PhysicsMaterial>(
        PhysicsMaterial{.friction = 0, .bounceCombine = PhysicsMaterial::Combine::Minimum});
    return sphere;
}

std::optional<RaycastHit> SweepWheel(const Node& mount, float radius, float travel, LayerMask layers) {
    // The sphere starts one radius up, so a distance equal to the radius means that the wheel's
    // centre is at the mount, and the longest sweep ends with it `travel` below.
    return Physics::SphereCast({mount.Position() + mount.Up() * radius, -mount.Up()}, radius, travel + radius, layers);
}

ContactFrame ContactFrame::Of(Vec3 wheelForward, Vec3 normal) {
    // The projection shortens with the slope: facing straight up a 60 degree face, it has length
    // 0.5, and speeds and forces along it shrink alike.
    const Vec3 forward = wheelForward - normal * Dot(normal, wheelForward);
    return {Cross(normal, forward), normal, forward};
}

Vec3 ContactFrame::ToLocal(Vec3 velocity) const {
    constexpr float kStill = 1e-5f;
    return Length(velocity) > kStill ? Vec3(Dot(velocity, side), Dot(velocity, normal), Dot(velocity, forward))
                                     : Vec3();
}

Vec3 ContactVelocity(const Rigidbody* body, const Collider* ground, Vec3 point) {
    if (!body) return {};
    const Rigidbody* below = ground ? ground->Body() : nullptr;
    return body->PointVelocity(point) - (below ? below->PointVelocity(point) : Vec3());
}

float calcLongSlip(float vLong, float vWheel) {
    const auto [low, high] = std::minmax(vLong, vWheel);
    if (high == 0) return low == 0 ? 0 : 1;
    // Speeds of 10 and 8 give 0.2. Opposite directions, such as 4 and -2, give 1.5 and are cut to
    // 1.
    return Clamp01((high - low) / std::abs(high));
}

float calcLatSlip(float vLong, float vLat) {
    return std::atan2(std::abs(vLat), std::abs(vLong)) * kRadToDeg / 90;
}

float LateralForce(float vLat, float load, float grip) {
    // With load 1000 and grip 800, a side speed of 0.5 gives 500, and 0.8 or more gives the full
    // 800. Fading out near 0 keeps a resting wheel from being thrown from side to side.
    return -Sign(vLat) * std::min(grip, load * std::abs(vLat));
}

Vec2 combinatorialFriction(Vec2 force, float load, const CustomWheelFrictionCurve& forward,
                           const CustomWheelFrictionCurve& side) {
    return ClampLength(force, (forward.max() + side.max()) / 2 * load);
}

}  // namespace CustomVP
