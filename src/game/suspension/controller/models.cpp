// Fitting models to the axles, and posing them without physics.
#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "game/garage/body_parts_switcher.h"
#include "game/garage/vehicle_data_manager.h"
#include "game/suspension/suspension_controller.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/motorcycle_assistant.h"
#include "game/vehicle/tank_controller.h"

namespace {

constexpr float kReplicaMass = 300;  // kg

// Does nothing on a vehicle without a BodyPartsSwitcher.
void RecheckBodyParts(Node& vehicle) {
    auto* body = vehicle.Get<BodyPartsSwitcher>();
    if (!body) return;
    body->CheckDynamicParts();
    body->CheckTriggerPartGroups();
}

}  // namespace

// Bundles the controller's own fields for one side by reference, so that code written once for an
// Axle changes the front or the rear members directly. The initialisers are positional and must
// keep the order of Axle's members.
SuspensionController::Axle SuspensionController::AxleAt(Side side) {
    if (side == Side::Front) {
        return {FrontSuspensions, frontSuspension, CurrentFrontSuspension, FrontWheelsControls,
                FrontRims,        FrontTires,      FrontTireSizeBones};
    }
    return {RearSuspensions, rearSuspension, CurrentRearSuspension, RearWheelsControls,
            RearRims,        RearTires,      RearTireSizeBones};
}

void SuspensionController::OnCreate() {
    FitChosenModels();
}

// Keeps the stored indexes, unlike FindSuspensions, which goes back to the first model on both
// axles. An index outside its list leaves that axle as it was.
void SuspensionController::FitChosenModels() {
    ListModels();
    SetFrontSuspension(frontSuspension);
    SetRearSuspension(rearSuspension);
}

// Hidden nodes have to be included, because Select switches off every model but the chosen one; a
// search of active nodes would lose the others. The order found here is what the selection indexes
// count in, so any change to the child models needs a new listing.
void SuspensionController::ListModels() {
    carController = node.Get<CustomVP::CarController>();
    FrontSuspensions.clear();
    RearSuspensions.clear();
    for (const auto& model : node.GetAllInChildren<Suspension>(Hidden::Include))
        AxleAt(model->side).models.push_back(model);
}

std::vector<Ref<Suspension>> SuspensionController::getAllSuspensions() const {
    std::vector<Ref<Suspension>> all = FrontSuspensions;
    all.insert(all.end(), RearSuspensions.begin(), RearSuspensions.end());
    return all;
}

void SuspensionController::FindSuspensions() {
    Log::Info("FIND SUSPENSIONS");
    ListModels();
    // Select writes nothing when an axle has no models, so the indexes are zeroed here first, or a
    // stale one would survive.
    frontSuspension = rearSuspension = 0;
    SetFrontSuspension(0);
    SetRearSuspension(0);
    RecheckBodyParts(node);
}

// An index outside the list returns false before anything is touched: with three models, 0 to 2
// are accepted. The Axle is const, yet its members refer to the controller's fields, so index and
// model are stored there.
bool SuspensionController::Select(const Axle& axle, int index) {
    if (index < 0 || index >= std::ssize(axle.models)) return false;
    for (int i = 0; i < std::ssize(axle.models); ++i) axle.models[i]->node.SetActive(i == index);
    axle.index = index;
    axle.model = axle.models[index];
    return true;
}

// The colliders are bound before LoadWheels, which ends by sizing them, and the model is validated
// in between. A refused index skips all of it.
void SuspensionController::SetFrontSuspension(int ID) {
    if (!Select(AxleAt(Side::Front), ID)) return;
    BindFrontWheels();
    CurrentFrontSuspension->OnValidate();
    LoadWheels();
    if (auto* body = node.Get<BodyPartsSwitcher>()) body->CheckTriggerPartGroups();
}

void SuspensionController::SetRearSuspension(int ID) {
    if (!Select(AxleAt(Side::Rear), ID)) return;
    BindRearWheels();
    CurrentRearSuspension->OnValidate();
    LoadWheels();
    RecheckBodyParts(node);
}

void SuspensionController::BindFrontWheels() {
    const auto& wheels = CurrentFrontSuspension->wheelColliders;
    if (!carController || multiplayerCar || wheels.empty()) return;
    // Front wheels fill the controller's list from 0; at() throws if the model has more colliders
    // than the controller has wheels.
    for (size_t i = 0; i < wheels.size(); ++i) carController->wheels.at(i).wc = wheels[i];
    carController->OnValidate();
}

void SuspensionController::BindRearWheels() {
    const auto& wheels = CurrentRearSuspension->wheelColliders;
    if (!carController || multiplayerCar || wheels.empty()) return;
    // A bike, or a model with one rear collider, uses slot 1 for its rear wheel and leaves the
    // length of the list alone.
    if (IsBike() || wheels.size() == 1) {
        carController->wheels.at(1).wc = wheels[0];
        return;
    }
    constexpr int kFrontWheels = 2;
    // Rear wheels start at slot 2, so four rear colliders make a list of 6 and fill slots 2 to 5.
    SetupCarController(kFrontWheels + static_cast<int>(wheels.size()));
    for (size_t i = 0; i < wheels.size(); ++i) carController->wheels[kFrontWheels + i].wc = wheels[i];
    // The new wheels would otherwise drive on default tyres until the next change of drive mode.
    carController->SetupFrictionValues();
}

// Reads CurrentRearSuspension without a null check, so a rear model must have been selected before
// the call.
bool SuspensionController::IsBike() const {
    const auto* data = node.Get<VehicleDataManager>();
    return CurrentRearSuspension->DirtBikeWheels || (data && data->vehicleType == CustomVP::VehicleType::Bike);
}

void SuspensionController::SetupCarController(int WheelsNumber) {
    // The given settings go only to wheels that resize adds; existing ones keep theirs, and a
    // smaller number drops wheels from the end.
    carController->wheels.resize(WheelsNumber, {.inverseSteer = true, .power = carController->RWD, .handbrake = true});
}

// Replaces each model by a fresh instance of its asset, carrying over pose, parent, scale and
// tuning values. Models with no asset of their name stay. The closing FindSuspensions selects the
// first model on both axles.
void SuspensionController::UpdatePrefabs() {
    for (const Ref<Suspension>& model : getAllSuspensions()) {
        Node& old = model->node;
        const auto source = Assets::Load<Template>("Suspensions/" + old.name);
        if (!source) continue;
        Node& fresh = Instantiate(source, old.WorldPose(), old.Parent());
        // The name is the key both for this asset lookup and for the limits, so the new node must
        // carry it.
        fresh.name = old.name;
        fresh.SetLayerOfTree(node.Layer());
        fresh.SetLocalScale(old.LocalScale());
        fresh.Require<Suspension>().SetControlValues(model->CopyControlValues());
        old.SetActive(false);
        // The old node lives on until the next frame. Detaching it keeps it out of the child
        // search in FindSuspensions, which would otherwise list it beside its replacement.
        old.SetParent(nullptr);
        Start(ForcedDestroy(old));
    }
    FindSuspensions();
    Assets::UnloadUnused();
}

Routine SuspensionController::ForcedDestroy(Ref<Node> go) {
    co_await NextFrame();
    // The reference is tested after the wait, since the node may be gone by then.
    if (go) go->DestroyNow();
}

void SuspensionController::OnFrame() {
    // Poses with no steering and no wheel speed. Where there is a car controller, only the
    // multiplayerTraileredCar flag leads here.
    if ((UpdateSuspensionInUpdate && !carController) || multiplayerTraileredCar) UpdateSuspensions(0, 0);
}

void SuspensionController::UpdateSuspensions(float SteerAngle, float rpm) {
    for (const Axle& axle : Axles()) {
        // WheelsRadius is a factor on the default radius: 1.1 on 0.4 m gives 0.44 m.
        const float radius = axle.wheels.WheelsRadius.FloatValue * axle.wheels.DefaultWheelColliderRadius;
        if (axle.model) axle.model->UpdateSuspension(SteerAngle, radius, rpm);
    }
}

void SuspensionController::TurnToMultiplayerCar() {
    // A second call returns at once. Once the flag is set, the Bind methods also leave the car
    // controller's wheels alone.
    if (std::exchange(multiplayerCar, true)) return;
    node.Remove<CustomVP::CarController, TankController>();
    for (const auto& wheel : node.GetAllInChildren<CustomVP::WheelComponent>(Hidden::Include)) wheel->node.DestroyNow();
    for (const auto& wheel : node.GetAllInChildren<TankWheelCollider>(Hidden::Include)) wheel->node.DestroyNow();
    auto& body = node.Require<Rigidbody>();
    body.mass = kReplicaMass;
    body.useGravity = false;
    if (auto* balance = node.Get<MotorcycleAssistant>()) balance->multiplayer = true;
}
