/*
 * Builds the bones and meshes of a beam axle for a rig that hands in its frames and wheels. The
 * constructor lays a chain on each side from the housing through tube end and knuckle to the brake
 * disk and wheel holder, and further calls add steering arms, joints and shock bones to it. The
 * dressing reads places back from these bones, so it comes after they are made and the rig is
 * settled. DressEnds finishes both ends by itself, while the housing, truss and brackets go into a
 * mesh the caller supplies.
 */
#include "content/rigs/kit/beam_axle.h"

using namespace shapes;
using namespace parts;
using bones::Outward;

namespace {

// In units of the rig's gauge.
constexpr float kTubeRadius = 0.052f;
constexpr float kSteeringArm = 0.22f;
// Used for both the pinion's place and the housing's model, which keeps the shaft on the case.
constexpr float kTopLoaderHeight = 0.19f;

}  // namespace

// The housing's bone does not lie in the middle of the axle but at the left hub, moved right by
// the pivot inset. Places for its children are still given from the rig's origin.
BeamAxle::BeamAxle(Rig& rig, const Frames& frames, std::array<SuspensionWheel*, 2> wheels, float z)
    : rig(rig),
      centre(0, 0, z),
      carrier(rig.Bone(rig.root, "Carrier", centre, frames.carrier)),
      housing(rig.Bone(carrier, "Housing", centre + rig.Hub(0) + kRight * frames.pivotInset, frames::kZRight)),
      wheels_(wheels) {
    for (int i : {0, 1}) {
        SuspensionWheel& wheel = *wheels[i];
        const Vec3 hub = centre + rig.Hub(i);
        wheel.WheelColliderHolder = rig.AddWheel(rig.root, hub);
        wheel.Dummy = rig.Bone(carrier, "Dummy", hub, frames.leftDummy);
        // The kingpin is 0.45 of the tyre's width inside the hub. What hangs on the knuckle turns
        // with it, while the tube end stays with the housing.
        const Vec3 kingpin = hub - kRight * Outward(i) * 0.45f * rig.tyreWidth;
        tubeEnds[i] = &rig.Mounted(housing, "TubeEnd", kingpin, frames.mounts[i]);
        knuckles[i] = &rig.Mounted(*tubeEnds[i], "Knuckle", kingpin, frames.mounts[i], frames.knuckleAngles);
        wheel.BrakeDisk = rig.Bone(*knuckles[i], "BrakeDisk", hub, frames.disks[i]);
        rig.AddWheelHolder(*wheel.BrakeDisk, hub);
    }
}

// Across scales with the track, up and inward with the gauge. A half track of 0.95 m and a tyre of
// 0.26 give a span of 1, so 0.66 across is 0.66 m.
Vec3 BeamAxle::At(float across, float up, float inward) const {
    // Measured to the tyre's inner wall, which lies at 0.82 for the usual truck.
    const float span = (rig.halfTrack - rig.tyreWidth / 2) / 0.82f;
    return centre + Vec3(across * span, up * rig.gauge, inward * rig.inward * rig.gauge);
}

// Each place lies just past the end of the matching shape in ModelHousing, so the two change
// together: the regular casing ends at 0.26 and the shaft starts at 0.28.
Vec3 BeamAxle::Pinion(Housing kind) const {
    return kind == Housing::Regular ? At(0, 0.02f, 0.28f) : At(0, kTopLoaderHeight, 0.2f);
}

Vec3 BeamAxle::Kingpin(int wheel) const {
    return rig.Place(*knuckles[wheel]);
}

Node& BeamAxle::AddSteeringArm(int wheel, float up) const {
    // Points away from the vehicle's middle. ModelKnuckle finds the arm by its bone's name, so
    // both must use the same one.
    const Vec3 tip = Vec3(-Outward(wheel) * 0.07f, up, -rig.inward * kSteeringArm) * rig.gauge;
    return rig.Bone(*knuckles[wheel], "SteeringArm", Kingpin(wheel) + tip);
}

Node& BeamAxle::AddJoint(int wheel, Quat frame) {
    // Hung on the tube end, so it does not turn with the knuckle. DressEnds draws a cross on the
    // sides that have a joint.
    return *(joints_[wheel] = &rig.Bone(*tubeEnds[wheel], "Joint", Kingpin(wheel), frame));
}

void BeamAxle::AddShockBones(int wheel, Node& chassis, Quat topFrame, float bottom, float top, float inward) const {
    // Long enough for its body to fit at full bump.
    const float height = std::max(1.6f * rig.axle.wheelRadius, rig.bump + 0.36f * rig.gauge);
    wheels_[wheel]->ShockUps =
        rig.Mounted(chassis, "ShockUps", At(Outward(wheel) * top, 0, inward) + kUp * height, topFrame);
    wheels_[wheel]->ShockDowns = rig.Bone(housing, "ShockDowns", At(Outward(wheel) * bottom, 0.04f, inward));
}

void BeamAxle::DressEnds(bool steered, bool calipers, int shockVariants) const {
    const MeshPtr cross = rig.Shared("Joint", [&](Builder& mesh) {
        mesh.Add(Box(Vec3(0.05f, 0.1f, 0.035f) * rig.gauge), kBrass)
            .Add(Box(Vec3(0.04f, 0.035f, 0.1f) * rig.gauge), kChrome);
    });
    for (int i : {0, 1}) {
        SuspensionWheel& wheel = *wheels_[i];
        const Vec3 hub = rig.Place(*wheel.BrakeDisk);
        rig.Dress(*tubeEnds[i], [&](Builder& mesh) { ModelTubeEnd(mesh, i, steered); });
        if (steered || calipers) {
            rig.Dress(*knuckles[i], [&](Builder& mesh) {
                if (steered) ModelKnuckle(mesh, i);
                if (calipers) Caliper(rig, mesh, hub);
            });
        }
        if (joints_[i]) rig.Attach(*joints_[i], cross, Kingpin(i));
        AddBrakeDisk(rig, *wheel.BrakeDisk, hub);
        AddShocks(rig, wheel, shockVariants);
    }
}

void BeamAxle::ModelTubeEnd(Builder& mesh, int wheel, bool steered) const {
    constexpr float kSleeve = 0.42f;  // m that stay inside the housing, for the widest setting.
    const Vec3 pin = Kingpin(wheel);
    const Vec3 in = kLeft * Outward(wheel);
    const float g = rig.gauge;
    // Thinner than the housing's tube, so it can slide in it as the track changes. Its inner end
    // is set in metres, not by the gauge.
    mesh.Add(Rod(pin + in * 0.06f * g, pin + in * kSleeve, 0.8f * kTubeRadius * g), kChrome);
    if (!steered) {
        mesh.Add(Rod(pin - in * 0.03f * g, pin + in * 0.07f * g, 0.075f * g), kCastIron);
        return;
    }
    const Vec3 up = kUp * 0.095f * g;
    const Vec3 back = pin + in * 0.075f * g;
    // A yoke open towards the wheel. The knuckle's bow opens the other way and is taller, 0.11 to
    // 0.095, so its ends lie over and under this one's.
    mesh.Add(Tube({pin - up, back - up * 0.6f, back + up * 0.6f, pin + up}, 0.032f * g, 5), kCastIron);
}

void BeamAxle::ModelKnuckle(Builder& mesh, int wheel) const {
    const Vec3 pin = Kingpin(wheel);
    const float g = rig.gauge;
    const Vec3 up = kUp * 0.11f * g;
    const Vec3 front = pin + kRight * Outward(wheel) * 0.06f * g;
    mesh.Add(Tube({pin - up, front - up * 0.6f, front + up * 0.6f, pin + up}, 0.028f * g, 4), SpringLook(rig));
    for (const Node* arm : knuckles[wheel]->Children()) {
        if (arm->name != "SteeringArm") continue;
        const Vec3 tip = rig.Place(*arm);
        // Starts at the knuckle's upper or lower end, whichever is on the tip's side.
        mesh.Add(Bar(pin + up * Sign(tip.y - pin.y), tip, 0.045f * g, 0.025f * g), SpringLook(rig));
    }
}

void BeamAxle::ModelHousing(Builder& mesh, Housing kind) const {
    const float g = rig.gauge;
    const Vec3 end = kRight * (rig.halfTrack - 0.45f * rig.tyreWidth - 0.08f * g);
    const Quat towardsPinion = Euler(90 * rig.inward, 0, 0);
    mesh.Add(Rod(centre - end, centre + end, kTubeRadius * g, 10), kCastIron);
    if (kind == Housing::Regular) {
        // Points are a radius and a distance towards the pinion, in gauges, scaled when added. The
        // outlines meet end to end: cover from -0.135 to -0.078, flange to -0.06, casing to 0.26.
        const Outline casing{{0.15f, -0.06f}, {0.15f, 0.03f}, {0.11f, 0.12f},
                             {0.055f, 0.2f},  {0.05f, 0.26f}, {0, 0.26f}};
        const Outline flange{{0, -0.078f}, {0.158f, -0.078f}, {0.158f, -0.06f}};
        const Outline cover{{0, -0.135f}, {0.085f, -0.135f}, {0.125f, -0.078f}};
        mesh.Add(Lathe(casing, 10), kCastIron, centre, towardsPinion, Vec3(g));
        mesh.Add(Lathe(flange, 10), kAlloy, centre, towardsPinion, Vec3(g));
        mesh.Add(Lathe(cover, 10, 20), SpringLook(rig), centre, towardsPinion, Vec3(g));
        for (const float rib : {-0.042f, 0.0f, 0.042f})
            mesh.Add(Box(Vec3(0.135f, 0.012f, 0.02f) * g), kAlloy, At(0, rib, -0.135f));
        // Thickest in the middle and down to the tube's radius at both ends, where it meets it
        // flush: t of 0.5 gives 0.085, 0.25 gives 0.0685, 0 and 1 give 0.052.
        const auto taper = [&](float t) { return g * Lerp(0.085f, kTubeRadius, std::abs(2 * t - 1)); };
        mesh.Add(Tube({centre + kLeft * 0.28f * g, centre, centre + kRight * 0.28f * g}, taper), kCastIron);
        return;
    }
    const Vec3 top = At(0, kTopLoaderHeight);
    mesh.Add(Sphere(0.15f, 10), kCastIron, centre, {}, Vec3(1.6f, 1, 1) * g);
    mesh.Add(Box(Vec3(0.22f, 0.2f, 0.28f) * g, 0.035f * g), SpringLook(rig), top - kUp * 0.02f * g);
    mesh.Add(Cylinder(0.17f * g, 0.03f * g, 10), kAlloy, At(0, 0.075f));
    // Longer than the case is deep, 0.37 to 0.28, so it shows at both faces.
    mesh.Add(Cylinder(0.055f * g, 0.37f * g, 8), kAlloy, top, towardsPinion);
}

void BeamAxle::ModelTruss(Builder& mesh) const {
    const float g = rig.gauge;
    mesh.Add(Tube({At(-0.56f), At(-0.17f, 0.2f), At(0.17f, 0.2f), At(0.56f)}, 0.026f * g, 6), LinkLook(rig));
    // At 0.25 across, the slanting tube is about 0.16 up, so the struts end on it.
    for (const float side : {-0.25f, 0.25f}) mesh.Add(Rod(At(side), At(side, 0.16f), 0.018f * g, 5), LinkLook(rig));
}

void BeamAxle::ModelBracket(Builder& mesh, const Node& eye) const {
    const Vec3 place = rig.Place(eye);
    // Starts on the axle's centre line at the eye's own x, so the bracket stands square to the
    // tube.
    Bracket(rig, mesh, centre + kRight * place.x, place);
}
