// The rigs of the twin I-beam front and of the trophy truck's rear.
#include "content/rigs/kit/beam_axle.h"
#include "game/suspension/models/i_beam.h"
#include "game/suspension/models/trophy_rear.h"

using namespace frames;
using namespace parts;
using namespace shapes;
using bones::Outward;

namespace {

constexpr float kOverhang = 0.42f;  // In units of the rig's gauge.

// Needs a settled rig, as the towers are put where the upper shock bones are. The left wheel's
// bones come first in the array, to match Outward.
void ModelFrame(const Rig& rig, Builder& mesh, std::array<const ShockBones*, 2> shocks) {
    for (int side : {0, 1}) {
        Rail(rig, mesh, Outward(side), kOverhang * rig.gauge);
        ShockTower(rig, mesh, rig.Place(*shocks[side]->ShockUps));
    }
    CrossMembers(rig, mesh, kOverhang * rig.gauge);
}

/// From the rail on its side to a pivot on the frame.
void Hanger(const Rig& rig, Builder& mesh, const Node& pivot) {
    const Vec3 eye = rig.Place(pivot);
    // The sign of x picks the rail, so the pivot must lie off the middle. Multiplying by
    // rig.inward turns z into a distance measured inward.
    Bracket(rig, mesh, RailPoint(rig, Sign(eye.x), eye.z * rig.inward), eye);
}

// ---- Twin I-beam

/// One side's places.
struct BeamPlaces {
    // The pivot lies past the middle, on the far side, so the two beams cross. With the hub at x
    // 0.9 m it is at -0.297, and a 0.2 m tyre puts the kingpin at 0.81 and the seat at 0.62. The
    // left beam passes behind and the right one in front, 0.14 of the gauge apart.
    BeamPlaces(const Rig& rig, int side)
        : hub(rig.Hub(side)),
          kingpin(hub + kLeft * Outward(side) * 0.45f * rig.tyreWidth),
          pivot(-0.33f * hub.x, 0.1f * rig.gauge, 0),
          seat(Lerp(kingpin, pivot, 0.17f)),
          passing(kForward * Outward(side) * 0.07f * rig.gauge) {}

    // Members are initialised in the order declared here. The kingpin and pivot are worked out
    // from the hub, and the seat from those two, so this order must stay.
    Vec3 hub, kingpin, pivot;
    Vec3 seat;     ///< Of the shock and the trailing arm.
    Vec3 passing;  ///< How far the beam bends aside to pass the other one.
};

// Hangs one wheel's bones in a chain: frame bone, beam, knuckle, disk, wheel holder. The beam
// swings what is below it, and the knuckle steers the disk and wheel. The trailing arm and the
// shock run from the root to points on the beam.
void AddBeam(const Rig& rig, int side, FrontIBeamWheel& wheel, float dummyRise) {
    const BeamPlaces at(rig, side);
    // Short of the hub, which keeps the beam's end nearer the wheel's height at the ends of the travel.
    const Vec3 dummy(Lerp(at.pivot.x, at.hub.x, 0.94f), dummyRise, 0);
    wheel.WheelColliderHolder = rig.AddWheel(rig.root, at.hub);
    wheel.FrameBone = rig.Mounted(rig.root, "FrameBone", at.pivot, kZUpTurned, {0, 0, 180});
    wheel.Dummy = rig.Bone(*wheel.FrameBone, "Dummy", dummy);
    wheel.DummyDefPos = wheel.Dummy->LocalPosition();
    // Aimed at the dummy, not at the kingpin, so the bone's z axis is the line from the pivot to
    // the dummy.
    wheel.Arm = rig.Bone(*wheel.FrameBone, "Beam", at.pivot, LookRotation(dummy - at.pivot));
    wheel.CamberMeasurer = rig.Bone(*wheel.Arm, "CamberMeasurer", at.pivot);
    wheel.Knuckle = rig.Mounted(*wheel.Arm, "Knuckle", at.kingpin, kZUp);
    wheel.BrakeDisk = rig.Bone(*wheel.Knuckle, "BrakeDisk", at.hub, side == 0 ? kZLeft : kUpright);
    rig.AddWheelHolder(*wheel.BrakeDisk, at.hub);

    wheel.TrailingArmTarget = rig.Bone(*wheel.Arm, "TrailingArmTarget", at.seat);
    const Vec3 mount = at.seat + Vec3(-Outward(side) * 0.1f, 0.08f, -0.62f * rig.reach);
    wheel.TrailingArmMountBone = rig.Mounted(rig.root, "TrailingArmMount", mount, kUpright);
    wheel.TrailingArm = wheel.TrailingArmMountBone->AddChild("TrailingArm");
    // The higher of two needs. With a radius of 0.5 m, a gauge of 1 and a bump of 0.35 it is 0.8
    // over 0.71; a bump of 0.6 raises it to 0.96, which leaves room for the squeezed shock.
    const float shockHeight = std::max(1.6f * rig.axle.wheelRadius, rig.bump + 0.36f * rig.gauge);
    wheel.PerchBone = rig.Mounted(rig.root, "Perch", {0.92f * at.seat.x, shockHeight, 0}, kZUp);
    wheel.ShockUps = wheel.PerchBone->AddChild("ShockUps");
    wheel.ShockDowns = rig.Bone(*wheel.Arm, "ShockDowns", at.seat + kUp * 0.04f * rig.gauge);
}

/// An idler arm on the frame, and the tie rod from it to the knuckle. Gives the idler's tip.
Node& AddSteering(const Rig& rig, int side, FrontIBeamWheel& wheel) {
    const float g = rig.gauge;
    const Vec3 root = Vec3(Outward(side) * 0.12f, 0.2f, 0.14f) * g;
    const Vec3 tip = root + Vec3(0, -0.05f, 0.14f) * g;
    wheel.SteeringBrace = rig.Mounted(rig.root, "SteeringBrace", root, Euler(0, 0, 180));
    wheel.TieRodStartBone = rig.Bone(*wheel.SteeringBrace, "TieRodStart", tip);
    // Hangs on the knuckle, so AddBeam must have run for this wheel. The end lies ahead of the
    // kingpin, and that distance is the lever that steers.
    wheel.TieRodEndBone = rig.Bone(*wheel.Knuckle, "TieRodEnd",
                                   BeamPlaces(rig, side).kingpin + Vec3(-Outward(side) * 0.06f, 0.05f, 0.2f) * g);
    // Shares its place with the tie rod's start but is a bone of its own, from which the rod
    // between the two idlers is drawn.
    return rig.Bone(*wheel.SteeringBrace, "SteeringRail", tip);
}

void DressBeam(Rig& rig, int side, FrontIBeamWheel& wheel) {
    const BeamPlaces at(rig, side);
    const float g = rig.gauge;
    rig.Dress(*wheel.Arm,
              [&](Builder& mesh) {
                  // From the pivot to this point the beam keeps its full sideways offset, and the
                  // crossing at the middle falls within that stretch: with the kingpin at 0.81 and
                  // the pivot at -0.297, the bend is at 0.31. By the seat the beam is back in
                  // line.
                  const Vec3 bend = Lerp(at.kingpin, at.pivot, 0.45f) + at.passing + kDown * 0.04f * g;
                  const Path path{at.pivot + at.passing, bend, at.seat, at.kingpin};
                  for (size_t i = 1; i < path.size(); ++i) {
                      mesh.Add(Bar(path[i - 1], path[i], 0.035f * g, 0.08f * g), LinkLook(rig));
                      for (const Vec3& flange : {kUp * 0.045f * g, kDown * 0.045f * g})
                          mesh.Add(Bar(path[i - 1] + flange, path[i] + flange, 0.08f * g, 0.018f * g), SpringLook(rig));
                  }
                  mesh.Add(Cylinder(0.06f * g, 0.1f * g, 8), kBrass, path[0], Euler(90, 0, 0));
              })
        .castShadows = true;
    rig.Dress(*wheel.Knuckle, [&](Builder& mesh) {
        mesh.Add(Cylinder(0.042f * g, 0.2f * g, 8), kAlloy, at.kingpin);
        mesh.Add(Rod(at.kingpin, at.hub, 0.04f * g, 6), kCastIron);
        mesh.Add(Bar(at.kingpin + kUp * 0.07f * g, rig.Place(*wheel.TieRodEndBone), 0.04f * g, 0.025f * g), kAlloy);
        Caliper(rig, mesh, at.hub);
    });
    AddLink(rig, *wheel.TrailingArm, *wheel.TrailingArmTarget, 0.032f * g, LinkLook(rig));
    AddLink(rig, *wheel.TieRodStartBone, *wheel.TieRodEndBone, 0.016f * g, kChrome);
    AddLink(rig, *wheel.SteeringBrace, *wheel.TieRodStartBone, 0.02f * g, kCastIron);
    AddBrakeDisk(rig, *wheel.BrakeDisk, at.hub);
    AddShocks(rig, wheel);
}

// ---- Trophy rear

void AddArmBones(const BeamAxle& beam, int side, RearTrophyWheel& wheel) {
    const Rig& rig = beam.rig;
    const float out = Outward(side);
    const Vec3 end = beam.At(out * 0.66f, -0.07f, 0.04f);
    // The arm's forward run is capped at the model's kArmLength and is shorter on a rig with
    // little reach.
    const Vec3 pivot = end + Vec3(0, 0.16f, std::min(TrophyRearSuspension::kArmLength, 0.85f * rig.reach));
    wheel.SteeringAxle = beam.knuckles[side];
    wheel.TrailingArmMount = rig.Mounted(rig.root, "TrailingArmMount", pivot, kUpright);
    wheel.TrailingArm = rig.Bone(*wheel.TrailingArmMount, "TrailingArm", pivot, LookRotation(end - pivot));
    wheel.TrailingArmTarget = rig.Bone(beam.housing, "TrailingArmTarget", end);
    wheel.TrackBarStartBone = rig.Bone(rig.root, "TrackBarStart", RailPoint(rig, out, 0.62f * rig.reach));
    wheel.TrackBarEndBone = rig.Bone(beam.housing, "TrackBarEnd", beam.At(out * 0.1f, 0.22f, 0.03f));
    beam.AddShockBones(side, rig.root, kZDown, 0.66f, 0.6f, 0.42f);
    // AddShockBones has just put this bone on the housing, so the move must come after it. The
    // trailing arm's z axis points at its far end, so the bone lands 0.76 of the way along: 0.91 m
    // on an arm of 1.2.
    wheel.ShockDowns->SetParent(wheel.TrailingArm);
    wheel.ShockDowns->SetLocalPosition(kForward * 0.76f * Distance(end, pivot));
}

}  // namespace

void BuildIBeamFront(Rig& rig) {
    auto& model = rig.Begin<IBeamFrontSuspension>(kUpright);
    const std::array wheels{&model.FLWheel, &model.FRWheel};
    const float g = rig.gauge;
    // Beams come before the steering, whose tie rods end on the knuckles. Dressing waits for
    // Settle, as it reads the places of both back from the bones.
    for (int side : {0, 1}) AddBeam(rig, side, *wheels[side], model.DummyRise());
    model.SteeringRailLBone = AddSteering(rig, 0, model.FLWheel);
    model.SteeringRailRBone = AddSteering(rig, 1, model.FRWheel);
    const Vec3 rack = Vec3(0, 0.25f, 0.14f) * g;
    model.SteeringRackMovingPart = rig.Mounted(rig.root, "SteeringRack", rack, kZRight);
    rig.Settle();

    for (int side : {0, 1}) DressBeam(rig, side, *wheels[side]);
    AddLink(rig, *model.SteeringRailLBone, *model.SteeringRailRBone, 0.016f * g, kChrome);
    rig.Dress(*model.SteeringRackMovingPart,
              [&](Builder& mesh) { mesh.Add(Box(Vec3(0.34f, 0.09f, 0.09f) * g, 0.02f * g), kAlloy, rack); });
    rig.Dress(rig.root, [&](Builder& mesh) {
        ModelFrame(rig, mesh, {wheels[0], wheels[1]});
        mesh.Add(Bar(RailPoint(rig, -1), RailPoint(rig, 1), 0.3f * g, 0.09f * g), FrameLook(rig));
        for (int side : {0, 1}) {
            const BeamPlaces at(rig, side);
            // The beam's eye is modelled aside from the pivot bone by the passing offset, so the
            // mount must be shifted alike to meet it.
            const Vec3 eye = at.pivot + at.passing;
            mesh.Add(Bar(eye, {eye.x, RailPoint(rig, 0).y, eye.z}, 0.12f * g, 0.07f * g), FrameLook(rig));
            Hanger(rig, mesh, *wheels[side]->TrailingArm);
        }
    });
}

void BuildTrophyRear(Rig& rig) {
    auto& model = rig.Begin<TrophyRearSuspension>(kZUp);
    const std::array wheels{&model.RLWheel, &model.RRWheel};
    const float g = rig.gauge;
    BeamAxle beam(rig, {.carrier = kZUp}, {wheels[0], wheels[1]});
    // The model keeps this bone's y axis backwards, and the housing's points up.
    model.RearAxleDummy = rig.Bone(beam.carrier, "RearAxleDummy", rig.Hub(0), LookRotation(kRight, kBack));
    model.RearAxleDummyDefPos = model.RearAxleDummy->LocalPosition();
    // BeamAxle hung the housing on its carrier. From here on what lies under it, from the tube
    // ends to the wheel holders, follows the dummy instead.
    beam.housing.SetParent(model.RearAxleDummy);
    model.RearAxleLeft = beam.tubeEnds[0];
    model.RearAxleRight = beam.tubeEnds[1];
    for (int side : {0, 1}) AddArmBones(beam, side, *wheels[side]);
    model.DriveshaftStart = rig.Bone(rig.root, "DriveshaftStart", TransferOutput(rig));
    model.Driveshaft = model.DriveshaftStart->AddChild("Driveshaft");
    model.DriveshaftTarget = rig.Bone(beam.housing, "DriveshaftTarget", beam.Pinion(BeamAxle::Housing::Regular));
    rig.Settle();

    // False gives the tube ends a plain flange in place of a yoke and leaves out the steering
    // knuckles.
    beam.DressEnds(false);
    rig.Dress(beam.housing,
              [&](Builder& mesh) {
                  beam.ModelHousing(mesh, BeamAxle::Housing::Regular);
                  beam.ModelTruss(mesh);
                  for (const RearTrophyWheel* wheel : wheels) beam.ModelBracket(mesh, *wheel->TrailingArmTarget);
              })
        .castShadows = true;
    AddShaft(rig, *model.Driveshaft, *model.DriveshaftTarget, 0.036f * g);
    for (const RearTrophyWheel* wheel : wheels) {
        AddTrailingArm(rig, *wheel->TrailingArm, *wheel->TrailingArmTarget);
        AddLink(rig, *wheel->TrackBarStartBone, *wheel->TrackBarEndBone, 0.023f * g, LinkLook(rig));
    }
    rig.Dress(rig.root, [&](Builder& mesh) {
        ModelFrame(rig, mesh, {wheels[0], wheels[1]});
        for (const RearTrophyWheel* wheel : wheels) Hanger(rig, mesh, *wheel->TrailingArm);
    });
}
