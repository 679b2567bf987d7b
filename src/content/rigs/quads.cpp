// The rigs of the quads.
#include "game/suspension/models/quads.h"

#include "content/rigs/kit/double_wishbone.h"

using namespace frames;
using namespace parts;
using namespace shapes;

namespace {

// Both front builders end up here; they differ in the model type, the joint drop, the turn of the
// brake disk and the look of the arms. The order matters: the rack, knuckles and arms are made
// first, then the rig is settled, and the arms are dressed last, using the two `Frame` nodes that
// the loop has stored.
void BuildFront(Rig& rig, QuadFront& model, float jointDrop, Quat diskFrame, const Look& armLook) {
    DoubleWishbone arms(rig, {.jointDrop = jointDrop, .knuckleHeight = 0.17f, .inset = 0.25f});
    model.SteeringRack = arms.AddRack(kYRight);
    for (int side : {0, 1}) {
        QuadFrontWheel& wheel = side == 0 ? model.FLWheel : model.FRWheel;
        Node& frame = rig.Mounted(rig.root, "Frame", arms.LowerPivot(side), kYRight);
        wheel.Frame = frame;
        wheel.WheelColliderHolder = rig.AddWheel(frame, rig.Hub(side));
        wheel.Dummy = rig.Bone(frame, "Dummy", arms.DummyPlace(side));
        arms.AddKnuckle(side, wheel, frame, diskFrame);
        // The resting place, in the knuckle's local space. It can be read only once `AddKnuckle`
        // has filled `wheel.Knuckle`.
        wheel.KnuckleDefPos = wheel.Knuckle->LocalPosition();
        wheel.LowerArm = arms.AddLowerArm(side, frame);
        // Hung from the lower arm and not from the frame, so it swings with the arm and marks
        // where the ball joint has gone.
        wheel.KnucklePosition = rig.Bone(*wheel.LowerArm, "KnucklePosition", arms.LowerJoint(side));
        wheel.UpperArm = rig.Bone(frame, "UpperArm", arms.UpperPivot(side));
        // This and the tie rod are nodes that `arms` already holds. They are only linked to the
        // wheel here, not made a second time.
        wheel.UpperArmTarget = arms.upperJoints[side];
        wheel.TieRod = arms.steeringArms[side];
        wheel.Perch = rig.Mounted(frame, "Perch", arms.ShockTop(side), kYRight);
        wheel.ShockUps = wheel.Perch->AddChild("ShockUps");
    }
    rig.Settle();
    arms.Dress({model.FLWheel.Frame, model.FRWheel.Frame}, armLook, armLook);
}

// ---- Rear

constexpr float kSwingArmSpread = 0.15f;  // In units of the rig's gauge.

Vec3 SwingPivot(const Rig& rig) {
    return {0, 0.08f * rig.gauge, 0.8f * rig.reach};
}

// The whole bump travel is added unscaled, so the mount rises with the travel. With a gauge of
// 0.5, a bump of 0.2 and a reach of 0.6 it is (0, 0.34, 0.3).
Vec3 RearShockTop(const Rig& rig) {
    return {0, rig.bump + 0.28f * rig.gauge, 0.5f * rig.reach};
}

/// The axle that spins, turned to `frame`, with its ends and their wheels.
void AddLiveAxle(const Rig& rig, QuadRearBones& model, Quat frame) {
    // `RearAxleDummy` must be set by the caller before this. The dummy stands at the left hub, but
    // the axle is placed at the rig's origin, between the wheels.
    model.RearAxle = rig.Bone(*model.RearAxleDummy, "RearAxle", {}, frame);
    for (int side : {0, 1}) {
        QuadRearWheel& wheel = side == 0 ? model.RLWheel : model.RRWheel;
        wheel.AxleEnd = rig.Mounted(*model.RearAxle, "AxleEnd", rig.Hub(side), kYRight);
        rig.AddWheelHolder(*wheel.AxleEnd, rig.Hub(side));
    }
}

/// `pivot` is the swing arm's, on the frame.
void DressRear(Rig& rig, QuadRearBones& model, Node& pivot, const Look& armLook) {
    const float g = rig.gauge;
    // It hangs from the dummy and not from `RearAxle`, so the casting and the caliper stay still
    // while the axle and its disk spin.
    Node& housing = rig.Bone(*model.RearAxleDummy, "Housing", {});
    AddWishbone(rig, pivot, housing, kSwingArmSpread * g, 0.034f * g, armLook);
    AddLink(rig, *model.RLWheel.AxleEnd, *model.RRWheel.AxleEnd, 0.028f * g, kChrome);
    AddShocks(rig, model);
    // Shared by the disk and the caliper, so that they line up. At 0.17 of the gauge it lies just
    // outside the housing, which ends at 0.12.
    const Vec3 brake = kRight * 0.17f * g;
    AddBrakeDisk(rig, *model.RearAxle, brake);
    rig.Dress(housing, [&](Builder& mesh) {
        mesh.Add(Rod(kLeft * 0.12f * g, kRight * 0.12f * g, 0.055f * g), kCastIron);
        Caliper(rig, mesh, brake);
    });
    rig.Dress(rig.root, [&](Builder& mesh) {
        // The same spread as the swing arm's, so the frame tubes pass the arm's pivots. With a
        // gauge of 0.5 that is 0.075 to each side.
        const Vec3 low = SwingPivot(rig) + kRight * kSwingArmSpread * g;
        const Vec3 top = RearShockTop(rig) + kUp * 0.02f * g;
        mesh.AddPair(Tube({{0.12f * g, 0, rig.reach}, low, top + kRight * 0.1f * g, top}, 0.022f * g, 6),
                     FrameLook(rig));
        // Multiplying x by -1 mirrors the right pivot to the left, so this bar joins the two.
        mesh.Add(Rod(low * Vec3(-1, 1, 1), low, 0.022f * g, 6), FrameLook(rig));
    });
}

}  // namespace

void BuildQuadFront(Rig& rig) {
    auto& model = rig.Begin<YamahaATVFrontSuspension>(kUpright);
    BuildFront(rig, model, model.kPhysicsJointDrop, kYRight, LinkLook(rig));
}

void BuildDragQuadFront(Rig& rig) {
    auto& model = rig.Begin<DragATVFrontSuspension>(kUpright);
    BuildFront(rig, model, model.kJointDrop, kZLeft, kChrome);
}

void BuildQuadRear(Rig& rig) {
    auto& model = rig.Begin<YamahaATVRearSuspension>(kZUp);
    for (int side : {0, 1}) {
        QuadRearWheel& wheel = side == 0 ? model.RLWheel : model.RRWheel;
        wheel.WheelColliderHolder = rig.AddWheel(rig.root, rig.Hub(side), kZRight);
        wheel.Dummy = rig.Bone(*wheel.WheelColliderHolder, "Dummy", rig.Hub(side));
    }
    // It takes the left dummy's local height, so it hangs from the same place.
    Node& mount = rig.Bone(rig.root, "RearAxleMount", rig.Hub(0) + kUp * rig.bump, kZRight);
    // The mount stands one bump above the hub and the dummy at the hub itself, so the dummy's
    // local offset is the bump travel.
    model.RearAxleDummy = rig.Bone(mount, "RearAxleDummy", rig.Hub(0), kZRight);
    AddLiveAxle(rig, model, kYRight);
    // Negating the pivot's place gives the direction from the pivot to the rig's origin, so the
    // arm looks back along its own length at the axle.
    model.RearArm = rig.Bone(rig.root, "RearArm", SwingPivot(rig), LookRotation(-SwingPivot(rig)));
    // The target moves with the axle and `RearArmEnd` with the arm. Both start at the rig's
    // origin, so they coincide at rest.
    model.RearArmTarget = rig.Mounted(*model.RearAxleDummy, "RearArmTarget", {}, kTurned);
    model.RearArmEndBone = rig.Mounted(*model.RearArm, "RearArmEnd", {}, kZRight);
    model.ShockUps = rig.Mounted(rig.root, "ShockUps", RearShockTop(rig), kZDownAcross);
    // A quarter of the way from the axle to the pivot, and so on the arm's own line.
    model.ShockDowns = rig.Bone(*model.RearArm, "ShockDowns", SwingPivot(rig) * 0.25f);
    rig.Settle();

    DressRear(rig, model, rig.Bone(rig.root, "SwingPivot", SwingPivot(rig), kTurned), LinkLook(rig));
    // One offset serves both sprockets, which keeps the chain parallel to the centre line. It runs
    // on the left, clear of the brake on the right, and the rear sprocket turns with the axle.
    const Vec3 chainLine = kLeft * 0.19f * rig.gauge;
    AddChain(rig, rig.Bone(rig.root, "Sprocket", chainLine + SwingPivot(rig)),
             rig.Bone(*model.RearAxle, "Sprocket", chainLine), 0.12f * rig.gauge);
}

void BuildDragQuadRear(Rig& rig) {
    auto& model = rig.Begin<DragATVRearSuspension>(kUpright);
    const float g = rig.gauge;
    Node& holder = rig.Mounted(rig.root, "RearAxleHolder", {}, kZRight);
    model.RearAxleHolder = holder;
    for (int side : {0, 1}) {
        QuadRearWheel& wheel = side == 0 ? model.RLWheel : model.RRWheel;
        wheel.WheelColliderHolder = rig.AddWheel(holder, rig.Hub(side));
        wheel.Dummy = rig.Bone(holder, "Dummy", rig.Hub(side));
    }
    model.RearAxleDummy = rig.Bone(holder, "RearAxleDummy", rig.Hub(0), LookRotation(kRight, kForward));
    // On the root, while the dummy is on the holder: the target keeps its place on the frame, one
    // reach ahead of where the dummy rests.
    model.RearAxleTarget = rig.Bone(rig.root, "RearAxleTarget", rig.Hub(0) + kForward * rig.reach);
    AddLiveAxle(rig, model, kUpright);
    // These two move against the holder, and so stay where they are on the frame.
    model.RearArmsStart = rig.Mounted(holder, "RearArmsStart", SwingPivot(rig), kTurned);
    model.DriveshaftEnd = rig.Mounted(holder, "DriveshaftEnd", SwingPivot(rig) + kDown * 0.07f * g, kUpright);
    model.DriveshaftStart = rig.Bone(*model.RearAxleDummy, "DriveshaftStart", Vec3(0, -0.04f, 0.1f) * g);
    model.ShockUps = rig.Bone(rig.root, "ShockUps", RearShockTop(rig));
    // Here the shock's lower end rides on the axle's dummy; in `BuildQuadRear` it rides on the
    // swing arm.
    model.ShockDowns = rig.Bone(*model.RearAxleDummy, "ShockDowns", Vec3(0, 0.07f, 0.06f) * g);
    rig.Settle();

    // `RearArmsStart` serves as the pivot, so no separate bone is needed for it as in
    // `BuildQuadRear`.
    DressRear(rig, model, *model.RearArmsStart, kChrome);
    rig.Dress(*model.RearAxleDummy, [&](Builder& mesh) { Differential(rig, mesh, {}); });
    AddShaft(rig, *model.DriveshaftStart, *model.DriveshaftEnd, 0.022f * g);
}
