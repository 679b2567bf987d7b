// The rigs of the solid axles on links and coils.
#include "game/suspension/models/link_axles.h"

#include "content/rigs/kit/beam_axle.h"
#include "game/suspension/models/solid_axle.h"

using namespace frames;
using namespace parts;
using namespace shapes;
using bones::Outward;
using enum BeamAxle::Housing;

namespace {

// In units of the rig's gauge.
constexpr float kOverhang = 0.42f;
constexpr float kLowerLinkRadius = 0.03f;
constexpr float kUpperLinkRadius = 0.023f;
constexpr float kRodRadius = 0.021f;
constexpr float kShaftRadius = 0.036f;

/// A link from the frame to the housing.
struct Arm {
    // Both are borrowed from the node tree, which holds the bones. `DressLinks` follows them
    // without a check, so an arm must be filled in before it is dressed.
    Node* start = nullptr;
    Node* end = nullptr;
};

/// One side of a four-link.
struct Arms {
    // Each link gets a bracket on the housing, but only the lower one gets a bracket on the rail
    // as well.
    Arm lower;
    Arm upper;
};
using FourLink = std::array<Arms, 2>;

/// `upperSpread` is where the upper links meet the axle, as a share of the half track. Near the middle they form a
/// triangle, which holds the axle sideways without a track bar.
FourLink AddFourLink(const BeamAxle& beam, float upperSpread, std::array<Node*, 2> rails) {
    // `rails` are the parents of the links' front-side bones: the truck passes its two moving
    // rails, the others the root twice.
    const Rig& rig = beam.rig;
    const float g = rig.gauge;
    FourLink links;
    for (int side : {0, 1}) {
        const float out = Outward(side);
        // The links start along the rail towards the middle of the wheelbase. With a reach of 1.5
        // m the lower one starts 1.2 m from the axle and the upper one 0.93 m. Taking `out *
        // 0.07f` away moves the upper start towards the vehicle's middle on either side.
        links[side] = {{&rig.Bone(*rails[side], "ArmStart", RailPoint(rig, out, 0.8f * rig.reach) + kDown * 0.14f * g),
                        &rig.Bone(beam.housing, "ArmEnd", beam.At(out * 0.58f, -0.06f, 0.08f))},
                       {&rig.Bone(*rails[side], "UpperArmStart",
                                  RailPoint(rig, out, 0.62f * rig.reach) - Vec3(out * 0.07f, 0.02f, 0) * g),
                        &rig.Bone(beam.housing, "UpperArmEnd", beam.At(out * upperSpread, 0.2f, 0.03f))}};
    }
    return links;
}

/// `group`, if given, takes the links so that they can be hidden together.
void DressLinks(const Rig& rig, const FourLink& links, const Look& lowerLook, Node* group = nullptr) {
    // Without a group the links stay where `AddLink` put them.
    for (const Arms& arms : links) {
        for (const auto& [arm, radius, look] :
             {std::tuple(arms.lower, kLowerLinkRadius, lowerLook), {arms.upper, kUpperLinkRadius, LinkLook(rig)}}) {
            Node& link = AddLink(rig, *arm.start, *arm.end, radius * rig.gauge, look);
            if (!group) continue;
            // Under the group, the link's parent no longer says where it begins, so the span is
            // given the arm's start outright. Leave this out and a grouped link would lose that
            // end.
            link.Require<Span>().from = arm.start;
            link.SetParent(group);
        }
    }
}

/// A rail with its shock tower and its lower link's bracket.
void ModelRail(Builder& mesh, const Rig& rig, int side, const SuspensionWheel& wheel, const Arms& arms) {
    // The bracket is placed from the bone itself, so it follows if `AddFourLink` moves the link's
    // start.
    const Vec3 eye = rig.Place(*arms.lower.start);
    Rail(rig, mesh, Outward(side), kOverhang * rig.gauge);
    ShockTower(rig, mesh, rig.Place(*wheel.ShockUps));
    // `RailPoint` measures towards the other axle, whereas `eye.z` is signed along the vehicle.
    // The product turns one into the other: on a front axle, -1.2 times -1 gives 1.2, and on a
    // rear axle 1.2 times 1 gives the same, so the bracket hangs straight down from the rail.
    Bracket(rig, mesh, RailPoint(rig, Outward(side), eye.z * rig.inward), eye);
    // These join both rails, so just one side may add them.
    if (side == 0) CrossMembers(rig, mesh, kOverhang * rig.gauge);
}

/// Both rails as one mesh, with a brace between the shock towers.
void DressFrame(Rig& rig, const SuspensionWheel& left, const SuspensionWheel& right, const FourLink& links) {
    // Here the rails don't move on their own, so one mesh on the root is enough. The truck instead
    // dresses each rail on its own bone.
    rig.Dress(rig.root, [&](Builder& mesh) {
        ModelRail(mesh, rig, 0, left, links[0]);
        ModelRail(mesh, rig, 1, right, links[1]);
        const Vec3 above = kUp * 0.03f * rig.gauge;
        mesh.Add(Rod(rig.Place(*left.ShockUps) + above, rig.Place(*right.ShockUps) + above, 0.022f * rig.gauge, 6),
                 FrameLook(rig));
    });
}

// Puts the brackets into the same mesh as the housing, so a housing that is hidden takes its
// brackets with it.
void ModelAxle(Builder& mesh, const BeamAxle& beam, BeamAxle::Housing kind, const FourLink& links) {
    beam.ModelHousing(mesh, kind);
    for (const Arms& arms : links) {
        beam.ModelBracket(mesh, *arms.lower.end);
        beam.ModelBracket(mesh, *arms.upper.end);
    }
}

/// Where the pinion brake sits: on the side of the differential away from the driveshaft.
Vec3 PinionBrakePlace(const BeamAxle& beam) {
    return beam.At(0, 0.17f, -0.175f);
}

/// The pinion brake goes under `pinion`, which spins.
void AddChoices(const BeamAxle& beam, AxleChoices& choices, Node& pinion) {
    // Call this before hanging anything on `RegularAxle` or `RockwellAxle`, and once `pinion`
    // exists. The first three nodes ride on the housing and don't spin.
    choices.RegularAxle = beam.housing.AddChild("RegularAxle");
    choices.RockwellAxle = beam.housing.AddChild("RockwellAxle");
    choices.RegularBrake = beam.housing.AddChild("RegularBrake");
    choices.PinionBrake = pinion.AddChild("PinionBrake");
}

/// `extras` adds to both housings.
void DressChoices(const BeamAxle& beam, const AxleChoices& choices, const FourLink& links,
                  const std::function<void(Builder&)>& extras) {
    Rig& rig = beam.rig;
    const float g = rig.gauge;
    // Both housings are built, whichever is chosen, since the choice only shows or hides their
    // nodes. `extras` therefore runs twice and should do no more than add to the mesh it is given.
    for (const auto kind : {Regular, TopLoader}) {
        rig.Dress(kind == Regular ? *choices.RegularAxle : *choices.RockwellAxle,
                  [&](Builder& mesh) {
                      ModelAxle(mesh, beam, kind, links);
                      extras(mesh);
                  })
            .castShadows = true;
    }
    // Cylinders at the wheels, and the line that feeds them.
    rig.Dress(*choices.RegularBrake, [&](Builder& mesh) {
        // Only the side with positive x is spelled out, and `AddPair` supplies the other. The line
        // below starts at 0.58, where the cylinder ends, and runs in to 0.14, near the
        // differential.
        mesh.AddPair(Rod(beam.At(0.7f, 0.01f, -0.09f), beam.At(0.58f, 0.01f, -0.09f), 0.04f * g, 6), kBrass);
        mesh.AddPair(Rod(beam.At(0.58f, 0.01f, -0.09f), beam.At(0.14f, 0.05f, -0.07f), 0.008f * g, 3), kBrass);
    });
    rig.Dress(*choices.PinionBrake, [&](Builder& mesh) {
        // Turned by 90 degrees so that the disc's axis lies along the vehicle, as the shaft below
        // does.
        mesh.Add(Cylinder(0.12f * g, 0.014f * g, 12), kChrome, PinionBrakePlace(beam), Euler(90, 0, 0));
        mesh.Add(Box(Vec3(0.13f, 0.04f, 0.03f) * g), kBrass, PinionBrakePlace(beam));
        // `inward` points the shaft at the other axle on front and rear alike. It covers 0.17 of
        // the 0.175 by which the brake stands off, so it ends almost at the axle's middle.
        mesh.Add(Rod(PinionBrakePlace(beam), PinionBrakePlace(beam) + kForward * rig.inward * 0.17f * g, 0.035f * g, 6),
                 kCastIron);
    });
}

// ---- Truck

/// The bones that the truck's front and rear share. `railFrame` turns the mounts of the rails.
FourLink AddTruckBones(const BeamAxle& beam, TruckAxleBones& model, std::array<TruckAxleWheel*, 2> wheels,
                       Quat railFrame) {
    const Rig& rig = beam.rig;
    // The rails are bones that the model moves, and the links, shocks and track bar hang on them,
    // so they come first.
    model.MiddleFrameL = rig.Mounted(rig.root, "MiddleFrameL", RailPoint(rig, -1), railFrame);
    model.MiddleFrameR = rig.Mounted(rig.root, "MiddleFrameR", RailPoint(rig, 1), railFrame);
    const std::array<Node*, 2> rails{model.MiddleFrameL, model.MiddleFrameR};
    // At 0.36 of the half track the upper links are too far apart to hold the axle sideways as the
    // closer ones of `AddSteeredAxleBones` do, hence the track bar below.
    const FourLink links = AddFourLink(beam, 0.36f, rails);
    for (int side : {0, 1}) {
        wheels[side]->Axle = beam.tubeEnds[side];
        // The model is told of the lower links only. The upper ones are known just to the returned
        // `FourLink`, which the builder must keep for dressing.
        wheels[side]->ControlArmStart = links[side].lower.start;
        wheels[side]->ControlArmEnd = links[side].lower.end;
        beam.AddShockBones(side, *rails[side], kZDown, 0.66f, 0.62f);
    }
    model.ControlArms = rig.root.AddChild("ControlArms");
    model.TrackBarStart =
        rig.Bone(*rails[0], "TrackBarStart", RailPoint(rig, -1, -0.13f * rig.gauge) + kDown * 0.05f * rig.gauge);
    model.TrackBarEnd = rig.Bone(beam.housing, "TrackBarEnd", beam.At(0.5f, 0.14f, -0.12f));
    // Two marks, one on the pinion of each housing, give the places where the driveshaft may meet
    // the axle. `DriveshaftEnd` starts at the regular one.
    model.DriveshaftStartRegularAxlePos = rig.Bone(beam.housing, "RegularPinion", beam.Pinion(Regular));
    model.DrivehsaftStartRockwellAxlePos = rig.Bone(beam.housing, "TopPinion", beam.Pinion(TopLoader));
    model.DriveshaftEnd = rig.Bone(beam.housing, "DriveshaftEnd", beam.Pinion(Regular));
    model.DriveshaftStart = rig.Bone(rig.root, "DriveshaftStart", TransferOutput(rig));
    model.MiddleDriveshaft = rig.Bone(rig.root, "MiddleDriveshaft", TransferOutput(rig), kTurned);
    model.PinionShaft = rig.Bone(beam.housing, "PinionShaft", PinionBrakePlace(beam), kYRight);
    // The pinion brake goes under `PinionShaft`, so that bone must be set by now.
    AddChoices(beam, model, *model.PinionShaft);
    return links;
}

// Runs after `Settle`, with the links that `AddTruckBones` returned.
void DressTruckAxle(const BeamAxle& beam, const TruckAxleBones& model, std::array<TruckAxleWheel*, 2> wheels,
                    const FourLink& links) {
    Rig& rig = beam.rig;
    const float g = rig.gauge;
    DressChoices(beam, model, links, [&](Builder& mesh) { beam.ModelBracket(mesh, *model.TrackBarEnd); });
    for (int side : {0, 1}) {
        // Each rail is a mesh of its own on its own bone, so that it moves with the links and
        // shocks that hang there.
        rig.Dress(side == 0 ? *model.MiddleFrameL : *model.MiddleFrameR,
                  [&](Builder& mesh) { ModelRail(mesh, rig, side, *wheels[side], links[side]); });
    }
    DressLinks(rig, links, LinkLook(rig), model.ControlArms);
    AddLink(rig, *model.TrackBarEnd, *model.TrackBarStart, kRodRadius * g, SpringLook(rig));
    AddShaft(rig, *model.DriveshaftEnd, *model.DriveshaftStart, kShaftRadius * g);
    rig.Dress(*model.MiddleDriveshaft, [&](Builder& mesh) {
        mesh.Add(Cylinder(0.075f * g, 0.03f * g, 6), kCastIron, TransferOutput(rig), Euler(90, 0, 0));
    });
}

// ---- Crawler and monster truck

FourLink AddSteeredAxleBones(BeamAxle& beam, std::array<SteeredAxleWheel*, 2> wheels, std::array<Quat, 2> joints) {
    // The crawler and the monster truck have no moving rails, so the links and shocks hang on the
    // root. With the upper links at 0.15 of the half track, no track bar is added.
    Node& root = beam.rig.root;
    const FourLink links = AddFourLink(beam, 0.15f, {&root, &root});
    for (int side : {0, 1}) {
        wheels[side]->Knuckle = beam.knuckles[side];
        wheels[side]->Joint = beam.AddJoint(side, joints[side]);
        wheels[side]->ArmStart = links[side].lower.start;
        wheels[side]->ArmEnd = links[side].lower.end;
        beam.AddShockBones(side, root, kZDown, 0.68f, 0.56f);
    }
    return links;
}

/// The hydraulic cylinder that steers the axle.
Vec3 RamPlace(const BeamAxle& beam) {
    return beam.At(0.2f, 0.11f, -0.21f);
}

void ModelRam(Builder& mesh, const BeamAxle& beam) {
    const float g = beam.rig.gauge;
    // The barrel sits off centre: with a gauge of 1 it runs from 0.028 m left of `RamPlace` to
    // 0.196 m right of it. The crawler's rod starts at 0.1 m, inside the barrel, and so seems to
    // slide out of it.
    const Vec3 half = kRight * 0.14f * g;
    mesh.Add(Rod(RamPlace(beam) - half * 0.2f, RamPlace(beam) + half * 1.4f, 0.036f * g), kBrass);
    // A foot that ties the barrel to the housing, 0.084 m to the right of `RamPlace` at a gauge of
    // 1.
    mesh.Add(Bar(beam.At(0.3f), RamPlace(beam) + half * 0.6f, 0.08f * g, 0.03f * g), kCastIron);
}

}  // namespace

// `AddTruckBones` must come before the steering, which hangs on the left rail.
void BuildTruckFront(Rig& rig) {
    auto& model = rig.Begin<AssetFrontSuspension>(kZUp);
    const std::array wheels{&model.FLWheel, &model.FRWheel};
    const float g = rig.gauge;
    BeamAxle beam(rig, {kZUp, kZLeft, solid_axle::kPivotInset, {kTurned, kTurned}, {0, 90, 0}, {kZLeft, kZLeft}},
                  {wheels[0], wheels[1]});
    const FourLink links = AddTruckBones(beam, model, {wheels[0], wheels[1]}, kUpright);
    for (int side : {0, 1}) {
        wheels[side]->Knuckle = beam.knuckles[side];
        wheels[side]->ConnectingTieRodBone = beam.AddSteeringArm(side, -0.02f);
        wheels[side]->Joint = beam.AddJoint(side, kZLeft);
    }
    model.FrontAxleDummy = beam.housing;
    // The left rail has a negative x, so adding 0.07 moves the box towards the vehicle's middle.
    const Vec3 steeringBox = RailPoint(rig, -1, -0.16f * g) + Vec3(0.07f, -0.05f, 0) * g;
    const Vec3 pitmanTip = steeringBox + Vec3(0, -0.05f, 0.16f) * g;
    model.SteeringRod = rig.Mounted(*model.MiddleFrameL, "SteeringRod", steeringBox, kZDown);
    // A child of the steering rod, placed at the tip of its arm, so turning the rod swings the
    // drag link's end.
    model.TieRodStart = rig.Bone(*model.SteeringRod, "TieRodStart", pitmanTip);
    // A second arm on the right side, apart from the one for the tie rod, so the two rods don't
    // meet at the same point.
    model.TieRodEnd = beam.AddSteeringArm(1, 0.1f);
    rig.Settle();

    beam.DressEnds(true, false);
    DressTruckAxle(beam, model, {wheels[0], wheels[1]}, links);
    // The box and its arm are one mesh on the bone that turns. Both are modelled in axle space, so
    // `steeringBox` and `pitmanTip` serve here unchanged.
    rig.Dress(*model.SteeringRod, [&](Builder& mesh) {
        mesh.Add(Cylinder(0.045f * g, 0.1f * g, 6), kCastIron, steeringBox + kUp * 0.04f * g);
        mesh.Add(Bar(steeringBox, pitmanTip, 0.04f * g, 0.025f * g), kBrass);
    });
    AddLink(rig, *wheels[0]->ConnectingTieRodBone, *wheels[1]->ConnectingTieRodBone, kRodRadius * g, LinkLook(rig));
    AddLink(rig, *model.TieRodEnd, *model.TieRodStart, 0.018f * g, LinkLook(rig));
}

// Shares the truck's bones and dressing with the front, but has no steering arms. The rails'
// mounts face backwards here, where the front's face ahead.
void BuildTruckRear(Rig& rig) {
    auto& model = rig.Begin<AssetRearSuspension>(kZUp);
    const std::array wheels{&model.RLWheel, &model.RRWheel};
    const BeamAxle beam(rig, {kZUp, kTurned, solid_axle::kPivotInset, {kUpright, kUpright}, {}, {kUpright, kUpright}},
                        {wheels[0], wheels[1]});
    const FourLink links = AddTruckBones(beam, model, {wheels[0], wheels[1]}, kTurned);
    for (int side : {0, 1}) wheels[side]->SteeringAxis = beam.knuckles[side];
    model.RearAxleDummy = beam.housing;
    rig.Settle();

    beam.DressEnds(false, false);
    DressTruckAxle(beam, model, {wheels[0], wheels[1]}, links);
}

void BuildCrawlerAxle(Rig& rig) {
    auto& model = rig.Begin<CrawlerSolidAxleSuspension>(kUpright);
    // One model serves both ends of the vehicle. It must know its side before `Settle`, which
    // applies its values and poses it.
    model.SuspensionSide = rig.kind.side;
    const bool front = rig.kind.side == Side::Front;
    const std::array wheels{&model.LWheel, &model.RWheel};
    // Front and rear turn the spinning bones opposite ways: their y axis points right at the front
    // and left at the rear.
    const Quat spinning = front ? kYRight : kYLeft;
    const float g = rig.gauge;
    BeamAxle beam(rig, {kZUp, kZUp, 0, {kYRight, kYRight}, {}, {spinning, spinning}}, {wheels[0], wheels[1]});
    const FourLink links = AddSteeredAxleBones(beam, {wheels[0], wheels[1]}, {spinning, spinning});
    for (int side : {0, 1}) {
        wheels[side]->Axle = beam.tubeEnds[side];
        wheels[side]->TieRod = beam.AddSteeringArm(side, -0.02f);
    }
    model.AxleDummy = beam.housing;
    // The rack hangs on the housing rather than on the frame, so the ram and its rod travel with
    // the axle and suspension movement doesn't steer the wheels.
    model.SteeringRack = rig.Mounted(beam.housing, "SteeringRack", RamPlace(beam), front ? kUpright : kTurned);
    model.SteeringRodStart = rig.Bone(*model.SteeringRack, "SteeringRodStart", RamPlace(beam) + kRight * 0.1f * g);
    model.SteeringRodEnd = beam.AddSteeringArm(1, 0.11f);

    model.RockwellShaft = rig.Bone(beam.housing, "RockwellShaft", PinionBrakePlace(beam), kYRight);
    AddChoices(beam, model, *model.RockwellShaft);
    // These hang on the housing that they belong to, not on the beam, so they come and go with the
    // chosen axle. `AddChoices` has to run first.
    model.RegularDriveshaft1Start = rig.Bone(*model.RegularAxle, "Yoke", beam.Pinion(Regular));
    model.RegularDriveshaft1End = rig.Bone(*model.RegularAxle, "Shaft", beam.Pinion(Regular));
    model.RockwellDriveshaft1End = rig.Bone(*model.RockwellAxle, "Shaft", beam.Pinion(TopLoader));
    // Each of the four gets a bone of its own, though name and place are the same, so the model
    // can move one without dragging the others.
    for (Ref<Node>* bone : {&model.RegularDriveshaft2Start, &model.RegularDriveshaft2End,
                            &model.RockwellDriveshaft2Start, &model.RockwellDriveshaft2End})
        *bone = rig.Bone(rig.root, "TransferOutput", TransferOutput(rig));
    rig.Settle();

    beam.DressEnds(true, false);
    // The truss and the ram go into both housings, so whichever one is shown has them.
    DressChoices(beam, model, links, [&](Builder& mesh) {
        beam.ModelTruss(mesh);
        ModelRam(mesh, beam);
    });
    DressFrame(rig, model.LWheel, model.RWheel, links);
    DressLinks(rig, links, SpringLook(rig));
    AddLink(rig, *model.LWheel.TieRod, *model.RWheel.TieRod, 0.025f * g, LinkLook(rig));
    AddLink(rig, *model.SteeringRodStart, *model.SteeringRodEnd, 0.018f * g, kChrome);
    // A shaft for each housing, each starting from a bone under its own choice.
    AddShaft(rig, *model.RegularDriveshaft1End, *model.RegularDriveshaft2End, kShaftRadius * g);
    AddShaft(rig, *model.RockwellDriveshaft1End, *model.RockwellDriveshaft2End, kShaftRadius * g);
}

void BuildMonsterAxle(Rig& rig) {
    auto& model = rig.Begin<MonsterSuspension>(kUpright);
    model.SuspensionSide = rig.kind.side;
    const std::array wheels{&model.LWheel, &model.RWheel};
    // The z axes point away from the vehicle on both sides. At the rear the pair is swapped, so
    // there the spinning bones' z axes point to the middle.
    const std::array outboard{kZLeft, kZRight};
    const std::array spinning = rig.kind.side == Side::Front ? outboard : std::array{kZRight, kZLeft};
    BeamAxle beam(rig, {kUpright, kUpright, 0, outboard, {}, spinning}, {wheels[0], wheels[1]});
    const FourLink links = AddSteeredAxleBones(beam, {wheels[0], wheels[1]}, spinning);
    for (int side : {0, 1}) {
        wheels[side]->AxleEnd = beam.tubeEnds[side];
        wheels[side]->TieRodEnd = beam.AddSteeringArm(side, -0.02f);
        // This model takes the upper links as well; the lower ones were handed over in
        // `AddSteeredAxleBones`.
        wheels[side]->SupportArmStart = links[side].upper.start;
        wheels[side]->SupportArmEnd = links[side].upper.end;
    }
    model.AxleDummy = beam.housing;
    // There is only one housing here, so the bones and the mesh go straight on the beam, without
    // choices. `Pinion` and `ModelAxle` below must name the same kind, or the shaft would miss the
    // pinion.
    model.DriveshaftStart = rig.Bone(beam.housing, "DriveshaftStart", beam.Pinion(TopLoader));
    model.DriveshaftEnd = rig.Bone(beam.housing, "DriveshaftEnd", beam.Pinion(TopLoader));
    model.DriveshaftLookPos = rig.Bone(rig.root, "DriveshaftLookPos", TransferOutput(rig));
    rig.Settle();

    beam.DressEnds(true, true, 1);
    rig.Dress(beam.housing,
              [&](Builder& mesh) {
                  ModelAxle(mesh, beam, TopLoader, links);
                  beam.ModelTruss(mesh);
              })
        .castShadows = true;
    DressFrame(rig, model.LWheel, model.RWheel, links);
    DressLinks(rig, links, SpringLook(rig));
    AddLink(rig, *model.LWheel.TieRodEnd, *model.RWheel.TieRodEnd, 0.025f * rig.gauge, LinkLook(rig));
    // Drawn from the axle's end to the mark on the root, so it spans the gap as the axle rises and
    // falls.
    AddShaft(rig, *model.DriveshaftEnd, *model.DriveshaftLookPos, kShaftRadius * rig.gauge);
}
