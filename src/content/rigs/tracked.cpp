// The rig of the tracked vehicle. It reaches from the front axle's place back to the rear's.
#include <fmt/format.h>

#include "game/suspension/models/tracked.h"

#include "content/rigs/kit/parts.h"
#include "game/vehicle/wheel/tank_wheel_collider.h"

using namespace frames;
using namespace parts;
using namespace shapes;

namespace {

// In metres.
constexpr float kRadius = RipsawSuspension::kWheelRadius;
// Also sets how far out the visible wheels sit. Half the belt is 0.22, and a wheel 0.17 wide
// centred 0.1 outboard covers 0.015 to 0.185 of it.
constexpr float kBeltWidth = 0.44f;
constexpr float kBeltThickness = 0.06f;
constexpr float kEndWheelRadius = 0.22f;
// This is the front offset. The rear end wheel uses it multiplied by (1, 1, -1), which flips only
// z, so the belt rises alike at both ends.
constexpr Vec3 kEndWheel{0, 0.46f, 0.48f};  // From the last road wheel.
constexpr float kBeamHeight = 0.6f;

constexpr float kWheelMass = 60;          // kg
constexpr float kDamperPerNewton = 0.7f;  // Of the load.

// Call it once per road wheel. AddRoadWheel fills the model's other lists in the same pass, so one
// index means the same wheel in tankWheelColliders, Raycasters, wheels, shockUps and shockDowns.
void AddCollider(const Rig& rig, RipsawSuspension& model, Vec3 hub) {
    const float load = LoadOnEachWheel(rig.fit, rig.kind);
    Node& anchor = rig.Bone(rig.root, "Anchor", hub + kUp * rig.bump);
    auto& wheel = anchor.AddChild("RoadWheel").Add<TankWheelCollider>();
    wheel.wheelRadius = kRadius;
    wheel.wheelMass = kWheelMass;
    wheel.suspensionLength = model.kStroke;
    wheel.suspensionSpring = model.Controls.Stiffness.FloatValue;
    // The damper follows the load while the spring comes from the model's own setting. A load of
    // 5000 N gives a damper of 3500.
    wheel.suspensionDamper = kDamperPerNewton * load;
    wheel.springcurve = SpringCurveFor(rig.fit, rig.kind.side);
    wheel.constantDownforce = load;
    // A track has to slide sideways to turn.
    wheel.slipCurves.s_TailValue = 0.35f;
    model.tankWheelColliders.emplace_back(wheel);
    model.Raycasters.emplace_back(anchor);
}

/// A wheel that spins, on the outer half of the belt. Gives the bone at its centre.
Node& AddVisualWheel(const Rig& rig, RipsawSuspension& model, Node& parent, Vec3 centre, float radius) {
    // The name carries the radius because the mesh is sized by it: road wheels and end wheels must
    // not share one.
    const MeshPtr shared = rig.Shared(fmt::format("Wheel {}", radius), [&](Builder& mesh) {
        constexpr int kSpokes = 3;
        const Quat onAxle = Euler(0, 0, 90);
        // Each smaller disc is a little wider than the one around it (0.17, 0.18, 0.185, 0.23), so
        // its face stands proud instead of lying in the same plane.
        mesh.Add(Cylinder(radius, 0.17f, 14), kRubber, {}, onAxle);
        mesh.Add(Cylinder(0.8f * radius, 0.18f, 14), SpringLook(rig), {}, onAxle);
        mesh.Add(Cylinder(0.64f * radius, 0.185f, 14), kCastIron, {}, onAxle);
        mesh.Add(Cylinder(0.25f * radius, 0.23f, 6), kChrome, {}, onAxle);
        // Each bar runs through the centre and makes two arms, so half a turn is shared out: bars
        // at 0, 60 and 120 degrees give six arms.
        for (int spoke = 0; spoke < kSpokes; ++spoke)
            mesh.Add(Box({0.2f, 1.35f * radius, 0.2f * radius}), kAlloy, {},
                     Euler(180.0f * float(spoke) / kSpokes, 0, 0));
    });
    Node& wheel = rig.Bone(parent, "Wheel", centre, kTurned);
    // The bone stays on the belt's centre line and only the mesh moves 0.1 outboard.
    rig.Attach(wheel, shared, centre + kRight * Sign(centre.x) * 0.1f);
    return *model.visualWheels.emplace_back(wheel);
}

/// Inboard of the wheels, where the arms and shocks work.
Vec3 Inboard(Vec3 place) {
    return place + kLeft * Sign(place.x) * 0.06f;
}

// The offset makes an arm 0.45 long (0.27 up, 0.36 forward). The bone and the truss both use this
// point, so a change here moves both.
Vec3 ArmPivot(Vec3 hub) {
    return Inboard(hub) + Vec3(0, 0.27f, 0.36f);
}

// The segment carries the visible wheel and the shock's lower end, while the arm and the shock's
// top hang from the root. Moving the segment therefore works the shock. Gives the visible wheel,
// for the belt to run round.
Node& AddRoadWheel(const Rig& rig, RipsawSuspension& model, Node& segments, Vec3 hub) {
    AddCollider(rig, model, hub);
    Node& segment = rig.Bone(segments, "TrackSegment", hub + kDown * kRadius);
    Node& axle = rig.Bone(segment, "ShockDowns", Inboard(hub));
    // The arm's z axis looks at the axle, so a bar drawn along kForward ends there.
    Node& arm = rig.Bone(rig.root, "Arm", ArmPivot(hub), LookRotation(Inboard(hub) - ArmPivot(hub)));
    Node& top = rig.Bone(rig.root, "ShockUps", Inboard(hub) + Vec3(0, kBeamHeight, 0.04f), kZDown);
    model.wheels.push_back({arm, segment});
    model.shockUps.emplace_back(top);
    model.shockDowns.emplace_back(axle);
    AddStretched(rig, arm, axle, "Arm", [&](Builder& mesh, float length) {
        mesh.Add(Bar({}, kForward * length, 0.05f, 0.07f), LinkLook(rig));
        for (const float end : {0.0f, length})
            mesh.Add(Cylinder(0.05f, 0.16f, 6), kBrass, kForward * end, Euler(0, 0, 90));
    });
    AddShocks(rig, top, axle, 0.7f, 1);
    // The wheel is smaller by the belt's thickness, which leaves the belt's outer face at kRadius,
    // where the collider touches the ground.
    return AddVisualWheel(rig, model, segment, hub, kRadius - kBeltThickness);
}

/// The truss inside the right belt, and its struts to the hull.
void ModelSideFrame(const Rig& rig, Builder& mesh, const std::vector<Vec3>& hubs) {
    const Vec3 front = Inboard(hubs.back()) + kEndWheel;
    const Vec3 rear = Inboard(hubs.front()) + kEndWheel * Vec3(1, 1, -1);
    Path top{rear};
    Path web{rear};
    for (const Vec3& hub : hubs) {
        top.push_back(Inboard(hub) + Vec3(0, kBeamHeight, 0.04f));
        // The web zigzags between the top chord and the arm pivots. Two hubs give rear, top,
        // pivot, top, pivot, front: five rods.
        web.insert(web.end(), {top.back(), ArmPivot(hub)});
        // Setting x to 0 carries the strut straight in to the vehicle's centre line.
        mesh.AddPair(Rod(ArmPivot(hub), ArmPivot(hub) * Vec3(0, 1, 1), 0.035f, 6), FrameLook(rig));
    }
    top.push_back(front);
    web.push_back(front);
    mesh.AddPair(Tube(top, 0.035f, 6), FrameLook(rig));
    for (size_t i = 1; i < web.size(); ++i) mesh.AddPair(Rod(web[i - 1], web[i], 0.025f, 5), FrameLook(rig));
    for (const Vec3& end : {front, rear}) mesh.AddPair(Rod(end + kRight * 0.1f, end * Vec3(0, 1, 1), 0.06f), kCastIron);
}

}  // namespace

// Needs at least two wheels a side, since their spacing is divided by one less than that number.
void BuildTracks(Rig& rig) {
    constexpr int kCleats = 14;
    auto& model = rig.Begin<RipsawSuspension>(kUpright);
    model.DontLoadWheels = true;
    Node& segments = rig.Bone(rig.root, "Segments", {}, kZUp);
    const int wheelsASide = rig.kind.wheels / 2;
    std::vector<Vec3> hubs;
    for (int side : {0, 1}) {
        hubs.clear();
        // Counts down so that the rearmost hub comes first, as ModelSideFrame and the belt expect.
        // With four a side and a reach of 1.2, the wheels stand 2.4, 1.6, 0.8 and 0 behind the
        // front hub.
        for (int i = wheelsASide - 1; i >= 0; --i)
            hubs.push_back(rig.Hub(side) + kBack * 2.0f * rig.reach * float(i) / float(wheelsASide - 1));

        Belt& belt = AddTrackBelt(rig, rig.root, rig.Hub(side), kBeltWidth, kBeltThickness, kCleats);
        // Metres rolled per degree, divided by the scroll per degree, give the length of one tile,
        // so the tread keeps pace with the ground. A radius of 0.5 and a scroll of -0.01 give
        // about 0.87 m.
        belt.tileLength = kRadius * kDegToRad / -model.kScrollPerDegree;
        model.tracks[side].mesh = belt;
        for (const Vec3& hub : hubs)
            belt.wheels.push_back({AddRoadWheel(rig, model, segments, hub), kRadius - kBeltThickness / 2});
        // Front end first, then rear: after the road wheels from rear to front, this closes the
        // loop in order. The radii given to the belt are those of its middle layer, half a
        // thickness outside each wheel.
        for (const Vec3& end : {hubs.back() + kEndWheel, hubs.front() + kEndWheel * Vec3(1, 1, -1)})
            belt.wheels.push_back(
                {AddVisualWheel(rig, model, rig.root, end, kEndWheelRadius), kEndWheelRadius + kBeltThickness / 2});
    }
    // After the loop, hubs still holds side 1, the right, which is the side that ModelSideFrame
    // wants.
    rig.Dress(rig.root, [&](Builder& mesh) { ModelSideFrame(rig, mesh, hubs); });
}

// Adds no bones, since BuildTracks has already placed the road wheels of the whole length.
void BuildTracksRear(Rig& rig) {
    rig.Begin<RipsawRearSuspension>(kUpright).DontLoadWheels = true;
}
