/*
 * Sets up a small vehicle on which a suspension model can be tried. FitFor turns the model's name
 * into two axles and a mass; the constructor lays the ground, builds the chassis from that fit,
 * with a drive train only if physics is on, and lets some time pass. Tune and Lift then work on
 * whichever end `side` names, through Model.
 */
#include "support/rig_bench.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "engine/shapes/shapes.h"
#include "game/vehicle/engine_controller.h"

namespace {

struct Size {
    float mass, wheelbase, track, wheelRadius;
};

Size SizeOf(RigClass rigClass) {
    switch (rigClass) {
        case RigClass::Monster: return {4000, 3.6f, 2.9f, 0.8f};
        case RigClass::SideBySide: return {700, 2.3f, 1.5f, 0.38f};
        case RigClass::Quad: return {250, 1.35f, 1.05f, 0.3f};
        case RigClass::Bike: return {200, 1.5f, 0, 0.36f};
        case RigClass::Tracked: return {2200, 2.6f, 1.9f, 0.23f};
        default: return {1500, 3.1f, 1.7f, 0.4f};
    }
}

// `top` is the middle of the upper face: a slab 2 high at height 0 has its centre at -1.
Node& AddSlab(Vec3 top, Vec3 size, Color color) {
    Node& slab = Node::Create("Slab");
    slab.SetPosition(top + kDown * size.y / 2.0f);
    slab.Add<BoxCollider>().Set(size);
    AddMesh(slab, shapes::Builder().Add(shapes::Box(size, 0.02f), {color}).Share());
    return slab;
}

void AddDriveTrain(Node& root, const SuspensionFit& fit) {
    root.Add<Rigidbody>().mass = fit.mass;
    root.Add<EngineController>();
    auto& car = root.Add<CustomVP::CarController>();
    car.vehicleIsActive = car.FWD = car.RWD = true;
    // A tenth of the mass, within limits: 1500 gives 150, a bike's 200 is raised to 40, and a
    // monster's 4000 is held at 300.
    car.BaseTorque = Clamp(0.1f * fit.mass, 40, 300);
    car.PreventFromSideSliding = fit.mass > 1100;
    car.BrakeTorque = fit.mass;
    car.LateralAntiroll = car.LongitudinalAntiroll = 0;
    // A bike's track is 0, which would make the box flat, hence the least width of 0.3. Its length
    // is the wheelbase of 1.5 plus 0.6, so 2.1.
    const Vec3 size(std::max(fit.front.track, 0.3f), 0.6f, fit.front.position - fit.rear.position + 0.6f);
    car.BodyColliders.emplace_back(root.AddChild("Body", {0, 0.4f, 0}).Add<BoxCollider>().Set(size));
}

}  // namespace

SuspensionFit RigBench::FitFor(const std::string& model) {
    const RigKind& kind = FindRigKind(model);
    const Size size = SizeOf(kind.rigClass);
    const auto axle = [&](Side side, float position) {
        const auto fits = [&](const RigKind& other) { return other.side == side && other.rigClass == kind.rigClass; };
        std::string name = side == kind.side ? model : std::ranges::find_if(RigKinds(), fits)->name;
        // For these names a fixed pair replaces what side and class would have picked, at both
        // ends.
        if (model.starts_with("Snow"))
            name = side == Side::Front ? "SnowBikeFrontSuspension" : "SnowBikeRearSuspension";
        return AxleFit{.models = {name}, .position = position, .track = size.track, .wheelRadius = size.wheelRadius};
    };
    // The axles lie evenly about the origin: a wheelbase of 3.1 puts them at 1.55 and -1.55.
    return {axle(Side::Front, size.wheelbase / 2), axle(Side::Rear, -size.wheelbase / 2), size.mass};
}

RigBench::RigBench(const std::string& model, Physics physics)
    : RigBench(FitFor(model), FindRigKind(model).side, physics) {}

RigBench::RigBench(const SuspensionFit& fit, Side side, Physics physics) : fit(fit), side(side) {
    AddSlab({}, {200, 2, 200}, Color::Hex(0xa98d68));
    const auto build = [&](Node& root) {
        if (physics == Physics::On) AddDriveTrain(root, fit);
        suspension = FitSuspension(root, fit);
    };
    // The ground's upper face is at height 0, so the chassis starts one front wheel radius above
    // it.
    vehicle = Instantiate(MakeTemplate("Chassis", build), Pose{kUp * fit.front.wheelRadius});
    car = vehicle->Get<CustomVP::CarController>();
    player.Wait(physics == Physics::On ? 2 : 0.1f);
}

Suspension& RigBench::Model() const {
    return side == Side::Front ? *suspension->CurrentFrontSuspension : *suspension->CurrentRearSuspension;
}

void RigBench::Tune(const std::string& name, float value) const {
    Model().SetControlValues({{name, ValueType::Float, value, RoundToInt(value)}});
}

void RigBench::Lift(int wheel, float height) {
    constexpr int kSteps = 20;
    const float radius = fit.Axle(side).wheelRadius;
    Node& block = AddSlab(Flat(Model().Raycasters.at(wheel)->Position()), Vec3(1.5f * radius, 1, 2 * radius),
                          Color::Hex(0x8a857c));
    // Raised in small steps with frames between them, so that the wheel can follow; in one jump
    // the block would end up inside it. A height of 0.2 rises by 0.01 at a time over 40 frames.
    for (int step = 0; step < kSteps; ++step) {
        block.Move(kUp * (height / kSteps));
        player.Frames(2);
    }
    player.Wait(2);
}

// The camera is placed once and does not follow: if the vehicle moves, call this again. An
// existing main camera is reused.
void RigBench::View(Vec3 from, Vec3 towards) const {
    Camera& camera = Camera::Main() ? *Camera::Main() : Node::Create("Camera").Add<Camera>();
    camera.fieldOfView = 36;
    camera.node.SetPosition(vehicle->TransformPoint(from));
    camera.node.LookAt(vehicle->TransformPoint(towards));
}
