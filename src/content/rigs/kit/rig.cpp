/*
 * Sets up the space, sizes and stock springing that a suspension model is built in, and supplies
 * the calls that add its bones, wheels and meshes. Places are given in axle space, whose origin
 * lies on the vehicle's centre line at hub height, however the root is turned or scaled. Prepare
 * comes first, as it sets the root's frame and the stock values; then bones and wheels, then
 * Settle, which brings the model to rest, and last the meshes, modelled on the bones where they
 * then stand.
 */
#include "content/rigs/kit/rig.h"

#include <fmt/format.h>

#include "content/wheels/wheels.h"
#include "engine/physics/physics.h"
#include "engine/scene/assets.h"
#include "game/garage/body_shaders.h"
#include "game/suspension/control_limits.h"
#include "game/vehicle/wheel/wheel_component.h"

namespace {

// The tyre model is only steady with a wheel's mass in this range, whatever the vehicle's.
constexpr float kLightestWheel = 40;
constexpr float kHeaviestWheel = 60;
constexpr float kWheelMassShare = 0.04f;

/// A model's stock spring.
struct StockSpring {
    explicit StockSpring(const std::string& model) {
        const SuspensionControls defaults;
        const auto stock = [&](const SuspensionValue& value) {
            const auto* limit = SuspensionControlLimits::getLimit(model, value.ValueName);
            return limit ? limit->fDef : value.FloatValue;
        };
        stroke = stock(defaults.Travel) + Suspension::kExtraStroke;
        fullForce = stock(defaults.Stiffness) * stroke;
    }

    float stroke;
    float fullForce;  ///< N at full bump, where the curve is 1.
};

/// How far below full bump the model's wheels rest. It differs from the first model's where its stock spring does.
float RestDrop(const SuspensionFit& fit, const RigKind& kind) {
    const StockSpring spring(kind.name);
    const float curveTop = SpringCurveFor(fit, kind.side).Evaluate(1);
    // For the axle's first model the ratio comes to the sag: a stroke of 0.3 and a sag of 0.3
    // leave 0.21 below full bump. A spring too weak for its load is clamped and rests at full
    // bump, with a drop of 0.
    return spring.stroke * (1 - Clamp01(LoadOnEachWheel(fit, kind) / (spring.fullForce * curveTop)));
}

float StockWidening(const RigKind& kind) {
    const auto* limit = SuspensionControlLimits::getLimit(kind.name, "Axis width");
    return limit ? limit->fDef : 0;
}

std::string KeyOf(const AxleFit& axle) {
    return fmt::format("{} {} {} {} {}", axle.position, axle.track, axle.hubHeight, axle.wheelRadius, axle.tyreWidth);
}

std::string KeyOf(Color color) {
    return fmt::format("{} {} {}", color.r, color.g, color.b);
}

}  // namespace

float LoadOnEachWheel(const SuspensionFit& fit, const RigKind& kind) {
    const Side other = kind.side == Side::Front ? Side::Rear : Side::Front;
    const int wheels = kind.wheels + FindRigKind(fit.Axle(other).models.at(0)).wheels;
    return fit.mass * -Physics::kGravity.y / float(std::max(wheels, 1));
}

Node& LeaningBody(Node& vehicle) {
    Node* body = vehicle.Find("BikeBody");
    return body ? *body : vehicle.AddChild("BikeBody");
}

Curve SpringCurveFor(const SuspensionFit& fit, Side side) {
    const RigKind& own = FindRigKind(fit.Axle(side).models.at(0));
    // Scaled so that the first model's stock spring carries its load at `sag` of the stroke: 3000
    // N on a spring of 20000 N with a sag of 0.3 gives a top of 0.5, and 0.3 of 10000 N is the
    // load again. The sag must not be 0.
    return Curve::Linear({{0, 0}, {1, LoadOnEachWheel(fit, own) / (fit.sag * StockSpring(own.name).fullForce)}});
}

float UsualTyreWidth(RigClass rigClass, float wheelRadius) {
    switch (rigClass) {
        case RigClass::Monster: return 1.1f * wheelRadius;
        case RigClass::Quad: return 0.85f * wheelRadius;
        case RigClass::Bike: return 0.32f * wheelRadius;
        default: return 0.75f * wheelRadius;
    }
}

Node& Unscaled(Node& node) {
    // Under a parent scaled by 2, a local scale of 1 becomes 0.5, so meshes in metres keep their
    // size in a scaled rig.
    node.SetLocalScale(node.LocalScale() / node.WorldScale());
    return node;
}

void UseRigMaterial(MeshRenderer& renderer) {
    renderer.material = Assets::Cached<Material>("Rigs/Parts", [] { return Material(BodyShaders::kColorDirt); });
    renderer.castShadows = false;
}

// C++ initialises members in the order of their declaration, so `axle` has to be declared ahead of
// what reads it, and `bump` ahead of the prefix. Any further fit value that meshes come to depend
// on has to join the prefix, or rigs that differ would share a mesh. A wheel of twice the modelled
// radius gives a gauge of 1.62.
Rig::Rig(Node& vehicle, const SuspensionFit& fit, const RigKind& kind)
    : vehicle(vehicle),
      fit(fit),
      kind(kind),
      axle(fit.Axle(kind.side)),
      root(vehicle.AddChild(kind.name, {0, axle.hubHeight, axle.position})),
      gauge(std::pow(axle.wheelRadius / kModelledWheelRadius, 0.7f)),
      inward(kind.side == Side::Front ? -1 : 1),
      reach((fit.front.position - fit.rear.position) / 2),
      tyreWidth(axle.tyreWidth > 0 ? axle.tyreWidth : UsualTyreWidth(kind.rigClass, axle.wheelRadius)),
      halfTrack(axle.track / 2 - StockWidening(kind)),
      bump(RestDrop(fit, kind)),
      meshPrefix_(fmt::format("Rigs/{} {} {} {} {} {} {} {} {}/", kind.name, KeyOf(fit.front), KeyOf(fit.rear), bump,
                              fit.rake, fit.forkLength, KeyOf(fit.springColor), KeyOf(fit.linkColor),
                              KeyOf(fit.frameColor))) {}

void Rig::Prepare(Suspension& model, Quat frame, float scale) const {
    // Set before the bones exist: they are given world poses, which a later change to the root
    // would disturb.
    root.SetLocalRotation(frame);
    root.SetLocalScale(Vec3(scale));
    model.SuspensionName = kind.name;
    model.side = kind.side;
    model.ATVWheels = kind.rigClass == RigClass::Quad || kind.rigClass == RigClass::SideBySide;
    model.DirtBikeWheels = kind.rigClass == RigClass::Bike;
    for (SuspensionValue* value : model.GetControlValues()) {
        if (const auto* limit = SuspensionControlLimits::getLimit(kind.name, value->ValueName))
            value->ReceiveValues(limit->Stock());
    }
    // The table's stock for these is 0, but a new vehicle has them.
    for (const char* name : {"Show arms", "AWD"}) {
        if (SuspensionValue* value = model.FindValue(name)) value->IntValue = 1;
    }
}

Pose Rig::InWorld(Vec3 place, Quat frame) const {
    return vehicle.WorldPose() * Pose{Vec3(0, axle.hubHeight, axle.position) + place, frame};
}

Vec3 Rig::Place(const Node& bone) const {
    return InWorld({}, {}).Inverted() * bone.Position();
}

Node& Rig::Bone(Node& parent, std::string name, Vec3 place, Quat frame) const {
    Node& bone = parent.AddChild(std::move(name));
    bone.SetWorldPose(InWorld(place, frame));
    return bone;
}

Node& Rig::Mounted(Node& parent, std::string name, Vec3 place, Quat frame, Vec3 restAngles) const {
    // The mount takes up the place and frame, so the returned child starts with only `restAngles`
    // as its local rotation.
    Node& mount = Bone(parent, name + "Mount", place, frame);
    return mount.AddChild(std::move(name), {}, Euler(restAngles));
}

Node& Rig::AddWheel(Node& parent, Vec3 hub, Quat frame) const {
    const Vec3 top = hub + kUp * bump;
    Node& anchor = Unscaled(Bone(parent, "Anchor", top, frame));
    Node& holder = anchor.AddChild("WheelColliderHolder");
    auto& wheel = Bone(holder, "Wheel", top).Add<CustomVP::WheelComponent>();
    wheel.VisualWheel = Bone(anchor, "VisualWheel", hub);
    wheel.wheelRadius = axle.wheelRadius;
    // 4% of 1200 kg is 48; 600 kg would give 24 and gets 40, and 2000 kg would give 80 and gets
    // 60.
    wheel.wheelMass = Clamp(fit.mass * kWheelMassShare, kLightestWheel, kHeaviestWheel);
    wheel.sweepType = CustomVP::WheelSweepType::SPHERE;
    wheel.SpringCurve = SpringCurveFor(fit, kind.side);

    auto& model = root.Require<Suspension>();
    // This list and the raycasters' grow together, so a wheel has the same index in both, and
    // Settle uses that index for the pose's wheels.
    model.wheelColliders.emplace_back(wheel);
    model.Raycasters.emplace_back(Bone(holder, "Raycaster", top));
    return holder;
}

Node& Rig::AddWheelHolder(Node& spinningBone, Vec3 hub) const {
    Node& holder = Unscaled(Bone(spinningBone, "WheelHolder", hub, hub.x > 0 ? frames::kTurned : frames::kUpright));
    holder.SetLocalScale(holder.LocalScale() * WheelHolderScale(axle.wheelRadius, tyreWidth));
    return *root.Require<Suspension>().WheelHolders.emplace_back(holder);
}

void Rig::Settle() const {
    constexpr int kPoses = 8;  // Some linkages are solved from the pose before.
    auto& model = root.Require<Suspension>();
    model.ApplyValues();
    PoseInput rest;
    for (size_t i = 0; i < std::min(model.Raycasters.size(), rest.wheels.size()); ++i) {
        // Read after ApplyValues, which may change the model. The raycaster was placed at full
        // bump, so going down by `bump` gives the wheel's centre at rest.
        const Vec3 centre = model.Raycasters[i]->Position() - vehicle.Up() * bump;
        rest.wheels[i] = {centre, centre};
    }
    for (int pose = 0; pose < kPoses; ++pose) model.PoseRig(rest);
}

MeshPtr Rig::Shared(const std::string& name, const std::function<void(shapes::Builder&)>& model) const {
    // `model` runs only when the name is new to the cache, so nothing but the mesh may depend on
    // its being called.
    return Assets::Cached<Mesh>(meshPrefix_ + name, [&] {
        shapes::Builder builder;
        model(builder);
        MeshPtr mesh = builder.Share();
        mesh->Weld();
        return mesh;
    });
}

MeshRenderer& Rig::Attach(Node& bone, MeshPtr mesh, Vec3 place, Quat frame) const {
    MeshRenderer& renderer = AddMesh(Unscaled(Bone(bone, "Mesh", place, frame)), std::move(mesh));
    UseRigMaterial(renderer);
    return renderer;
}

MeshRenderer& Rig::Dress(Node& bone, const std::function<void(shapes::Builder&)>& model) {
    // The number of the call names the mesh, so rigs with the same prefix must dress their bones
    // in the same order, or a bone gets another one's mesh.
    return Attach(bone, Shared(std::to_string(dressed_++), model));
}
