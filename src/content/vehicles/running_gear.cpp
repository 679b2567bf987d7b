/*
 * Gives a vehicle's root its physics: a rigid body, an engine and a car controller, then
 * colliders, suspension, exhaust effects and a shadow. The numbers come through Figures, which
 * lays the vehicle's own "drive" section over its class's and a common set. AddRunningGear fixes
 * the order: the body comes first because AddColliders requires it, and tracks get their grip
 * after the suspension is fitted, if the root then has a tank controller.
 */
#include "content/equipment/equipment.h"
#include "content/rigs/rigs.h"
#include "content/vehicles/assembly.h"
#include "game/suspension/suspension_controller.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/engine_controller.h"
#include "game/vehicle/tank_controller.h"

using CustomVP::CarController;

namespace {

/// A vehicle's "drive" section, over the figures of the class that it names.
class Figures {
public:
    explicit Figures(const Yaml& own)
        : own_(own), classes_(Assets::Cached<Yaml>(kFile, [] { return Yaml::Load(kFile); })) {}

    // The later source wins: "every", then the class, then the vehicle itself. With a torque of
    // 300 in "every", 420 in the class and none of its own, the field ends at 420; with none
    // anywhere it keeps what it held.
    template <class T>
    void Fill(std::string_view key, T& field) const {
        (*classes_)["every"].Optional(key, field);
        (*classes_)[own_["class"].Scalar()].Optional(key, field);
        own_.Optional(key, field);
    }
    template <class T>
    T Get(std::string_view key) const {
        // Starts from zero or false, not from a component's default, so a factor read this way
        // must be given somewhere: without "gearing" the gear ratios would become 0.
        T value{};
        Fill(key, value);
        return value;
    }

private:
    static constexpr const char* kFile = "garage/vehicle_classes.yaml";

    const Yaml& own_;
    std::shared_ptr<Yaml> classes_;
};

void SetDriveTrain(CarController& car, const Figures& figures) {
    car.RWD = true;
    figures.Fill("all-wheel drive", car.FWD);
    figures.Fill("torque", car.BaseTorque);
    figures.Fill("top speed", car.BaseMaxSpeed);
    figures.Fill("dyno curve", car.DynoCurve);
    for (float& ratio : car.GearRatios) ratio *= figures.Get<float>("gearing");
    figures.Fill("turbo", car.TurboStage);
    figures.Fill("blower", car.BlowerStage);
    if (figures.Get<bool>("diesel")) car.DieselStage = 4;
    if (figures.Get<bool>("manual")) car.transmissionType = CustomVP::TransmissionType::Manual;
}

// Multiplies the curve's values in place and leaves its slips alone, so a second call on the same
// tyre would apply the factor twice.
void ScaleGrip(CustomVP::FrictionSettings& tyres, const Figures& figures) {
    const auto grip = figures.Get<Vec2>("grip");
    for (float* along : {&tyres.f_ExtremumValue, &tyres.f_AsymptoteValue, &tyres.f_TailValue}) *along *= grip.x;
    for (float* across : {&tyres.s_ExtremumValue, &tyres.s_AsymptoteValue, &tyres.s_TailValue}) *across *= grip.y;
}

void SetTracks(TankController& tracks, const Figures& figures) {
    figures.Fill("steering torque", tracks.maxSteerTorque);
    for (const Ref<TankWheelCollider>& wheel : tracks.allWheelColliders()) ScaleGrip(wheel->slipCurves, figures);
}

void SetHandling(CarController& car, const Figures& figures) {
    car.Ebrake = figures.Get<bool>("handbrake");
    figures.Fill("brakes", car.BrakeTorque);
    figures.Fill("steering", car.maxSteeringAngle);
    figures.Fill("steering at speed", car.SteerLimitOnSpeed);
    figures.Fill("anti-roll", car.LateralAntiroll);
    figures.Fill("anti-pitch", car.LongitudinalAntiroll);
    figures.Fill("side-slide stop", car.PreventFromSideSliding);
    // Set before ScaleGrip, so it is scaled as well: 0.5 here with a grip of 1.2 along gives a
    // tail of 0.6. The rear copy follows both, which makes the axles alike.
    figures.Fill("spinning grip", car.FrontFriction.f_TailValue);
    ScaleGrip(car.FrontFriction, figures);
    car.RearFriction = car.FrontFriction;
}

void AddColliders(const VehicleAssembly& vehicle, CarController& car, const Figures& figures) {
    for (const Bounds& box : vehicle.model.colliders) {
        Node& node = vehicle.root.AddChild("BodyCollider", vehicle.InRoot(box.Center()));
        car.BodyColliders.emplace_back(node.Add<BoxCollider>().Set(box.Size()));
    }
    // Over the middle of the wheels, so that each carries the same.
    const body::Stance& stance = vehicle.model.stance;
    // The height is in wheel radii above the model's ground, so 1 is hub height. A tandem counts
    // the rear axle twice: for a wheelbase of 3 the mean is (1.5 - 1.5 - 1.5) / 3 = -0.5, which is
    // -3 / 6.
    const Vec3 centre(0, figures.Get<float>("centre of mass") * stance.wheelRadius,
                      stance.tandem > 0 ? -stance.wheelbase / 6 : 0);
    car.monsterTruckCOM = vehicle.root.AddChild("CentreOfMass", vehicle.InRoot(centre));
    // A load loses its car controller before that can set it.
    vehicle.root.Require<Rigidbody>().SetCenterOfMass(vehicle.InRoot(centre));
    car.DamageWaterline = vehicle.root.AddChild("DamageWaterline", vehicle.InRoot(vehicle.model.mounts.engine));
}

// `direction` is 1 for the front and -1 for the rear: a wheelbase of 2.6 puts the axles at 1.3 and
// -1.3. Hub height is measured from the root, so a radius of 0.4 with a ride height of 0.5 gives
// -0.1.
AxleFit Axle(const VehicleAssembly& vehicle, const char* end, float direction) {
    const body::Stance& stance = vehicle.model.stance;
    const Yaml& wheels = vehicle.model.file["wheels"];
    const auto widths = wheels.Get("widths", Vec2());
    return {.models = vehicle.model.file["suspension"][end].As<std::vector<std::string>>(),
            .position = direction * stance.wheelbase / 2,
            .track = stance.track,
            .hubHeight = stance.wheelRadius - vehicle.rideHeight,
            .wheelRadius = stance.wheelRadius,
            .tyreWidth = direction > 0 ? widths.x : widths.y,
            .rim = wheels.Get("rim", 0),
            .tyre = wheels.Get("tyre", 0)};
}

void AddSuspension(const VehicleAssembly& vehicle, const Figures& figures) {
    const Yaml& yaml = vehicle.model.file["suspension"];
    SuspensionFit fit{.front = Axle(vehicle, "front", 1), .rear = Axle(vehicle, "rear", -1)};
    figures.Fill("mass", fit.mass);
    figures.Fill("sag", fit.sag);
    yaml.Optional("springs", fit.springColor);
    yaml.Optional("frame", fit.frameColor);
    yaml.Optional("links", fit.linkColor);
    // The line from the front hub to the steering, in the root's space. Steering 0.7 above the hub
    // and 0.3 behind it gives a length of about 0.76 and a rake of about 23 degrees.
    const Vec3 fork =
        vehicle.InRoot(vehicle.model.seating.steering.position) - Vec3(0, fit.front.hubHeight, fit.front.position);
    fit.forkLength = Length(fork);
    fit.rake = Angle(fork, kUp);
    FitSuspension(vehicle.root, fit);
    if (auto* tracks = vehicle.root.Get<TankController>()) SetTracks(*tracks, figures);
}

}  // namespace

void AddRunningGear(const VehicleAssembly& vehicle) {
    const Figures figures(vehicle.model.file["drive"]);
    auto& body = vehicle.root.Add<Rigidbody>();
    figures.Fill("mass", body.mass);
    figures.Fill("angular drag", body.angularDrag);
    // Inertia about each axis is mass times the radius of gyration squared: 1500 kg at 1.2 m gives
    // 2160. So the mass must be filled in first. Without "gyration" the radii are zero and the
    // body's own inertia stays.
    if (const auto radii = figures.Get<Vec3>("gyration"); radii != Vec3()) body.SetInertia(body.mass * radii * radii);
    vehicle.root.Add<EngineController>();

    auto& car = vehicle.root.Add<CarController>();
    car.vehicleIsActive = true;
    SetDriveTrain(car, figures);
    SetHandling(car, figures);
    AddColliders(vehicle, car, figures);
    AddSuspension(vehicle, figures);
    AddEffects(vehicle.root, {{vehicle.InRoot(vehicle.model.mounts.exhaust), Euler(-25, 180, 0)}});
    AddBlobShadow(car, XZ(vehicle.model.bounds.Size()));
}
