// The rigs of the solid axles on leaf springs.
#include "game/suspension/models/leaf_axles.h"

#include "content/rigs/kit/beam_axle.h"
#include "game/suspension/models/solid_axle.h"

using namespace frames;
using namespace parts;
using namespace shapes;
using bones::Outward;

namespace {

// `DressAxle` models this housing and the builders ask `Pinion` for the same one, so the
// driveshaft's yoke sits on the pinion that is drawn. Change the kind here, not at one of the
// calls.
constexpr BeamAxle::Housing kHousing = BeamAxle::Housing::Regular;

// In units of the rig's gauge.
constexpr float kHalfLeaf = 0.48f;
constexpr float kLeafOffset = 0.075f;  // Outboard of the rail.
constexpr float kHangerLength = 0.06f;
// Comes to 0.58, which is 0.1 beyond the eyes at 0.48, so that the rail is asked to run on past
// the leaf's hangers.
constexpr float kOverhang = kHalfLeaf + 0.1f;

/// Where a side's spring bracket turns: the leaf's eyes hang below it or, flipped, stand above it.
Vec3 BracketPivot(const BeamAxle& beam, int side) {
    // `RailPoint` is told only the rig and the side, so it can't know which axle is meant. Adding
    // the beam's centre moves the bracket along with its axle, which matters for the tandem, where
    // two beams share one rig.
    const Vec3 rail = RailPoint(beam.rig, Outward(side));
    // With a gauge of 1 the right pivot lies 0.075 m to the right of the rail and 0.06 m below it;
    // `Outward` flips the first offset for the left side.
    return beam.centre + rail + Vec3(Outward(side) * kLeafOffset, -0.06f, 0) * beam.rig.gauge;
}

/// One of the leaf's eyes; `end` is 1 for the front one and -1 for the rear.
Vec3 Eye(const BeamAxle& beam, int side, float end) {
    // Both eyes keep the pivot's x, so a leaf runs straight along the vehicle. With a gauge of 1
    // they lie 0.06 m below the pivot, 0.48 m before and behind it.
    return BracketPivot(beam, side) + Vec3(0, -kHangerLength, end * kHalfLeaf) * beam.rig.gauge;
}

// Where a leaf rests on the axle: in line with its bracket, above the middle of the tube. The
// height counts from the hubs, which are at zero in axle space, and not from the bracket, so
// moving the rail doesn't lift the seat off the tube.
Vec3 LeafSeat(const BeamAxle& beam, int side) {
    return {BracketPivot(beam, side).x, 0.085f * beam.rig.gauge, beam.centre.z};
}

/// The bones of one side that all three models have, but for the leaf's eyes.
void AddSide(const BeamAxle& beam, LeafSpringWheel& wheel, int side, Quat mounts) {
    Rig& rig = beam.rig;
    wheel.Axle = beam.tubeEnds[side];
    // The frame and the bracket share one place but are separate mounts, so the model can write to
    // either without moving the other. `Frame` must be set before `AddShockBones` below, which
    // hangs bones on it.
    wheel.Frame = rig.Mounted(rig.root, "Frame", BracketPivot(beam, side), mounts);
    wheel.SpringBracket = rig.Mounted(rig.root, "SpringBracket", BracketPivot(beam, side), mounts);
    // Two bones start at the seat. This one is carried by the housing and so follows the axle;
    // `LeafSpringBone` hangs on the root, and the visible leaf takes its middle from it.
    wheel.LeafSpringPos = rig.Bone(beam.housing, "LeafSpringPos", LeafSeat(beam, side));
    wheel.LeafSpringBone = rig.Bone(rig.root, "LeafSpringBone", LeafSeat(beam, side));
    beam.AddShockBones(side, *wheel.Frame, kZDownAcross, 0.71f, 0.66f, 0.13f);
}

/// Hangs the eyes on two pieces of the bracket that slide along the frame, and gives those, the front one first.
std::pair<Ref<Node>, Ref<Node>> AddSlidingEyes(const BeamAxle& beam, LeafSpringWheel& wheel, int side, Quat mounts) {
    // Call `AddSide` first: the pieces hang on `SpringBracket`, which is set there.
    const Rig& rig = beam.rig;
    Node& front = rig.Mounted(*wheel.SpringBracket, "FrontFrame", Eye(beam, side, 1), mounts);
    Node& rear = rig.Mounted(*wheel.SpringBracket, "RearFrame", Eye(beam, side, -1), mounts);
    wheel.FrontLeafMount = front.AddChild("FrontLeafMount");
    wheel.RearLeafMount = rear.AddChild("RearLeafMount");
    // Both halves have the same type, so callers that tie them in the wrong order still compile,
    // and the leaf's ends trade places.
    return {front, rear};
}

// Draws the leaf through its front eye, its middle and its rear eye. It reads just those three
// bones, so it serves the sliding eyes of the single axles and the tilting mount of the tandem
// alike.
void DressLeaf(const BeamAxle& beam, const LeafSpringWheel& wheel, int side) {
    Rig& rig = beam.rig;
    const float g = rig.gauge;
    Strip& leaf = AddStrip(rig.Bone(rig.root, "Leaf", {}), *wheel.FrontLeafMount, *wheel.LeafSpringBone,
                           *wheel.RearLeafMount, 0.07f * g, 0.018f * g, LinkLook(rig));
    leaf.leaves = 4;
    UseRigMaterial(leaf);
    // One mesh under one name serves each side and axle of the rig, so nothing in it may depend on
    // `side`. Taking the pivot away from the eye sees to that: what is left is 0.06 down and 0.48
    // forward or back, times the gauge.
    const MeshPtr hangers = rig.Shared("Hangers", [&](Builder& mesh) {
        for (const float end : {-1.0f, 1.0f}) {
            const Vec3 eye = Eye(beam, side, end) - BracketPivot(beam, side);
            // Starts two hanger lengths above the eye. As the eye is one length below the pivot,
            // and the pivot 0.06 below the rail's point, the top comes out level with that point.
            Bracket(rig, mesh, eye + kUp * 2.0f * kHangerLength * g, eye);
        }
    });
    rig.Attach(*wheel.SpringBracket, hangers, BracketPivot(beam, side));
}

/// The clamp that holds a leaf to the tube.
void ModelUBolts(Builder& mesh, const BeamAxle& beam, int side) {
    const float g = beam.rig.gauge;
    // All the offsets below count from the seat, 0.085 above the hubs at a gauge of 1. The bolts
    // reach 0.15 below it, so they pass 0.065 under hub height and close around the tube.
    const Vec3 seat = LeafSeat(beam, side);
    mesh.Add(Box(Vec3(0.11f, 0.018f, 0.17f) * g), SpringLook(beam.rig), seat + kUp * 0.045f * g);
    for (const float x : {-0.045f, 0.045f}) {
        const auto at = [&](float y, float z) { return seat + Vec3(x, y, z) * g; };
        // Five points make a U that is open at the top: down one side of the tube, round beneath
        // it and up the other side.
        mesh.Add(Tube({at(0.07f, -0.062f), at(-0.12f, -0.062f), at(-0.15f, 0), at(-0.12f, 0.062f), at(0.07f, 0.062f)},
                      0.01f * g, 3),
                 kBrass);
    }
}

/// The axle and its springs. `brackets` are further bones on the housing that need one.
void DressAxle(const BeamAxle& beam, std::array<LeafSpringWheel*, 2> wheels, bool steered,
               std::initializer_list<const Node*> brackets = {}) {
    // Needs the settled rig, since the brackets are modelled at the bones' places. The housing is
    // made to cast a shadow, unlike the usual part.
    beam.DressEnds(steered);
    beam.rig
        .Dress(beam.housing,
               [&](Builder& mesh) {
                   beam.ModelHousing(mesh, kHousing);
                   for (const Node* eye : brackets) beam.ModelBracket(mesh, *eye);
                   for (int side : {0, 1}) {
                       ModelUBolts(mesh, beam, side);
                       beam.ModelBracket(mesh, *wheels[side]->ShockDowns);
                   }
               })
        .castShadows = true;
    for (int side : {0, 1}) DressLeaf(beam, *wheels[side], side);
}

/// A rail and its shock towers, for the wheels of one side.
void DressFrame(Rig& rig, std::initializer_list<const LeafSpringWheel*> wheels, int side, float overhang) {
    // The mesh hangs on the first wheel's frame, so the list must not be empty. For the tandem
    // that one rail carries the towers of two wheels.
    rig.Dress(*(*wheels.begin())->Frame, [&](Builder& mesh) {
        Rail(rig, mesh, Outward(side), overhang);
        for (const LeafSpringWheel* wheel : wheels) ShockTower(rig, mesh, rig.Place(*wheel->ShockUps));
        // Cross members span both rails, so only the left side models them; otherwise they would
        // be drawn twice.
        if (side == 0) CrossMembers(rig, mesh, overhang);
    });
}

/// From the left rail down to the right of the housing. Gives those two ends.
std::pair<Ref<Node>, Ref<Node>> AddTrackBar(const BeamAxle& beam) {
    // The negative offsets put both ends on the side of the axle that faces away from the other
    // axle.
    const Rig& rig = beam.rig;
    return {rig.Bone(rig.root, "TrackBarStart", RailPoint(rig, -1, -0.13f * rig.gauge) + kDown * 0.06f * rig.gauge),
            rig.Bone(beam.housing, "TrackBarEnd", beam.At(0.42f, 0.15f, -0.12f))};
}

/// A yoke on the housing that is turned to `frame`, and the end of its shaft.
std::pair<Ref<Node>, Ref<Node>> AddYoke(const BeamAxle& beam, Vec3 place, Quat frame) {
    // The two bones share a place, but only the yoke is turned. The builders tie them to a model's
    // `Start` and `End`, and the visible shaft is drawn from the second one.
    return {beam.rig.Bone(beam.housing, "Yoke", place, frame), beam.rig.Bone(beam.housing, "Shaft", place)};
}

// What the single and the tandem rear axles have in common; `z` moves the axle along the vehicle.
// The leaf's eyes are left to the caller, because the two rigs hang them differently.
BeamAxle AddRearAxle(Rig& rig, std::array<SolidAxleRearWheel*, 2> wheels, float pivotInset, float z = 0) {
    const BeamAxle::Frames frames{kZUp, kZUpTurned, pivotInset, {kZUp, kZUp}, {}, {kUpright, kUpright}};
    const BeamAxle beam(rig, frames, {wheels[0], wheels[1]}, z);
    for (int side : {0, 1}) {
        AddSide(beam, *wheels[side], side, kZUp);
        wheels[side]->SteeringAxle = beam.knuckles[side];
    }
    return beam;
}

}  // namespace

// The bones must all be assigned before `Settle`. Within that, the order follows what each step
// reads: sides before eyes, and knuckles and tie rod bones before the drag link's end.
void BuildLeafFront(Rig& rig) {
    auto& model = rig.Begin<SolidAxleFrontSuspension>(kZUpTurned);
    const std::array wheels{&model.FLWheel, &model.FRWheel};
    BeamAxle beam(
        rig, {kZUpTurned, kZRight, solid_axle::kPivotInset, {kZUpTurned, kZUpTurned}, {0, 90, 90}, {kZLeft, kZLeft}},
        {wheels[0], wheels[1]});
    for (int side : {0, 1}) {
        SolidAxleFrontWheel& wheel = *wheels[side];
        AddSide(beam, wheel, side, kZUpTurned);
        std::tie(wheel.FrameFront, wheel.FrameRear) = AddSlidingEyes(beam, wheel, side, kZUpTurned);
        wheel.Perch = rig.Mounted(beam.housing, "Perch", LeafSeat(beam, side), kZUpTurned);
        // `AddSide` put this bone straight on the housing. Moved under the perch, it also follows
        // what the model does to the perch; the two share a place, the leaf's seat.
        wheel.LeafSpringPos->SetParent(wheel.Perch);
        wheel.Knuckle = beam.knuckles[side];
        wheel.TieRodBone = beam.AddSteeringArm(side, -0.02f);
        wheel.Driveshaft = beam.AddJoint(side, kZLeft);
    }
    model.FrontAxleDummy = beam.housing;
    std::tie(model.DriveshaftStart, model.DriveshaftEnd) = AddYoke(beam, beam.Pinion(kHousing), kYRight);
    // Hangs on the root, so it stays with the vehicle while the yoke rides on the axle, and the
    // shaft has to bridge the changing gap.
    model.DriveshaftTarget = rig.Bone(rig.root, "DriveshaftTarget", TransferOutput(rig));
    std::tie(model.TrackBarStart, model.TrackBarEnd) = AddTrackBar(beam);
    const Vec3 steeringBox = RailPoint(rig, -1, -0.26f * rig.gauge) + kDown * 0.07f * rig.gauge;
    model.SteeringRack = rig.Mounted(rig.root, "SteeringRack", steeringBox, kZLeft);
    model.TieRodStart = model.SteeringRack->AddChild("TieRodStart");
    // The drag link crosses from the box on the left rail to the right knuckle, and ends where the
    // tie rod does. It reads the right `TieRodBone`, so the loop above must have run.
    model.TieRodEnd = rig.Bone(*model.FRWheel.Knuckle, "TieRodEnd", rig.Place(*model.FRWheel.TieRodBone));
    rig.Settle();

    // The wheels are passed one by one because an array of pointers to a derived class doesn't
    // convert to an array of pointers to its base.
    DressAxle(beam, {wheels[0], wheels[1]}, true, {model.TrackBarEnd});
    for (int side : {0, 1}) DressFrame(rig, {wheels[side]}, side, kOverhang * rig.gauge);
    AddLink(rig, *model.FLWheel.TieRodBone, *model.FRWheel.TieRodBone, 0.021f * rig.gauge, LinkLook(rig));
    AddLink(rig, *model.TieRodEnd, *model.TieRodStart, 0.018f * rig.gauge, LinkLook(rig));
    AddLink(rig, *model.TrackBarEnd, *model.TrackBarStart, 0.02f * rig.gauge, SpringLook(rig));
    AddShaft(rig, *model.DriveshaftEnd, *model.DriveshaftTarget, 0.034f * rig.gauge);
}

// Follows the front's order, with nothing to steer: no perch, tie rod or rack. `AddRearAxle` has
// already added the brackets on which the eyes hang.
void BuildLeafRear(Rig& rig) {
    auto& model = rig.Begin<SolidAxleRearSuspension>(kZUp);
    const std::array wheels{&model.RLWheel, &model.RRWheel};
    const BeamAxle beam = AddRearAxle(rig, wheels, solid_axle::kPivotInset);
    for (int side : {0, 1})
        std::tie(wheels[side]->FrontFrame, wheels[side]->RearFrame) = AddSlidingEyes(beam, *wheels[side], side, kZUp);
    model.RearAxleDummy = beam.housing;
    std::tie(model.DriveshaftStart, model.DriveshaftEnd) = AddYoke(beam, beam.Pinion(kHousing), kZUp);
    model.DriveshaftTarget = rig.Bone(rig.root, "DriveshaftTarget", TransferOutput(rig));
    std::tie(model.TrackBarStart, model.TrackBarEnd) = AddTrackBar(beam);
    rig.Settle();

    DressAxle(beam, {wheels[0], wheels[1]}, false, {model.TrackBarEnd});
    for (int side : {0, 1}) DressFrame(rig, {wheels[side]}, side, kOverhang * rig.gauge);
    AddLink(rig, *model.TrackBarEnd, *model.TrackBarStart, 0.02f * rig.gauge, SpringLook(rig));
    AddShaft(rig, *model.DriveshaftEnd, *model.DriveshaftTarget, 0.034f * rig.gauge);
}

void BuildLeafTandem(Rig& rig) {
    // Room for the largest tyres that the model allows.
    const float apart = 1.33f * rig.axle.wheelRadius;
    // `apart` is the way from the middle to each axle, so the hubs stand 2.66 radii from each
    // other. Wheels of 0.4 m take 0.8 m of the 1.064 m between the axles, which leaves 0.264 m.
    auto& model = rig.Begin<SolidAxleDoubleRearSuspension>(kZUp);
    const auto wheels = model.Wheels();
    const BeamAxle first = AddRearAxle(rig, {wheels[0], wheels[1]}, 0, apart);
    const BeamAxle second = AddRearAxle(rig, {wheels[2], wheels[3]}, 0, -apart);
    // Wheels 0 and 1 belong to the first axle, 2 and 3 to the second, so `i < 2` picks the beam
    // and `i % 2` the side.
    for (int i = 0; i < 4; ++i) {
        const BeamAxle& beam = i < 2 ? first : second;
        SolidAxleRearWheel& wheel = *wheels[i];
        // Here both eyes are fixed to one mount at the pivot, so the leaf tilts as a whole instead
        // of having ends that slide.
        wheel.LeafMount = rig.Mounted(*wheel.SpringBracket, "LeafMount", BracketPivot(beam, i % 2), kZUp);
        wheel.FrontLeafMount = rig.Bone(*wheel.LeafMount, "FrontEye", Eye(beam, i % 2, 1));
        wheel.RearLeafMount = rig.Bone(*wheel.LeafMount, "RearEye", Eye(beam, i % 2, -1));
    }
    model.RearAxleDummy = first.housing;
    model.RearRearAxleDummy = second.housing;
    std::tie(model.DriveshaftStart, model.DriveshaftEnd) = AddYoke(first, first.Pinion(kHousing), kZUp);
    std::tie(model.Driveshaft3rdStart, model.Driveshaft3rdEnd) = AddYoke(second, second.Pinion(kHousing), kZUp);
    // A yoke on the back of the first housing, facing the second axle. The second axle's shaft
    // ends here, while the first axle's goes on to the transfer output.
    std::tie(model.DriveshaftConnectingStart, model.DriveshaftConnectingEnd) =
        AddYoke(first, first.At(0, 0, -0.16f), kZUp);
    model.DriveshaftTarget = rig.Bone(rig.root, "DriveshaftTarget", TransferOutput(rig));
    rig.Settle();

    DressAxle(first, {wheels[0], wheels[1]}, false);
    DressAxle(second, {wheels[2], wheels[3]}, false);
    // Each side gets one rail for both axles. Adding `apart` carries it past the outer eyes: with
    // wheels of 0.4 m and a gauge of 1 it is 1.112 m, against 1.012 m for the eye.
    for (int side : {0, 1}) DressFrame(rig, {wheels[side], wheels[side + 2]}, side, apart + kOverhang * rig.gauge);
    AddShaft(rig, *model.DriveshaftEnd, *model.DriveshaftTarget, 0.034f * rig.gauge);
    AddShaft(rig, *model.Driveshaft3rdEnd, *model.DriveshaftConnectingEnd, 0.034f * rig.gauge);
}
