#include "content/vehicles/vehicles.h"

#include "content/drivers/driver.h"
#include "content/vehicles/assembly.h"
#include "content/vehicles/wrap_pictures.h"
#include "engine/render/joined_parts.h"
#include "engine/scene/template.h"
#include "game/foundation/layers.h"
#include "game/garage/vehicle_data_manager.h"
#include "game/multiplayer/transform_view.h"
#include "game/suspension/suspension_controller.h"

namespace {

/// A load weighs this many kg at most, so that a light trailer can hold it.
constexpr float kTowedMass = 300;

void BuildVehicle(Node& root, const FleetEntry& entry) {
    const auto model = Assets::Require<VehicleModel>(entry.TemplatePath());
    // The root lies within the lower body, which is where the lamps look for it.
    const float rideHeight = model->colliders.front().min.y + 0.1f;
    root.SetLayer(kVehicleLayer);
    // A bike leans about where its tyres meet the ground.
    const bool bike = entry.kind == CustomVP::VehicleType::Bike;
    Node& body = root.AddChild(bike ? "BikeBody" : "Bodywork", kDown * rideHeight).AddChild("Model");
    const VehicleAssembly vehicle{entry, *model, root, rideHeight, body};

    auto& data = root.Add<VehicleDataManager>();
    data.vehicleType = entry.kind;
    data.VehicleID = entry.id;
    data.massOnTrailerModifier = Clamp01(kTowedMass / model->file["drive"]["mass"].As<float>());

    AddRunningGear(vehicle);
    AddBodywork(vehicle);
    AddLamps(vehicle);
    AddDriversPlace(vehicle);
    AddNetworkViews(root);
    root.Add<JoinedParts>();
    AddDriver(root, body, bike ? DriverMode::Bike : model->saddle ? DriverMode::ATV : DriverMode::Truck);
}

}  // namespace

void RegisterVehicles() {
    for (const std::string& id : Fleet::Ids()) {
        const std::string path = "Vehicles/" + id;
        Assets::Register<VehicleModel>(path, [id] { return VehicleModel(Fleet::LoadFile(id)); });
        RegisterTemplate(path, [id](Node& root) { BuildVehicle(root, *Fleet::Find(id)); });
        RegisterTemplate("Portraits/" + id, [id](Node& root) {
            BuildVehicle(root, *Fleet::Find(id));
            root.Require<SuspensionController>().FitChosenModels();
        });
    }
    RegisterWrapPictures();
}
