/*
 * Lays out the right-hand side of a front A-arm suspension from a few lengths, mirrors it for the
 * left, and hangs bones and meshes on it. The constructor fixes joints, pivots and shock top in
 * axle space; the Add methods make bones there and remember those that Dress later joins. Dress
 * needs both knuckles, both lower arms and the rack, and each wheel's ShockUps, which the caller
 * sets. Arms, links and cross tubes are spans between two bones, while knuckles, cradles and the
 * frame are modelled in axle space and fixed to one.
 */
#include "content/rigs/kit/double_wishbone.h"

using namespace shapes;
using namespace parts;
using bones::Outward;

namespace {

// In units of the rig's gauge.
constexpr float kInnermostPivot = 0.09f;
constexpr float kTubeRadius = 0.022f;
constexpr float kSteeringArm = 0.17f;

constexpr float kShockFoot = 0.7f;  // The share of the way along the lower arm.

}  // namespace

DoubleWishbone::DoubleWishbone(Rig& rig, const Layout& layout) : rig(rig), spread_(0.19f * rig.gauge) {
    // Works inwards from the ball joints, which stay put whatever the arm lengths. With a droop of
    // 7, an arm of 0.5 m puts its pivot 0.496 m inboard of the joint and 0.061 m above it.
    const Vec3 along = Euler(0, 0, -layout.droop) * kRight;
    lowerJoint_ = {rig.halfTrack - layout.inset * rig.tyreWidth, -layout.jointDrop, 0};
    upperJoint_ = lowerJoint_ + kUp * layout.knuckleHeight;
    const float lowerArm = layout.lowerArm > 0 ? layout.lowerArm : lowerJoint_.x - kInnermostPivot * rig.gauge;
    lowerPivot_ = lowerJoint_ - along * lowerArm;
    upperPivot_ = upperJoint_ - along * (layout.upperArm > 0 ? layout.upperArm : lowerArm);
    // The second term keeps the top 0.26 gauge above the hub at full bump: with a wheel radius of
    // 0.4, a gauge of 1 and a bump of 0.4, 0.66 wins over 0.6.
    shockTop_ = {upperPivot_.x + 0.2f * lowerArm, std::max(1.5f * rig.axle.wheelRadius, rig.bump + 0.26f * rig.gauge),
                 0};
}

void DoubleWishbone::AddKnuckle(int side, SteeredWheel& wheel, Node& parent, Quat diskFrame) {
    wheels_[side] = &wheel;
    Node& knuckle = rig.Bone(parent, "Knuckle", LowerJoint(side));
    // Has to come before the children: they are placed in the world, and turning the knuckle
    // afterwards would swing them away.
    knuckle.SetLocalRotation({});
    wheel.Knuckle = knuckle;
    wheel.BrakeDisk = rig.Bone(knuckle, "BrakeDisk", rig.Hub(side), diskFrame);
    rig.AddWheelHolder(*wheel.BrakeDisk, rig.Hub(side));
    upperJoints[side] = &rig.Bone(knuckle, "UpperJoint", OnSide(side, upperJoint_));
    const Vec3 tip = Lerp(lowerJoint_, upperJoint_, 0.5f) - Vec3(0.04f, 0, kSteeringArm) * rig.gauge;
    steeringArms[side] = &rig.Bone(knuckle, "SteeringArm", OnSide(side, tip));
}

Node& DoubleWishbone::AddLowerArm(int side, Node& parent) const {
    Node& arm = rig.Bone(parent, "LowerArm", LowerPivot(side), Outboard(side));
    wheels_[side]->ShockDowns = rig.Bone(arm, "ShockDowns", AlongArm(side, kShockFoot));
    return arm;
}

Node& DoubleWishbone::AddRack(Quat frame) {
    // Midway between the two pivots and behind the arms' rear bushes. The mount drops the sideways
    // part to sit on the centre line, and both ends are children of the rack, so they move with
    // it.
    const Vec3 end = Lerp(lowerPivot_, upperPivot_, 0.5f) + kBack * (spread_ + 0.05f * rig.gauge);
    Node& rack = rig.Mounted(rig.root, "SteeringRack", end * Vec3(0, 1, 1), frame);
    for (int side : {0, 1}) rackEnds[side] = &rig.Bone(rack, "RackEnd", OnSide(side, end));
    return rack;
}

void DoubleWishbone::Dress(std::array<Node*, 2> carriers, const Look& lowerLook, const Look& upperLook) const {
    const float g = rig.gauge;
    std::array<Node*, 2> lowerPivots{};
    for (int side : {0, 1}) {
        SteeredWheel& wheel = *wheels_[side];
        const Quat level = side == 0 ? frames::kZLeft : frames::kZRight;
        lowerPivots[side] = &rig.Bone(*carriers[side], "LowerPivot", LowerPivot(side), level);
        Node& upperPivot = rig.Bone(*carriers[side], "UpperPivot", UpperPivot(side), level);
        AddWishbone(rig, *lowerPivots[side], *wheel.Knuckle, 0.8f * spread_, 0.025f * g, lowerLook);
        AddWishbone(rig, upperPivot, *upperJoints[side], 0.8f * spread_, 0.019f * g, upperLook);
        AddLink(rig, *rackEnds[side], *steeringArms[side], 0.013f * g, kChrome);
        AddBrakeDisk(rig, *wheel.BrakeDisk, rig.Place(*wheel.BrakeDisk));
        wheel.Shocks = AddShocks(rig, *wheel.ShockUps, *wheel.ShockDowns, 0.85f * g);
        rig.Dress(*wheel.Knuckle, [&](Builder& mesh) { ModelKnuckle(mesh, side); });
        rig.Dress(*carriers[side], [&](Builder& mesh) { ModelCradle(mesh, side); });
    }
    AddCrossTubes(*lowerPivots[0], *lowerPivots[1]);
    rig.Dress(rig.root, [&](Builder& mesh) { ModelFrame(mesh); });
}

void DoubleWishbone::ModelKnuckle(Builder& mesh, int side) const {
    const float g = rig.gauge;
    // Read from the bones as they stand now, since the mesh is modelled in axle space and then
    // moves with the knuckle.
    const Vec3 bottom = rig.Place(*wheels_[side]->Knuckle);
    const Vec3 top = rig.Place(*upperJoints[side]);
    const Vec3 hub = rig.Place(*wheels_[side]->BrakeDisk);
    const Vec3 spindle(bottom.x, hub.y, hub.z);
    mesh.Add(Bar(bottom, top, 0.04f * g, 0.07f * g), kAlloy);
    mesh.Add(Rod(spindle, hub, 0.04f * g, 6), kCastIron);
    mesh.Add(Bar(Lerp(bottom, top, 0.5f), rig.Place(*steeringArms[side]), 0.035f * g, 0.025f * g), kAlloy);
    Caliper(rig, mesh, hub);
}

void DoubleWishbone::ModelCradle(Builder& mesh, int side) const {
    const float radius = kTubeRadius * rig.gauge;
    const Vec3 ahead = kForward * spread_;
    const Vec3 crown = ShockTop(side) + kUp * radius;
    const Vec3 low = LowerPivot(side);
    const Vec3 high = UpperPivot(side);
    mesh.Add(Tube({low + ahead, high + ahead, crown + ahead * 0.4f, crown - ahead * 0.4f, high - ahead, low - ahead},
                  radius, 6),
             FrameLook(rig));
    for (const Vec3& pivot : {low, high}) mesh.Add(Rod(pivot - ahead, pivot + ahead, radius, 6), FrameLook(rig));
}

void DoubleWishbone::AddCrossTubes(Node& leftPivot, Node& rightPivot) const {
    const float g = rig.gauge;
    AddStretched(rig, leftPivot, rightPivot, "CrossTubes", [&](Builder& mesh, float length) {
        // Along z from the left lower pivot, with x along the vehicle.
        const auto across = [&](Vec3 rightEnd, float x) {
            // An end further outboard than the lower pivot starts at negative z: with lower pivots
            // at x = 0.1 and upper ones at 0.15, the tube runs from -0.05 to 0.25 over a length of
            // 0.2.
            const Vec3 left(x, rightEnd.y - lowerPivot_.y, lowerPivot_.x - rightEnd.x);
            return Rod(left, {left.x, left.y, length - left.z}, kTubeRadius * g, 6);
        };
        mesh.AddPair(across(lowerPivot_, spread_), FrameLook(rig));
        mesh.AddPair(across(upperPivot_, spread_), FrameLook(rig));
        mesh.Add(across(shockTop_ + kUp * kTubeRadius * g, 0), FrameLook(rig));
        mesh.Add(Box({2 * spread_, 0.012f * g, length}), kAlloy, {0, -kTubeRadius * g, length / 2});
    });
}

void DoubleWishbone::ModelFrame(Builder& mesh) const {
    const float g = rig.gauge;
    const bool rails = rig.kind.rigClass != RigClass::Quad;
    // Has to stay below the 0.45 of the reach where Rail sets its next ring, or the loft would
    // fold back. It is passed on negated, as an overhang that starts the rails short of the axle.
    const float railsStart = 0.44f * rig.reach;
    for (const Vec3& pivot : {lowerPivot_, upperPivot_}) {
        const Vec3 end = rails ? RailPoint(rig, 1, railsStart) : Vec3(0.12f * g, 1.6f * pivot.y + 0.08f, -rig.reach);
        mesh.AddPair(Rod(pivot + kBack * spread_, end, kTubeRadius * g, 6), FrameLook(rig));
    }
    mesh.Add(Rod(rig.Place(*rackEnds[0]), rig.Place(*rackEnds[1]), 0.026f * g, 6), kRubber);
    if (!rails) return;
    for (int side : {0, 1}) Rail(rig, mesh, Outward(side), -railsStart);
    CrossMembers(rig, mesh, -railsStart);
}
