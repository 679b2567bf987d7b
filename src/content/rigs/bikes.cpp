// The rigs of the dirt bike and the snow bike. What is seen hangs under the body that leans, and the physics outside
// it.
#include "game/suspension/models/bikes.h"

#include "content/rigs/kit/parts.h"

using namespace frames;
using namespace parts;
using namespace shapes;

namespace {

constexpr float kLegSpread = 0.1f;   // m to each side, of a fork's legs and a swing arm's.
constexpr float kSkiHeight = 0.07f;  // m, of its pivot.
constexpr float kIdler = 0.1f;       // m, the radius of a track's wheels.

// Cylinders stand along y, and a quarter turn about z lays them across the bike.
const Quat kOnAxle = Euler(0, 0, 90);

/// Adds the wheel's physics, and gives an upright parent for the bones.
Node& BeginBike(const Rig& rig) {
    // The wheel hangs on the root and so does not lean, while the bones go under the leaning body.
    // Both start at the rig's origin, which is the wheel's centre, and later places are measured
    // from there whatever the parent.
    rig.AddWheel(rig.root, {});
    return rig.Bone(LeaningBody(rig.vehicle), rig.kind.name + "Bones", {});
}

Node& BeginSnowBike(const Rig& rig, Suspension& model) {
    model.DontLoadWheels = true;
    model.DirtBikeWheels = false;
    return BeginBike(rig);
}

// A unit vector that leans back by the rake, in degrees: at 27 it is about 0.89 up and 0.45 back,
// at 0 straight up. Times a length it gives a place on the steering axis.
Vec3 UpTheFork(const Rig& rig) {
    return Euler(-rig.fit.rake, 0, 0) * kUp;
}

/// The upper tubes and their clamps, between two places on the steering axis.
void ModelStanchions(const Rig& rig, Builder& mesh, Vec3 top, Vec3 bottom) {
    const Vec3 aside = kRight * kLegSpread;
    const Vec3 down = Normalized(bottom - top);
    mesh.AddPair(Rod(top + aside, bottom + aside, 0.031f), kBrass);
    mesh.AddPair(Rod(bottom + aside - down * 0.04f, bottom + aside, 0.036f), kRubber);
    // The clamps' z axis is turned down the fork, which keeps them square to the tubes at any
    // rake. Their third size, 0.035, is thus measured along the fork.
    for (const float along : {0.02f, 0.19f})
        mesh.Add(Box({2 * kLegSpread + 0.085f, 0.085f, 0.035f}, 0.012f), LinkLook(rig), top + down * along,
                 LookRotation(down));
}

/// The lower tubes, with their guards and the axle.
void ModelSliders(const Rig& rig, Builder& mesh, Vec3 axle, Vec3 top) {
    const Vec3 aside = kRight * kLegSpread;
    const Vec3 guard = axle + aside + kForward * 0.015f;
    mesh.AddPair(Rod(axle + aside, top + aside, 0.023f), kChrome);
    mesh.AddPair(Bar(guard, guard + Normalized(top - axle) * 0.24f, 0.056f, 0.05f), SpringLook(rig));
    mesh.Add(Cylinder(0.025f, 2 * kLegSpread + 0.07f, 6), kAlloy, axle, kOnAxle);
}

void ModelBrake(const Rig& rig, Builder& mesh, Vec3 hub, float outward) {
    const float radius = 0.34f * rig.axle.wheelRadius;
    const Vec3 disk = hub + kRight * outward * 0.065f;
    mesh.Add(Cylinder(radius, 0.006f, 14), kAlloy, disk, kOnAxle);
    mesh.Add(Cylinder(0.6f * radius, 0.01f, 14), kCastIron, disk, kOnAxle);
    // The offset is 0.92 of the disk's radius long, so the caliper sits over the rim, above and
    // behind the hub.
    mesh.Add(Box({0.035f, 0.05f, 0.09f}, 0.01f), SpringLook(rig), disk + Vec3(0, 0.7f, -0.6f) * radius,
             Euler(-40, 0, 0));
}

// Lofts the ski through cross sections. Each is a ring of five points in the same order, so that
// neighbouring rings join point to point. The sole lies kSkiHeight below the pivot, and the tip,
// 0.66 m ahead, rises 0.2 m from it.
void ModelSki(const Rig& rig, Builder& mesh, Vec3 pivot) {
    // Along the ski, then its height and its half width.
    constexpr std::array<Vec3, 6> kSections{{{-0.48f, 0.04f, 0.08f},
                                             {-0.38f, 0, 0.11f},
                                             {0.32f, 0, 0.125f},
                                             {0.48f, 0.04f, 0.12f},
                                             {0.6f, 0.12f, 0.09f},
                                             {0.66f, 0.2f, 0.04f}}};
    const Vec3 sole = pivot + kDown * kSkiHeight;
    std::vector<Path> rings;
    for (const Vec3& section : kSections) {
        const Vec3 at = sole + Vec3(0, section.y, section.x);
        const Vec3 edge = kRight * section.z;
        rings.push_back({at - edge, at + edge, at + edge + kUp * 0.02f, at + kUp * 0.045f, at - edge + kUp * 0.02f});
    }
    mesh.Add(Loft(rings), SpringLook(rig));
    mesh.Add(
        Tube({sole + Vec3(0, 0.21f, 0.65f), sole + Vec3(0, 0.21f, 0.45f), sole + Vec3(0, 0.03f, 0.26f)}, 0.013f, 5),
        kRubber);
    mesh.Add(Box({0.09f, 0.06f, 0.26f}, 0.02f), kAlloy, pivot);
}

void ModelIdlers(const Rig& rig, Builder& mesh, Vec3 centre, float radius) {
    // The inner disk is 1 cm thicker than the tyre and so shows on both its faces. The pair
    // reaches 0.135 m to each side, and the axle 1 cm further.
    const Vec3 place = centre + kRight * 0.11f;
    mesh.AddPair(Cylinder(radius, 0.04f, 12), kRubber, place, kOnAxle);
    mesh.AddPair(Cylinder(0.72f * radius, 0.05f, 6), SpringLook(rig), place, kOnAxle);
    mesh.Add(Cylinder(0.016f, 0.29f, 5), kChrome, centre, kOnAxle);
}

/// The roller under the top of a track, and what holds it and the drive wheel to the body.
void ModelTrackHangers(const Rig& rig, Builder& mesh, Vec3 drive, Vec3 carrier) {
    // Clear of the belt: the plates' inner faces lie at 0.165 m, and half the belt's width is
    // 0.16.
    const Vec3 aside = kRight * 0.175f;
    ModelIdlers(rig, mesh, carrier, 0.5f * kIdler);
    mesh.AddPair(Bar(drive + aside, carrier + aside, 0.02f, 0.06f), LinkLook(rig));
    for (const Vec3& axle : {drive, carrier})
        mesh.AddPair(Bar(axle + aside, axle + aside + kUp * 0.16f, 0.02f, 0.06f), LinkLook(rig));
}

}  // namespace

// The model's bones are placed first, then the rig is settled, then the meshes are made, as in the
// other builders here. The fork bone sits at the top of the steering axis with z down it, and the
// hub hangs from it at the wheel's centre.
void BuildBikeFork(Rig& rig) {
    auto& model = rig.Begin<DirtBikeFrontSuspension>(kUpright);
    Node& body = BeginBike(rig);
    const Vec3 up = UpTheFork(rig);
    const float length = rig.fit.forkLength;
    model.Dummy = body.AddChild("Dummy");
    model.fork = rig.Mounted(body, "Fork", up * length, LookRotation(-up, kForward));
    model.Hub = rig.Bone(*model.fork, "Hub", {});
    rig.AddWheelHolder(*model.Hub, {});
    rig.Settle();

    // At rest the tubes barely overlap. On a 0.9 m fork the upper ones end 0.41 m from the axle
    // and the lower ones reach 0.45, so about 4 cm of droop draws them apart.
    rig.Dress(*model.fork, [&](Builder& mesh) { ModelStanchions(rig, mesh, up * length, up * 0.46f * length); })
        .castShadows = true;
    rig.Dress(*model.Hub, [&](Builder& mesh) {
        ModelSliders(rig, mesh, {}, up * 0.5f * length);
        ModelBrake(rig, mesh, {}, bones::kLeftSide);
    });
    // What shows of the lower tubes at full droop.
    for (const float outward : {bones::kLeftSide, bones::kRightSide}) {
        // These rods span from the hub to 0.8 of the fork's length. They are thinner than both
        // tubes, which hide them until a gap opens.
        const Vec3 leg = kRight * outward * kLegSpread;
        UseRigMaterial(AddRod(rig.Bone(*model.Hub, "Leg", leg), rig.Bone(*model.fork, "Leg", leg + up * 0.8f * length),
                              0.022f, kChrome));
    }
}

void BuildBikeSwingArm(Rig& rig) {
    auto& model = rig.Begin<DirtBikeRearSuspension>(kUpright);
    Node& body = BeginBike(rig);
    const Vec3 pivot(0, 0.11f, 0.8f * rig.reach);
    const Vec3 shockTop(0, 0.52f, 0.85f * rig.reach);
    model.Body = body;
    // The product with kForward goes component by component and keeps z alone, so the dummy is
    // level with the wheel's centre and 0.048 of the reach ahead of it.
    model.Dummy = rig.Bone(body, "Dummy", pivot * 0.06f * kForward);
    model.Arm = rig.Bone(body, "Arm", pivot, LookRotation(-pivot));
    model.ShockUps = rig.Bone(body, "ShockUps", shockTop);
    model.ShockDowns = rig.Bone(*model.Arm, "ShockDowns", pivot * 0.66f);
    const Node& holder = rig.AddWheelHolder(*model.Arm, {});
    rig.Settle();

    const Vec3 hub = rig.Place(holder);
    rig.Dress(*model.Arm,
              [&](Builder& mesh) {
                  const Vec3 aside = kRight * kLegSpread;
                  const Vec3 brace = rig.Place(*model.ShockDowns);
                  mesh.AddPair(Bar(pivot + aside, brace + aside, 0.035f, 0.085f), LinkLook(rig));
                  mesh.AddPair(Bar(brace + aside, hub + aside + kBack * 0.05f, 0.03f, 0.06f), LinkLook(rig));
                  mesh.Add(Bar(brace - aside, brace + aside, 0.06f, 0.06f), LinkLook(rig));
                  for (const Vec3& bolt : {pivot, hub}) mesh.Add(Cylinder(0.022f, 0.26f, 6), kBrass, bolt, kOnAxle);
                  ModelBrake(rig, mesh, hub, bones::kRightSide);
              })
        .castShadows = true;
    // The chain runs inside the arm's left leg, opposite the brake. One sprocket is on the body
    // and the other on the arm, so the chain's rear end moves with the wheel.
    const Vec3 chainLine = kLeft * 0.072f;
    AddChain(rig, rig.Bone(body, "Sprocket", chainLine + pivot + kForward * 0.08f),
             rig.Bone(*model.Arm, "Sprocket", chainLine + hub), 0.12f);
    model.Shocks = AddShocks(rig, *model.ShockUps, *model.ShockDowns, 0.65f);
}

void BuildSnowBikeSki(Rig& rig) {
    auto& model = rig.Begin<SnowBikeFrontSuspension>(kUpright);
    Node& body = BeginSnowBike(rig, model);
    model.fork = rig.Mounted(body, "Fork", {}, kZDown);
    model.hub = model.fork->AddChild("Hub");
    // Puts the sole 2 cm lower than the wheel's bottom: for a radius of 0.33 m the pivot is 0.28 m
    // below the hub and the sole 0.35.
    model.ski = rig.Bone(*model.hub, "Ski", kDown * (rig.axle.wheelRadius - kSkiHeight + 0.02f), kZUpTurned);
    rig.Settle();

    const Vec3 hub = rig.Place(*model.hub);
    const Vec3 pivot = rig.Place(*model.ski);
    rig.Dress(*model.ski, [&](Builder& mesh) { ModelSki(rig, mesh, pivot); }).castShadows = true;
    rig.Dress(*model.hub, [&](Builder& mesh) { mesh.Add(Bar(pivot, hub + kUp * 0.03f, 0.09f, 0.085f), kAlloy); });
    // The ski moves straight up, so the legs are drawn from it to the steering head.
    Node& head = rig.Bone(body, "SteeringHead", UpTheFork(rig) * rig.fit.forkLength);
    AddStretched(rig, *model.hub, head, "Fork", [&](Builder& mesh, float length) {
        // The fork's helpers take places but no rotation, so the leg is modelled upright from the
        // hub and then turned as one piece.
        Builder upright;
        ModelSliders(rig, upright, {}, kUp * 0.5f * length);
        ModelStanchions(rig, upright, kUp * length, kUp * 0.46f * length);
        mesh.Add(upright.Build(), Compose({}, kZUpTurned));
    });
}

void BuildSnowBikeTrack(Rig& rig) {
    constexpr float kThickness = 0.04f;
    constexpr int kCleats = 20;
    auto& model = rig.Begin<SnowBikeRearSuspension>(kUpright);
    Node& body = BeginSnowBike(rig, model);
    // Brings the belt's outer face level with the wheel's lowest point. For a radius of 0.33 m
    // this is -0.19: the idlers end 0.29 below the centre, and the belt adds 0.04.
    model.offset = kThickness + kIdler - rig.axle.wheelRadius;
    const Vec3 skid = kUp * model.offset;
    const Vec3 drive(0, 0.17f, 0.66f * rig.reach);
    const Vec3 carrier(0, 0.27f, -0.15f);
    const std::array idlers{skid + kForward * 0.26f, skid + kBack * 0.14f, skid + kBack * 0.54f};
    model.trackBottom = rig.Bone(body, "Skid", skid, kZUpTurned);
    model.wheel = rig.Bone(body, "DriveWheel", drive);
    // Tops go on the body and feet on the skid. Both lists grow together, so that one index finds
    // both ends of a shock when they are dressed.
    for (const auto& [top, foot] : {std::pair(Lerp(drive, carrier, 0.25f), 0.06f), {carrier, -0.42f}}) {
        model.ShockUps.emplace_back(rig.Bone(body, "ShockUps", top));
        model.ShockDowns.emplace_back(rig.Bone(*model.trackBottom, "ShockDowns", skid + kForward * foot));
    }

    Belt& belt = AddTrackBelt(rig, body, {}, 0.32f, kThickness, kCleats);
    const float wrap = kIdler + kThickness / 2;
    // Listed in order round the loop. Two wheels belong to the body and two to the skid, so the
    // belt changes shape as the suspension moves. Radii reach the middle of the belt's thickness;
    // the carrier's 0.072 m just clears its 0.05 m roller and half the belt.
    belt.wheels = {{model.wheel, wrap},
                   {rig.Bone(*model.trackBottom, "Idler", idlers.front()), wrap},
                   {rig.Bone(*model.trackBottom, "Idler", idlers.back()), wrap},
                   {rig.Bone(body, "Carrier", carrier), 0.6f * wrap}};
    model.renderer = belt;
    // Belt tiles that pass for one degree of wheel turn. A radius of 0.33 m gives 5.8 mm, which is
    // 0.058 of a tile 0.1 m long.
    model.offsetSpeed = rig.axle.wheelRadius * kDegToRad / belt.tileLength;
    rig.Settle();

    rig.Dress(*model.wheel, [&](Builder& mesh) { ModelIdlers(rig, mesh, drive, kIdler); });
    rig.Dress(*model.trackBottom, [&](Builder& mesh) {
        const Vec3 rail(0.07f, -0.03f, 0);
        for (const Vec3& idler : idlers) ModelIdlers(rig, mesh, idler, kIdler);
        mesh.AddPair(Bar(idlers.front() + rail, idlers.back() + rail, 0.02f, 0.08f), LinkLook(rig));
    });
    rig.Dress(body, [&](Builder& mesh) { ModelTrackHangers(rig, mesh, drive, carrier); });
    for (size_t i = 0; i < model.ShockUps.size(); ++i)
        AddShocks(rig, *model.ShockUps[i], *model.ShockDowns[i], 0.55f, 1);
}
