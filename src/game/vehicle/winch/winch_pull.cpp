/*
 * Works out a cable's pull from a Tug alone, keeping no state. A cable between vehicles does
 * nothing while slack unless it is towing, whereas one to a fixed point also answers to the
 * throttle.
 */
#include "game/vehicle/winch/winch_pull.h"

namespace {

constexpr float kShortestCable = 2;
constexpr float kFlatPullSpeed = 10;  // mph. From here on it pulls in the vehicle's plane, and not at all when slack.
constexpr float kCarTowStrength = 5;
constexpr float kStaticStrength = 2;
constexpr float kStaticTowStrength = 3;

}  // namespace

Vec3 WinchPull(const Tug& tug) {
    const float length = Length(tug.toTarget);
    if (length < kShortestCable) return {};
    const float stretch = std::max(length - tug.slackLength, 0.0f);
    const float tow = tug.towing ? 1 : 0;

    const Vec3 straight = tug.toTarget / length;
    const Vec3 flat = Normalized(ProjectOnPlane(straight, tug.up));
    const Vec3 pull = Lerp(straight, flat, std::abs(tug.speed) / kFlatPullSpeed);
    const Vec3 damping = stretch > 0 ? Project(tug.velocity, pull) * -tug.ropeDamping : Vec3();

    if (tug.cableType == CableType::CarToCar) {
        if (stretch == 0 && !tug.towing) return {};
        return damping + tug.traction + pull * (tug.ropeForce * (stretch + kCarTowStrength * tow));
    }
    const float strength = kStaticStrength * (tug.towing ? kStaticTowStrength : 1);
    // With a ropeForce of 3000, a stretch of 0.5 m and full throttle, but no towing, this is 3000
    // * 2 * 1.5 = 9000 N.
    const Vec3 force = pull * (tug.ropeForce * strength * (stretch + Clamp01(tug.throttle) + tow));
    // A slack cable at 5 mph keeps half its force.
    return stretch > 0 ? damping + force : force * Clamp01(1 - tug.speed / kFlatPullSpeed);
}
