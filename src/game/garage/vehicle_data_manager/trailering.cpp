/*
 * Places a vehicle on a trailer's deck, ties it there with a joint and releases it again. Loading
 * aligns first and ties afterwards, so the joint is made with the vehicle already in its place. A
 * load that becomes a dummy also loses its driving components and part of its mass, and unloading
 * gives neither back.
 */
#include "game/garage/vehicle_data_manager.h"
#include "game/multiplayer/transform_view.h"
#include "game/suspension/suspension_controller.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/car_effects.h"
#include "game/vehicle/driver/ik_driver_controller.h"
#include "game/vehicle/engine_controller.h"
#include "game/vehicle/lights_controller.h"
#include "game/vehicle/placing.h"
#include "game/vehicle/tank_controller.h"
#include "game/vehicle/trailer_controller.h"

namespace {

constexpr float kHeave = 0.5f;  // Metres that a load may rise and sink.
constexpr float kPitch = 15;    // Degrees that a dummy may rock.
constexpr float kRoll = 25;

/// The vehicle's own position where it has tracks, or no wheels.
Vec3 WheelCentre(Node& vehicle) {
    std::vector<Ref<Node>> wheels;
    if (const auto* suspension = vehicle.Get<SuspensionController>()) wheels = suspension->GetAllWheels();
    if (wheels.empty()) {
        for (const auto& wheel : vehicle.GetAllInChildren<CustomVP::WheelComponent>()) wheels.emplace_back(wheel->node);
    }
    Vec3 centre;
    // Each wheel adds its share, a quarter of its position for four wheels. With no wheels the
    // loop does not run, so nothing is divided by zero.
    for (const Node* wheel : wheels) centre += wheel->Position() / float(wheels.size());
    // A centre within 0.00001 of the world's origin is taken to mean that no wheels were found.
    return vehicle.Get<TankController>() || SqrLength(centre) < 1e-10f ? vehicle.Position() : centre;
}

/// The dampers of ten road wheels would shake a lighter body and its trailer.
void Lighten(Rigidbody& body, float mass) {
    // The dampers shrink in step with the mass: from 40000 to 10000 they keep a quarter. The ratio
    // needs the old mass, so the body's mass is set last.
    for (TankWheelCollider* wheel : body.node.GetAllInChildren<TankWheelCollider>())
        wheel->suspensionDamper *= mass / body.mass;
    body.mass = mass;
}

}  // namespace

void VehicleDataManager::LoadOnTrailer(TrailerController& trailer, bool turnToDummy) {
    if (joint) joint->DestroyNow();
    AlignOnTrailer(trailer);
    joint = node.Add<Joint>([&](Joint& tie) {
        tie.connectedBody = trailer.rb();
        // The load can move up and down but not sideways or lengthwise. Turning on the deck is
        // locked as well, and for a vehicle that is no dummy the rocking limits are 0.
        tie.linear = {Travel::Locked(), Travel::Within(kHeave), Travel::Locked()};
        tie.angular = {Travel::Within(turnToDummy ? kPitch : 0), Travel::Locked(),
                       Travel::Within(turnToDummy ? kRoll : 0)};
        // The two bodies must still collide although they are joined, so that the deck carries the
        // load.
        tie.enableCollision = true;
    });
    if (turnToDummy) {
        TurnIntoDummyCar();
        auto& body = node.Require<Rigidbody>();
        // The full mass is noted once, so loading again does not shrink it further: 2000 with a
        // modifier of 0.5 gives 1000 each time, not 500 the second time.
        if (startMass == 0) startMass = body.mass;
        Lighten(body, startMass * massOnTrailerModifier);
    }
    trailerImOn = trailer;
    trailer.VehicleLoadedOnMe(node);
}

void VehicleDataManager::UnloadFromTrailer() {
    if (joint) joint->DestroyNow();
    if (trailerImOn) trailerImOn->loadedVehicle = nullptr;
    trailerImOn = nullptr;
}

Vec3 VehicleDataManager::AlignOnTrailer(TrailerController& trailer) {
    node.SetRotation(trailer.node.Rotation());
    // The rotation comes first because turning the vehicle shifts its wheel centre. The move then
    // brings that centre onto the trailer's centre, and the height is settled last.
    node.Move(trailer.node.TransformPoint(trailer.center) - WheelCentre(node));
    Utility::AlignHeightOnTrailer(node);
    return trailer.node.InverseTransformPoint(node.Position());
}

void VehicleDataManager::TurnIntoDummyCar() {
    // The driver's controller is among the components removed next, so it has to be used before
    // that.
    if (const auto* driver = node.Get<IKDriverController>()) driver->ToggleDriver(false, false);
    node.Remove<CustomVP::CarController, TankController, CustomVP::CarEffects, SuspensionController, IKDriverController,
                LightsController, EngineController>();
    RemoveNetworkViews(node);
}
