/*
 * Turns a `SuspensionFit` into working suspension on a vehicle. The front axle is built first and
 * then the rear, and each passes its wheel radius, rim and tyre to the controller. If the vehicle
 * has a `CarController`, its spring curves and wheel slots are then filled from the first model of
 * each axle, and bikes and tracked vehicles get their extra component. `AddSpareWheel` relies on
 * the rear radius stored along the way, so it comes after.
 */
#include "content/rigs/rigs.h"

#include "content/rigs/kit/rig.h"
#include "content/wheels/wheels.h"
#include "game/suspension/models/tracked.h"
#include "game/suspension/suspension_controller.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/motorcycle_assistant.h"
#include "game/vehicle/tank_controller.h"

namespace {

/// Builds the axle's models, and gives the first.
Suspension& FitAxle(Node& vehicle, const SuspensionFit& fit, Side side, WheelsControls& wheels) {
    const AxleFit& axle = fit.Axle(side);
    wheels.DefaultWheelColliderRadius = axle.wheelRadius;
    wheels.Rim.IntValue = axle.rim;
    wheels.Tire.IntValue = axle.tyre;

    std::vector<Suspension*> models;
    for (const std::string& name : axle.models) {
        const RigKind& kind = FindRigKind(name);
        // A model for the wrong end stops the fitting here, before its rig is made. Rigs built
        // earlier in the loop are not removed.
        if (kind.side != side) throw std::invalid_argument("\"" + name + "\" belongs on the other axle");
        Rig rig(vehicle, fit, kind);
        kind.build(rig);
        // True only for the first model, as the list is still empty then. The others are built
        // too, but stay switched off until chosen.
        rig.root.SetActive(models.empty());
        models.push_back(&rig.root.Require<Suspension>());
    }
    // With an empty list of models, `at` throws `std::out_of_range`.
    return *models.at(0);
}

void AddBalance(Node& vehicle, const Suspension& front, const Suspension& rear) {
    auto& balance = vehicle.GetOrAdd<MotorcycleAssistant>();
    balance.FrontWC = front.wheelColliders.at(0);
    balance.RearWC = rear.wheelColliders.at(0);
    balance.BikeBody = LeaningBody(vehicle);
}

void AddSkidSteering(const CustomVP::CarController& car, const RipsawSuspension& tracks) {
    constexpr float kSteeringGrip = 0.65f;  // Of a road wheel's load.
    constexpr float kLeastAngularDrag = 3;  // Nothing else limits how fast it spins on the spot.
    auto& drive = car.node.GetOrAdd<TankController>();
    const auto& wheels = tracks.tankWheelColliders;
    // The colliders are listed left side first, then right. With ten of them, 0 to 4 go left and 5
    // to 9 go right.
    const auto firstRight = wheels.begin() + std::ssize(wheels) / 2;
    drive.leftWheels.assign(wheels.begin(), firstRight);
    drive.rightWheels.assign(firstRight, wheels.end());
    drive.centerOfMass = car.monsterTruckCOM;
    // Force times lever arm: with a downforce of 1000 and a radius of 0.23 the limit is 0.65 *
    // 1000 * 0.23 = 149.5.
    drive.maxSteerTorque = kSteeringGrip * wheels.at(0)->constantDownforce * wheels[0]->wheelRadius;
    auto& body = car.node.Require<Rigidbody>();
    // Only ever raises the drag: 0.05 becomes 3, while 5 stays 5.
    body.angularDrag = std::max(body.angularDrag, kLeastAngularDrag);
}

}  // namespace

SuspensionController& FitSuspension(Node& vehicle, const SuspensionFit& fit) {
    // A named local, so it lasts until the function returns and spans all the building and wiring
    // below.
    const Assembly assembly;
    auto& controller = vehicle.Add<SuspensionController>();
    controller.UpdateSuspensionInUpdate = true;
    const Suspension& front = FitAxle(vehicle, fit, Side::Front, controller.FrontWheelsControls);
    const Suspension& rear = FitAxle(vehicle, fit, Side::Rear, controller.RearWheelsControls);
    if (auto* car = vehicle.Get<CustomVP::CarController>()) {
        car->frontSpringCurve = SpringCurveFor(fit, Side::Front);
        car->rearSpringCurve = SpringCurveFor(fit, Side::Rear);
        // Front wheels take the first slots and rear wheels follow. Slots are appended, so a
        // second fitting would add to them.
        for (const Suspension* model : {&front, &rear}) {
            for (const auto& wheel : model->wheelColliders) car->wheels.push_back({wheel});
        }
        if (FindRigKind(front.SuspensionName).rigClass == RigClass::Bike) AddBalance(vehicle, front, rear);
        if (const auto* tracks = front.node.Get<RipsawSuspension>()) AddSkidSteering(*car, *tracks);
    }
    return controller;
}

Node& AddSpareWheel(SuspensionController& suspension, Node& parent, const Pose& pose) {
    const float radius = suspension.RearWheelsControls.DefaultWheelColliderRadius;
    Node& holder = parent.AddChild("SpareWheelHolder", pose.position, pose.rotation);
    // The width is always the usual one for a truck tyre of this radius, whatever the vehicle's
    // class and its own `tyreWidth`.
    holder.SetLocalScale(WheelHolderScale(radius, UsualTyreWidth(RigClass::Truck, radius)));
    return *suspension.SpareWheelHolders.emplace_back(holder);
}
