// The rigs of the side-by-sides and buggies.
#include "game/suspension/models/side_by_side.h"

#include "content/rigs/kit/double_wishbone.h"

using namespace frames;
using namespace parts;
using namespace shapes;
using bones::Outward;

namespace {

/// The differential, and a shaft from it to each disk, which turns with the disk.
void DressDrive(Rig& rig, Vec3 differential, std::array<const SuspensionWheel*, 2> wheels) {
    rig.Dress(rig.root, [&](Builder& mesh) { Differential(rig, mesh, differential); });
    for (int side : {0, 1}) {
        // The inner end of the shaft, a tenth of the gauge out from the differential on the
        // wheel's side. It is fixed to the root, while the other end follows the disk.
        Node& output = rig.Bone(rig.root, "Output", differential + kRight * Outward(side) * 0.1f * rig.gauge);
        AddShaft(rig, *wheels[side]->BrakeDisk, output, 0.018f * rig.gauge);
    }
}

// ---- Rear

Vec3 HubCarrier(const Rig& rig, int side) {
    // Inboard of the hub by half the tyre's width and a little more, so that the carrier clears
    // the tyre. With a tyre 0.3 wide and a gauge of 1.2 that is 0.15 + 0.06 = 0.21.
    return rig.Hub(side) + kLeft * Outward(side) * (0.5f * rig.tyreWidth + 0.05f * rig.gauge);
}

/// The inner end of the lower (0) or upper (1) radius rod.
Vec3 RodPivot(const Rig& rig, int side, int rod) {
    // With a gauge of 1.2, the right side's upper rod starts at (0.096, 0.24, -0.192).
    return Vec3(Outward(side) * 0.08f, rod == 0 ? 0.03f : 0.2f, -0.16f) * rig.gauge;
}

// Makes the bones of one side, and must run before `Settle`. The hub carries the disk, and the
// disk carries the wheel, so the wheel both travels and spins. `DressRearSide` later hangs the
// visible parts on the bones stored here.
void AddRearSide(const Rig& rig, int side, UTVRearWheel& wheel) {
    const Vec3 carrier = HubCarrier(rig, side);
    const Vec3 pivot(0.85f * carrier.x, 0.13f * rig.gauge, 0.68f * rig.reach);
    wheel.WheelColliderHolder = rig.AddWheel(rig.root, rig.Hub(side));
    wheel.Hub = rig.Mounted(rig.root, "Hub", rig.Hub(side), side == 0 ? kZRight : kZLeft);
    // Added under the hub's own parent, so the dummy and the hub share one local space.
    wheel.Dummy = wheel.Hub->Parent()->AddChild("Dummy");
    wheel.BrakeDisk = rig.Bone(*wheel.Hub, "BrakeDisk", rig.Hub(side), kYRight);
    rig.AddWheelHolder(*wheel.BrakeDisk, rig.Hub(side));
    wheel.ArmStart = rig.Bone(rig.root, "ArmStart", pivot);
    // Stands at the carrier and looks forward along the arm to its pivot. It hangs from the hub,
    // so it goes up and down with the wheel.
    wheel.ArmEnd = rig.Bone(*wheel.Hub, "ArmEnd", carrier, LookRotation(pivot - carrier));
    wheel.ArmMount = rig.Bone(*wheel.Hub, "ArmMount", carrier);
    // A fifth of the way along the arm from the carrier, so the shock is pushed by the arm's
    // moving end.
    wheel.ShockDowns = rig.Bone(*wheel.ArmEnd, "ShockDowns", Lerp(carrier, pivot, 0.2f));
    wheel.ShockUps =
        rig.Bone(rig.root, "ShockUps", {0.72f * carrier.x, 1.75f * rig.axle.wheelRadius, 0.3f * rig.reach});
}

void DressRearSide(Rig& rig, int side, UTVRearWheel& wheel) {
    const float g = rig.gauge;
    const Vec3 carrier = HubCarrier(rig, side);
    AddTrailingArm(rig, *wheel.ArmStart, *wheel.ArmEnd);
    for (int rod : {0, 1}) {
        // The rods end above and below the carrier and a little behind it. These ends are on the
        // hub and the inner ones on the root, so each rod follows the travel.
        Node& outer = rig.Bone(*wheel.Hub, "RodEnd", carrier + Vec3(0, rod == 0 ? -0.085f : 0.085f, -0.09f) * g);
        AddLink(rig, rig.Bone(rig.root, "RodStart", RodPivot(rig, side, rod)), outer, 0.017f * g, LinkLook(rig));
    }
    rig.Dress(*wheel.Hub, [&](Builder& mesh) {
        mesh.Add(Box(Vec3(0.05f, 0.21f, 0.17f) * g, 0.02f * g), kAlloy, carrier + kBack * 0.03f * g);
        // Bridges the gap that `HubCarrier` leaves between the carrier and the hub.
        mesh.Add(Rod(carrier, rig.Hub(side), 0.045f * g, 6), kCastIron);
        Caliper(rig, mesh, rig.Hub(side));
    });
    AddBrakeDisk(rig, *wheel.BrakeDisk, rig.Hub(side));
    AddShocks(rig, wheel);
}

// Works from the right wheel alone and mirrors it for the left, so it relies on both sides being
// built alike. The places are read back from the bones, which must exist by now.
void ModelRearFrame(const Rig& rig, Builder& mesh, const UTVRearWheel& right) {
    const float g = rig.gauge;
    const float overhang = 0.2f * g;
    const Vec3 pivot = rig.Place(*right.ArmStart);
    for (const float outward : {-1.0f, 1.0f}) {
        Rail(rig, mesh, outward, overhang);
        // The right shock's x is positive, so multiplying it by -1 gives the left tower and by 1
        // the right.
        ShockTower(rig, mesh, rig.Place(*right.ShockUps) * Vec3(outward, 1, 1));
    }
    CrossMembers(rig, mesh, overhang);
    mesh.AddPair(Tube({pivot * Vec3(0, 1, 1), pivot, RailPoint(rig, 1, pivot.z)}, 0.025f * g, 6), FrameLook(rig));
    // The rail point is at the same -0.16 as the rod pivots, so the tube comes down past the upper
    // and lower pivots in one upright plane before it runs forward.
    mesh.AddPair(Tube({RailPoint(rig, 1, -0.16f * g), RodPivot(rig, 1, 1), RodPivot(rig, 1, 0),
                       RodPivot(rig, 1, 0) + kForward * 0.3f * g, pivot * Vec3(0.3f, 1, 1)},
                      0.022f * g, 6),
                 FrameLook(rig));
    mesh.Add(Bar(RodPivot(rig, 0, 0), RodPivot(rig, 1, 0), 0.03f * g, 0.06f * g), FrameLook(rig));
}

}  // namespace

void BuildSideBySideFront(Rig& rig) {
    constexpr float kArmScale = 0.25f;
    auto& model = rig.Begin<UTVFrontSuspension>(kUpright);
    // The model's drop is a length under the arms' node, which is scaled to a quarter. The
    // wishbones are laid out in the rig's space, so they need it scaled: a drop of 0.4 becomes
    // 0.1.
    DoubleWishbone arms(rig, {.jointDrop = model.kJointDrop * kArmScale, .knuckleHeight = 0.2f, .droop = 10});
    Node& knuckles = rig.Bone(rig.root, "Knuckles", {}, kYRight);
    Node& pivots = rig.Bone(rig.root, "Arms", {}, kYRight);
    // Set before any arm is hung below it. The knuckles have an unscaled node of their own, so
    // this does not shrink them.
    pivots.SetLocalScale(Vec3(kArmScale));
    model.SteeringRack = arms.AddRack(kYRight);
    for (int side : {0, 1}) {
        UTVFrontWheel& wheel = side == 0 ? model.FLWheel : model.FRWheel;
        wheel.WheelColliderHolder = rig.AddWheel(rig.root, rig.Hub(side));
        arms.AddKnuckle(side, wheel, knuckles, kYRight);
        wheel.LowerArmStart = arms.AddLowerArm(side, pivots);
        wheel.LowerArmEnd =
            rig.Mounted(*wheel.LowerArmStart, "LowerArmEnd", arms.LowerJoint(side), arms.Outboard(side));
        wheel.KnucklePosition = wheel.LowerArmEnd->AddChild("KnucklePosition");
        wheel.UpperArmTarget = arms.upperJoints[side];
        wheel.UpperArmStart = rig.Bone(pivots, "UpperArm", arms.UpperPivot(side), arms.Outboard(side));
        // Placed where `UpperArmTarget` already stands, so that must be assigned first. The end
        // moves with the arm and the target does not hang from it, yet they coincide at rest.
        wheel.UpperArmEnd =
            rig.Mounted(*wheel.UpperArmStart, "UpperArmEnd", rig.Place(*wheel.UpperArmTarget), arms.Outboard(side));
        wheel.TieRod = arms.steeringArms[side];
        wheel.ShockUps = rig.Bone(rig.root, "ShockUps", arms.ShockTop(side));
    }
    rig.Settle();
    arms.Dress({&rig.root, &rig.root}, SpringLook(rig), SpringLook(rig));
    DressDrive(rig, {0, 0.1f, 0.06f}, {&model.FLWheel, &model.FRWheel});
}

// Both sides get their bones before the one `Settle`, and are dressed only after it. The drive
// comes after the disks, since its shafts end on them.
void BuildSideBySideRear(Rig& rig) {
    auto& model = rig.Begin<UTVRearSuspension>(kUpright);
    AddRearSide(rig, 0, model.RLWheel);
    AddRearSide(rig, 1, model.RRWheel);
    rig.Settle();
    DressRearSide(rig, 0, model.RLWheel);
    DressRearSide(rig, 1, model.RRWheel);
    DressDrive(rig, {0, 0.12f * rig.gauge, 0}, {&model.RLWheel, &model.RRWheel});
    rig.Dress(rig.root, [&](Builder& mesh) { ModelRearFrame(rig, mesh, model.RRWheel); });
}
