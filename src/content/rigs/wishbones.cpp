// The rigs of the trucks' double wishbones.
#include "game/suspension/models/wishbones.h"

#include "content/rigs/kit/double_wishbone.h"

using namespace frames;
using namespace parts;
using namespace shapes;

namespace {

// Side 0 is the left and side 1 the right, here and in the arrays indexed by side.
Quat ZOutboard(int side) {
    return side == 0 ? kZLeft : kZRight;
}

/// One side of a front whose knuckles lean.
void AddSide(DoubleWishbone& arms, int side, WishboneWheel& wheel, Quat diskFrame) {
    const Rig& rig = arms.rig;
    Node& frame = rig.Mounted(rig.root, "Frame", arms.LowerPivot(side), kZUp);
    wheel.Frame = frame;
    wheel.WheelColliderHolder = rig.AddWheel(frame, rig.Hub(side));
    wheel.Dummy = rig.Bone(frame, "Dummy", arms.DummyPlace(side));
    // Comes before the lines below that depend on the knuckle: the brake disk is read at the end
    // of this function, and AddHalfShaftBones reads wheel.Knuckle.
    arms.AddKnuckle(side, wheel, frame, diskFrame);
    // Under an upright mount, the arm's angle about x is its droop.
    wheel.LowerWishbone = arms.AddLowerArm(side, rig.Bone(frame, "LowerArmMount", arms.LowerPivot(side)));
    // A child of the lower arm, so it swings with the arm's droop.
    wheel.KnucklePos = rig.Bone(*wheel.LowerWishbone, "KnucklePos", arms.LowerJoint(side));
    wheel.UpperWishbone = rig.Bone(frame, "UpperWishbone", arms.UpperPivot(side));
    wheel.UpperWishboneTarget = arms.upperJoints[side];
    wheel.PerchBone = rig.Mounted(frame, "Perch", arms.ShockTop(side), kZUp);
    wheel.ShockUps = wheel.PerchBone->AddChild("ShockUps");
    wheel.TieRodStart = arms.rackEnds[side];
    wheel.TieRodEnd = arms.steeringArms[side];
    // Kept in the frame's own space, so the rest position holds wherever the truck stands. It must
    // be taken while the bones are still in their built pose.
    wheel.DefBrakeDiskPosition = frame.InverseTransformPoint(wheel.BrakeDisk->Position());
}

// Call it after AddSide, since the outer shaft hangs from the wheel's knuckle. The inner shaft
// hangs from the drivetrain, so the two halves move apart as the wheel travels.
void AddHalfShaftBones(const DoubleWishbone& arms, int side, IndependentFrontWheel& wheel, Node& drivetrain,
                       Vec3 differential) {
    const Rig& rig = arms.rig;
    // The shaft leaves the differential a little to its own side: at a gauge of 1, x is -0.1 on
    // the left and 0.1 on the right.
    const Vec3 output = differential + kRight * bones::Outward(side) * 0.1f * rig.gauge;
    wheel.InnerDriveshaftStartBone = rig.Mounted(drivetrain, "InnerShaft", output, kUpright);
    wheel.OuterDriveshaftStartBone = rig.Mounted(*wheel.Knuckle, "OuterShaft", Flat(arms.LowerJoint(side)), kUpright);
    wheel.InnerDriveshaftEndBone = wheel.InnerDriveshaftStartBone->AddChild("InnerShaftEnd");
    wheel.OuterDriveshaftEndBone = wheel.OuterDriveshaftStartBone->AddChild("OuterShaftEnd");
}

}  // namespace

// The order matters: the rack, then the sides, then the half shafts, then Settle, and only after
// that the meshes that dress the bones.
void BuildIndependentFront(Rig& rig) {
    auto& model = rig.Begin<IndependentFrontSuspension>(kZUp);
    // The upper arm's length comes from the model, so the drawn arm and the one the suspension
    // works with agree.
    DoubleWishbone arms(
        rig,
        {.lowerArm = 0.42f, .upperArm = model.kUpperArm, .jointDrop = 0.11f, .knuckleHeight = 0.26f, .inset = 0.45f});
    // Indexed by side, so the left wheel has to come first.
    const std::array wheels{&model.FLWheel, &model.FRWheel};
    const Vec3 differential(0, 0.06f, 0);
    model.SteeringRack = arms.AddRack(kZRight);
    model.FrontDrivetrain = rig.root.AddChild("FrontDrivetrain");
    model.DriveshaftStart =
        rig.Bone(*model.FrontDrivetrain, "DriveshaftStart", differential + kBack * 0.11f * rig.gauge);
    model.DriveshaftEnd = model.DriveshaftStart->AddChild("DriveshaftEnd");
    // Hangs from the root and not from the drivetrain, so the shaft's far end stays at the
    // transfer case when the drivetrain moves.
    model.DriveshaftTarget = rig.Bone(rig.root, "DriveshaftTarget", TransferOutput(rig));
    for (int side : {0, 1}) {
        AddSide(arms, side, *wheels[side], ZOutboard(side));
        // The dummy lies below the root's origin, so its negative y is turned into a positive
        // height: -0.15 becomes 0.15.
        wheels[side]->KnuckleHeight = -arms.DummyPlace(side).y;
        AddHalfShaftBones(arms, side, *wheels[side], *model.FrontDrivetrain, differential);
    }
    rig.Settle();

    arms.Dress({model.FLWheel.Frame, model.FRWheel.Frame}, FrameLook(rig), SpringLook(rig));
    rig.Dress(*model.FrontDrivetrain, [&](Builder& mesh) { Differential(rig, mesh, differential); });
    AddShaft(rig, *model.DriveshaftEnd, *model.DriveshaftTarget, 0.03f * rig.gauge);
    for (const IndependentFrontWheel* wheel : wheels) {
        // It turns with the bones, but stays in its cups as they plunge.
        Node& outerCup = *wheel->OuterDriveshaftStartBone->Parent();
        Node& shaft = AddShaft(rig, *wheel->InnerDriveshaftEndBone, outerCup, 0.022f * rig.gauge);
        // Moves the near end of the span to the inner start bone's parent as well. The shaft still
        // hangs from the end bone and takes its turning from there, but neither end of its length
        // follows that bone.
        shaft.Require<Span>().from = wheel->InnerDriveshaftStartBone->Parent();
    }
}

void BuildTrophyFront(Rig& rig) {
    constexpr float kKnuckleHeight = 0.28f;
    // The arm's length follows from the knuckle's height through the model's share, so change the
    // height and the arm changes too. A share of 1.5 would give 0.42.
    constexpr float kArm = TrophyFrontSuspension::kUpperArmShare * kKnuckleHeight;
    auto& model = rig.Begin<TrophyFrontSuspension>(kZUp);
    // The knuckle is tall, so it stands clear of the tyre.
    DoubleWishbone arms(rig, {.lowerArm = kArm, .knuckleHeight = kKnuckleHeight, .inset = 0.6f, .droop = 5});
    model.SteeringRack = arms.AddRack(kTurned);
    // Both sides take the same upright disk frame, where the independent front turns each one
    // outboard.
    AddSide(arms, 0, model.FLWheel, kUpright);
    AddSide(arms, 1, model.FRWheel, kUpright);
    rig.Settle();
    arms.Dress({model.FLWheel.Frame, model.FRWheel.Frame}, SpringLook(rig), LinkLook(rig));
}

// Wires by hand what AddSide does for the other fronts, because these arms, shocks and wheels hang
// straight from the root, and the knuckles from one node that both sides share.
void BuildHotRodFront(Rig& rig) {
    auto& model = rig.Begin<FordAFrontSuspension>(kUpright, 0.1f);
    // The arm scales with the track, so a wider axle gets longer arms: a half track of 0.75 gives
    // 0.465.
    DoubleWishbone arms(rig, {.lowerArm = 0.62f * rig.halfTrack, .knuckleHeight = 0.17f, .inset = 0.5f, .droop = 4});
    Node& knuckles = rig.Bone(rig.root, "Knuckles", {}, kZUp);
    model.SteeringRack = arms.AddRack(kZRight);
    for (int side : {0, 1}) {
        FordAFrontWheel& wheel = side == 0 ? model.FLWheel : model.FRWheel;
        wheel.WheelColliderHolder = rig.AddWheel(rig.root, rig.Hub(side));
        wheel.Dummy = rig.Bone(rig.root, "Dummy", arms.LowerJoint(side));
        arms.AddKnuckle(side, wheel, knuckles, ZOutboard(side));
        wheel.LowerArmStart = arms.AddLowerArm(side, rig.root);
        wheel.LowerArmEnd =
            rig.Mounted(*wheel.LowerArmStart, "LowerArmEnd", arms.LowerJoint(side), arms.Outboard(side) * kTurned);
        // Sits at the arm's outer end, so it follows the arm as it swings.
        wheel.KnucklePos = wheel.LowerArmEnd->AddChild("KnucklePos");
        wheel.UpperArmStart = rig.Bone(rig.root, "UpperArmStart", arms.UpperPivot(side));
        wheel.UpperArmEnd = arms.upperJoints[side];
        wheel.TieRodStartBone = arms.rackEnds[side];
        wheel.TieRodEndBone = arms.steeringArms[side];
        wheel.ShockUps = rig.Bone(rig.root, "ShockUps", arms.ShockTop(side));
    }
    rig.Settle();
    // The root stands in twice because there is no frame for each side.
    arms.Dress({&rig.root, &rig.root}, kChrome, kChrome);
}
