/*
 * Turns a finished vehicle model into the nodes and components of one vehicle: body and glass,
 * interchangeable parts, engines, lamps, driver's markers and camera distances. Meshes and places
 * come from the model, while paint comes from the vehicle's own entry. The car controller must
 * already be on the root, and the suspension controller too if the model has a spare wheel. For a
 * vehicle with a roof mount, AddBodywork has to run before AddLamps, which looks up the parts
 * switcher and its roof light group.
 */
#include <fmt/format.h>

#include "content/equipment/equipment.h"
#include "content/rigs/rigs.h"
#include "content/vehicles/assembly.h"
#include "content/vehicles/vehicles.h"
#include "engine/render/sprite.h"
#include "game/garage/body_parts_switcher.h"
#include "game/suspension/suspension_controller.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/lights_controller.h"

namespace {

// The node is made even without a mesh, so that a choice which shows nothing can be switched on
// and off like the others.
Node& AddPiece(Node& parent, std::string name, const MeshPtr& mesh, const MaterialPtr& material, Vec3 position = {}) {
    Node& piece = parent.AddChild(std::move(name), position);
    if (mesh) AddMesh(piece, mesh, material);
    return piece;
}

/// Dirt climbs by a mesh's own heights, so one that is not modelled in place has to be told how high it stands.
void SoilByHeight(const VehicleAssembly& vehicle, Node& piece) {
    // With a band from 0.3 to 1.2, a piece standing at 0.5 gets one from -0.2 to 0.7, which is the
    // same dirt line in its own heights. The piece must already be in its place.
    const float height = vehicle.body.InverseTransformPoint(piece.Position()).y;
    // Set on the renderer, not on the material: the fitting material is shared by other pieces,
    // which stand at other heights.
    piece.Require<MeshRenderer>().overrides.Set("_DirtBand", vehicle.model.dirtBand - height);
}

MaterialPtr GlassMaterial() {
    // Cached under one name, so vehicles share a single glass material; a change to it shows on
    // each of them.
    return Assets::Cached<Material>("Paint/Glass", [] { return Material::Lit(kWhite, nullptr, Blend::Alpha); });
}

PartGroup AddGroup(const VehicleAssembly& vehicle, const VehicleModel::Group& source) {
    PartGroup group{{source.name}, source.type};
    group.Paintable = true;
    Node& holder = vehicle.body.AddChild(source.name + " group");
    for (const VehicleModel::Part& part : source.parts) {
        const MaterialPtr material = part.bodyPaint ? vehicle.entry.BodyMaterial() : vehicle.model.fittingMaterial;
        Node& node = AddPiece(holder, part.name, part.mesh, material);
        // The list is empty for the first part alone, so just the stock part starts out shown.
        // This has to come before the part is added to the list.
        node.SetActive(group.Parts.empty());
        group.Parts.emplace_back(node);
    }
    return group;
}

PartGroup AddSpareWheelGroup(const VehicleAssembly& vehicle, const Pose& place) {
    PartGroup group{{"Spare wheel"}, PartType::SpareWheelHolder};
    group.dontBake = true;
    Node& carrier = vehicle.body.AddChild("SpareWheelHolder");
    AddSpareWheel(vehicle.root.Require<SuspensionController>(), carrier, place);
    // An empty node stands for going without a spare. It comes second and starts hidden, so the
    // carrier is the stock choice.
    Node& none = vehicle.body.AddChild(body::kNoPart);
    none.SetActive(false);
    group.Parts = {carrier, none};
    return group;
}

Node& AddEngine(const VehicleAssembly& vehicle, const char* name, EngineType type) {
    const bool single = vehicle.model.saddle;
    // The key holds both the layout and the name, as in "Engines/V8StockEngine", because a saddle
    // vehicle's engine has a different mesh under the same node name.
    const auto mesh = Assets::Cached<Mesh>(fmt::format("Engines/{}{}", single ? "Single" : "V8", name),
                                           [=] { return body::EngineMesh(type, single); });
    Node& engine = AddPiece(vehicle.body, name, mesh, vehicle.model.fittingMaterial, vehicle.model.mounts.engine);
    // The mesh is modelled around its own origin and moved to the mount, so its dirt has to be
    // shifted to match.
    SoilByHeight(vehicle, engine);
    return engine;
}

/// Shows the lamps only while one of the parts is installed.
void TieLamps(BodyPartsSwitcher& body, std::vector<Ref<Node>> parts, const LightsController::Lamps& lamps) {
    // The reference is used up before the list can grow again, which could move the element.
    TriggerPartGroup& trigger = body.triggerPartGroups.emplace_back(TriggerPartGroup{std::move(parts), {}, true});
    for (Glow* lamp : lamps) trigger.PartsToToggle.emplace_back(lamp->node);
}

}  // namespace

void AddBodywork(const VehicleAssembly& vehicle) {
    const VehicleModel& model = vehicle.model;
    const body::Mounts& mounts = model.mounts;
    Node& body = vehicle.body;
    const MaterialPtr paint = vehicle.entry.BodyMaterial();
    // The body mesh is modelled in place, so the band goes in without the shift SoilByHeight
    // makes.
    paint->Set("_DirtBand", model.dirtBand);

    auto& parts = vehicle.root.Add<BodyPartsSwitcher>();
    parts.BaseMesh = AddPiece(body, "BaseMesh", model.body, paint);
    // A model without windows gets no glass node.
    if (model.glass->TriangleCount() > 0) AddPiece(body, "Glass", model.glass, GlassMaterial());
    for (const VehicleModel::Group& group : model.groups) parts.partGroups.push_back(AddGroup(vehicle, group));
    if (mounts.spare) parts.partGroups.push_back(AddSpareWheelGroup(vehicle, *mounts.spare));

    // All three engines are built at the same mount, and the call below picks the one to show by
    // the car's upgrades.
    parts.StockEngine = AddEngine(vehicle, "StockEngine", EngineType::Stock);
    parts.BlowerEngine = AddEngine(vehicle, "BlowerEngine", EngineType::Blower);
    parts.TurboEngine = AddEngine(vehicle, "TurboEngine", EngineType::Turbo);
    const auto& car = vehicle.root.Require<CustomVP::CarController>();
    // Turbo is asked first, so a car with both a turbo and a blower stage shows the turbo. Diesel
    // stage 4 counts as a turbo as well.
    parts.UpdateEngineModel(car.TurboStage > 0 || car.DieselStage == 4 ? EngineType::Turbo
                            : car.BlowerStage > 0                      ? EngineType::Blower
                                                                       : EngineType::Stock);

    const Vec3 hitch(0, mounts.rearBumper.y - 0.1f, mounts.rearBumper.z - 0.18f);
    // Over the rear axle: a wheelbase of 3 gives z -1.5. Passed on just for a model with a bed.
    const Vec3 inBed(0, mounts.cargo.y + 0.1f, -model.stance.wheelbase / 2);
    // The places are in the body's space and the tow points want the root's, hence the
    // conversions.
    AddTowPoints(parts, vehicle.InRoot(model.winch), vehicle.InRoot(hitch),
                 mounts.bed ? std::optional(vehicle.InRoot(inBed)) : std::nullopt);

    const Yaml& wheels = model.file["wheels"];
    parts.FRimsColor = parts.RRimsColor = wheels.Get("color", Color::Hex(0xc8ccd2));
    parts.FBeadlocksColor = parts.RBeadlocksColor = wheels.Get("beadlock", BodyPartsSwitcher::kStockBeadlockColor);
}

void AddLamps(const VehicleAssembly& vehicle) {
    const body::Mounts& mounts = vehicle.model.mounts;
    // Set 0.06 out from the mounts, so that the glow stands clear of the lamp's surface.
    LampLayout layout{mounts.headlamp + kForward * 0.06f, mounts.tailLamp + kBack * 0.06f};
    if (mounts.roof) layout.roof = {mounts.roof->halfWidth * 0.55f, mounts.roof->y + 0.12f, mounts.roof->front + 0.02f};
    LightsController& lights = AddLights(vehicle.root, vehicle.body, layout);
    // What follows needs the roof light group, and a vehicle without a roof mount has no place for
    // one.
    if (!layout.roof) return;

    lights.PoliceLights = {AddGlow(vehicle.body, *layout.roof, body::kBlueLens.color),
                           AddGlow(vehicle.body, Mirrored(*layout.roof), body::kRedLens.color)};
    auto& parts = vehicle.root.Require<BodyPartsSwitcher>();
    // A copy, so dropping entries from it leaves the group's own choices alone. A model with a
    // roof mount must have a group of this type, because the search result is used unchecked.
    auto spotlights = std::ranges::find(parts.partGroups, PartType::RoofLight, &PartGroup::partType)->Parts;
    // What remains are the real spotlights: neither the empty choice nor the police flasher may
    // switch on the roof lamps.
    std::erase_if(spotlights,
                  [](const Node* part) { return part->name == body::kNoPart || part->name == "PoliceFlasher"; });
    TieLamps(parts, spotlights, lights.RoofLights);
    TieLamps(parts, {vehicle.body.FindDeep("PoliceFlasher")}, lights.PoliceLights);
    // Run once both ties are in, so that the lamps agree with the parts installed from the start.
    parts.CheckTriggerPartGroups();
}

void AddDriversPlace(const VehicleAssembly& vehicle) {
    constexpr float kWheelLock = 100;  // Degrees; no further than hands can follow.
    const VehicleModel& model = vehicle.model;
    const body::Seating& seating = model.seating;
    Node& body = vehicle.body;
    // The column holds the tilt, so the wheel beneath it can turn about its own axis without
    // losing it.
    Node& column = body.AddChild("SteeringColumn", seating.steering.position, seating.steering.rotation);
    Node& wheel = AddPiece(column, "SteeringWheel", model.steering, vehicle.entry.BodyMaterial());
    SoilByHeight(vehicle, wheel);
    // The hand markers hang from the wheel and travel round with it, while hips and feet stay
    // fixed to the body.
    wheel.AddChild(DriverMarkers::kRightHand, seating.hand);
    wheel.AddChild(DriverMarkers::kLeftHand, Mirrored(seating.hand));
    body.AddChild(DriverMarkers::kHips, seating.hips);
    body.AddChild(DriverMarkers::kRightFoot, seating.hips + seating.foot);
    body.AddChild(DriverMarkers::kLeftFoot, seating.hips + Mirrored(seating.foot));

    auto& car = vehicle.root.Require<CustomVP::CarController>();
    car.SteeringWheel = wheel;
    // Handlebars turn exactly as far as the road wheel; a steering wheel goes to its own lock.
    car.SteeringWheelMaxAngle = model.saddle ? car.maxSteeringAngle : kWheelLock;
    car.FirstPersonPoint = body.AddChild("FirstPersonPoint", seating.eyes, Euler(seating.lookDown, 0, 0));

    // The bounds come from the body mesh, without the road wheels, which can reach further on a
    // short frame: a wheelbase of 1.4 with wheels of 0.3 makes at least 2.0.
    const float length = std::max(model.bounds.Size().z, model.stance.wheelbase + 2 * model.stance.wheelRadius);
    // A vehicle 4 long and 1.5 high gets 1.4 + 3 + 1.8 = 6.2. The side and garage distances below
    // are shares of this, so they follow any change here.
    car.FollowDistance = 1.4f + length * 0.75f + model.bounds.max.y * 1.2f;  // Far enough to see over a roof.
    if (model.saddle) car.FollowYAngle = 27;                                 // And over a rider's helmet.
    car.SideDistance = car.FollowDistance * 0.9f;
    car.GarageMinDistance = car.FollowDistance * 0.6f;
    car.GarageMaxDistance = car.FollowDistance * 1.2f;
}
