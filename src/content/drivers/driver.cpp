/*
 * Puts a jointed figure on a vehicle and gives its IKDriverController the nodes to steer it by.
 * AddDriver makes the bones, binds the body and hands skins to them, hangs the feet on the shins,
 * and then creates the targets for shoulders, hips, gaze and limbs. That order matters: binding
 * expects the bones unmoved, and the bike's footwork starts from foot targets set just before.
 * Figure and controller mostly hold the same nodes, so what one moves the other follows.
 */
#include "content/drivers/driver.h"

#include <fmt/format.h>

#include "content/drivers/figure_mesh.h"
#include "content/vehicles/vehicles.h"
#include "engine/scene/assets.h"
#include "game/vehicle/driver/driver_figure.h"

namespace {

using Figure = DriverFigure;

constexpr float kSpine = Figure::kPelvis + Figure::kChest;
constexpr float kGazeDistance = 3;

// The marker has to exist somewhere below `body`, since the result is dereferenced straight away.
Node& Marker(const Node& body, const char* name) {
    return *Ref(body.FindDeep(name));
}

/// A node that moves about a place of rest.
Node& AddTarget(Node& parent, const std::string& name, Vec3 rest) {
    return parent.AddChild(name + "Rest", rest).AddChild(name);
}

/// From the hips: leaning just as far forward as it takes to hold the grip with a bent arm.
Vec3 RestingShoulders(Vec3 grip) {
    constexpr float kEasyReach = 0.84f * (Figure::kArm + Figure::kForearm);
    constexpr float kMostLean = 55;
    const auto at = [](float lean) { return Euler(lean, 0, 0) * kUp * kSpine; };
    // Tries one degree at a time, from 10 back to 55 forward, and stops at the first lean that
    // brings the right shoulder within 84 percent of the arm's full length. If the grip is still
    // too far at 55, that lean is used anyway and the arm has to stretch.
    float lean = -10;
    while (lean < kMostLean && Distance(at(lean) + kRight * Figure::kHalfShoulders, grip) > kEasyReach) lean += 1;
    return at(lean);
}

// Bones are plain children at the figure's origin, in the order of the Bone enum, which the skins'
// influences use as indices.
void AddBones(Figure& figure) {
    for (int bone = 0; bone < Figure::kBoneCount; ++bone)
        figure.bones.at(bone) = figure.node.AddChild(fmt::format("Bone{}", bone));
}

Node& AddSkin(Figure& figure, const std::string& name, DriverMode mode, FigureMesh (*build)(DriverMode)) {
    // The key holds both the skin's name and the mode, as either one changes the mesh. `build`
    // runs only when that pair is not cached yet.
    const auto shapes =
        Assets::Cached<FigureMesh>(fmt::format("Drivers/{}{}", name, int(mode)), [&] { return build(mode); });
    auto& skin = figure.node.AddChild(name).Add<SkinnedMesh>();
    skin.mesh = shapes->mesh;
    skin.Bind({figure.bones.begin(), figure.bones.end()}, shapes->influences);
    return skin.node;
}

/// Only once the skins are bound, for which every bone must lie at the origin.
void HangFeetOnShins(Figure& figure) {
    for (const auto& [foot, shin] :
         {std::pair{Figure::LeftFoot, Figure::LeftShin}, {Figure::RightFoot, Figure::RightShin}}) {
        // The foot keeps its own local pose under its new parent and is then moved to the far end
        // of the shin, so it follows the shin from there on.
        figure.bones[foot]->SetParent(figure.bones[shin], Keep::LocalPose);
        figure.bones[foot]->SetLocalPosition(kForward * Figure::kShin);
    }
}

void AddTargets(IKDriverController& driver, Figure& figure, const Node& body) {
    Node& seat = figure.node;
    figure.left.hand = Marker(body, DriverMarkers::kLeftHand);
    figure.right.hand = Marker(body, DriverMarkers::kRightHand);
    figure.left.foot = Marker(body, DriverMarkers::kLeftFoot);
    figure.right.foot = Marker(body, DriverMarkers::kRightFoot);
    // RestingShoulders counts from the hips, so the grip is first turned into seat space. Only the
    // right hand is measured, and the lean found for it serves both shoulders.
    const Vec3 shoulders = RestingShoulders(seat.InverseTransformPoint(figure.right.hand->Position()));
    Node& holder = AddTarget(seat, "Shoulders", shoulders);
    driver.DriverShouldersHolder = holder;
    driver.LeftShoulder = figure.left.shoulder = AddTarget(holder, "LeftShoulder", kLeft * Figure::kHalfShoulders);
    driver.RightShoulder = figure.right.shoulder = AddTarget(holder, "RightShoulder", kRight * Figure::kHalfShoulders);
    driver.DriverBody = figure.hips = AddTarget(seat, "Hips", {});
    driver.DriverLookTarget = figure.gaze = AddTarget(seat, "Gaze", shoulders + kForward * kGazeDistance);
}

/// The right toes go down at a stop, and the inner one is held out ahead in a turn.
void AddBikeFootwork(IKDriverController& driver, Figure& figure, Node& body) {
    const Vec3 peg = figure.right.foot->LocalPosition();
    const Vec3 out = peg + Vec3(0.2f, 0, 0.55f);
    const Quat toesUp = Euler(-40, 0, 0);
    // The pegs are stored as ride targets before the figure's feet are pointed at new nodes below.
    // Done later, the ride targets would be the moving feet themselves.
    driver.RightLeg_RideTarget = figure.right.foot;
    driver.LeftLeg_RideTarget = figure.left.foot;
    driver.RightLeg_TurnTarget = body.AddChild("RightFootOut", out, toesUp);
    driver.LeftLeg_TurnTarget = body.AddChild("LeftFootOut", out * Vec3(-1, 1, 1), toesUp);
    driver.RightLeg_StandTarget = body.AddChild("RightFootDown", {0.33f, 0.2f, peg.z}, Euler(50, 15, 0));
    // The feet now follow nodes of their own, which start on the pegs and which the controller can
    // move between the ride, turn and stand targets.
    driver.RightLegEffector = figure.right.foot = body.AddChild("RightFoot", peg);
    driver.LeftLegEffector = figure.left.foot = body.AddChild("LeftFoot", figure.left.foot->LocalPosition());
}

}  // namespace

void AddDriver(Node& vehicle, Node& body, DriverMode mode) {
    auto& figure = Marker(body, DriverMarkers::kHips).AddChild("Figure").Add<Figure>();
    auto& driver = vehicle.Add<IKDriverController>();
    driver.driverMode = mode;
    driver.figure = figure;
    AddBones(figure);
    driver.Driver = AddSkin(figure, "Driver", mode, BuildFigure);
    driver.Hands = AddSkin(figure, "Hands", mode, BuildHands);
    // Both skins share the same bones, and the figure starts out showing the whole body.
    driver.Hands->SetActive(false);
    HangFeetOnShins(figure);
    AddTargets(driver, figure, body);
    if (mode == DriverMode::Bike) AddBikeFootwork(driver, figure, body);

    const bool rider = mode != DriverMode::Truck;
    // Riders hold their elbows and knees out to the side. A truck driver keeps the figure's
    // default poles.
    if (rider) figure.elbowPole = {1, -0.3f, -0.3f};
    if (rider) figure.kneePole = {0.45f, 0.3f, 1};
    driver.LeanPower = 0.6f;
    driver.MaxShoulderLateralOffset = rider ? 0.2f : 0.07f;
    driver.MaxShoulderLongitudinalOffset = rider ? 0.1f : 0.07f;
    driver.MaxShoulderVerticalOffset = 0.08f;
    driver.HipsMaxOffset = 0.1f;
    driver.MaxLookOffset = 2;
}
