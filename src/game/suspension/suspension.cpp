/*
 * Keeps the rig of one axle in step with its tuning values and its wheels. Values come in by name
 * through `SetControlValues`, and `OnValidate` passes them on to the bones, the wheel components
 * and the car. A pose starts either from the wheel components in a physics step or from rays in
 * `UpdateSuspension`; both fill a `PoseInput` and end in the model's `PoseRig`. The shock, rack
 * and wheel-holder helpers are there for the models to call.
 */
#include "game/suspension/suspension.h"

#include "engine/physics/physics.h"
#include "game/suspension/bones.h"
#include "game/vehicle/car_controller.h"

void Suspension::OnCreate() {
    carController = node.GetInParents<CustomVP::CarController>();
}

const SuspensionControls& Suspension::CommonControls() const {
    static const SuspensionControls kDefaults;
    return kDefaults;
}

SuspensionValue* Suspension::FindValue(std::string_view name) {
    for (SuspensionValue* value : GetControlValues()) {
        if (value->ValueName == name) return value;
    }
    return nullptr;
}

std::vector<SuspensionValue> Suspension::CopyControlValues() {
    std::vector<SuspensionValue> copies;
    for (const SuspensionValue* value : GetControlValues()) copies.push_back(*value);
    return copies;
}

void Suspension::SetControlValues(const std::vector<SuspensionValue>& values) {
    for (const SuspensionValue& incoming : values) {
        // A name that this model lacks is skipped, and an own value that is not in the list keeps
        // its numbers, so a partial list is fine.
        if (SuspensionValue* own = FindValue(incoming.ValueName)) own->ReceiveValues(incoming);
    }
    OnValidate();
}

void Suspension::OnValidate() {
    if (!Live()) return;
    ApplyValues();
    const SuspensionValue* rearSteering = FindValue("Rear steering");
    // Only a rear model may write the car's multiplier; a front one with a value of the same name
    // leaves it alone.
    if (rearSteering && side == Side::Rear && carController)
        carController->InverseSteerMultiplier = rearSteering->FloatValue;
    // Past this check each wheel reference is set, which the loops below rely on when they
    // dereference without a test.
    if (!HasWheelComponents()) return;
    DoWheelColliderParameters();
    for (const auto& wheel : wheelColliders) wheel->OnValidate();
}

void Suspension::DoWheelColliderParameters() {
    const SuspensionControls& controls = CommonControls();
    for (const auto& wheel : wheelColliders) {
        wheel->SetSuspensionLength(controls.Travel.FloatValue);
        wheel->spring = controls.Stiffness.FloatValue;
        wheel->damper = controls.Damping.FloatValue;
    }
}

bool Suspension::HasWheelComponents() const {
    // `all_of` is true for an empty list, so emptiness needs its own test.
    return !wheelColliders.empty() && std::ranges::all_of(wheelColliders, [](const auto& wheel) { return !!wheel; });
}

float Suspension::Stroke() const {
    return CommonControls().Travel.FloatValue + kExtraStroke;
}

void Suspension::OnPhysicsStep() {
    NoWheelColliders |= !HasWheelComponents();
    if (NoWheelColliders) return;
    PoseInput input{.steering = carController ? carController->Steering : 0, .physics = true};
    for (size_t i = 0; i < wheelColliders.size(); ++i) {
        const CustomVP::WheelComponent& wheel = *wheelColliders[i];
        // Gives up this step only: unlike a missing component, a missing collider does not set
        // `NoWheelColliders`, so posing resumes once there is one.
        if (!wheel.wheelCollider) return;
        const Vec3 centre = wheel.GetVisualWheelPosition();
        // `at` throws on a fifth wheel, which also keeps the plain index below in range.
        input.wheels.at(i) = {centre, wheel.VisualWheel ? wheel.VisualWheel->Position() : centre,
                              wheel.wheelCollider->perFrameRotation()};
        if (wheel.IsGrounded) input.wheels[i].groundNormal = wheel.wheelCollider->hitNormal;
    }
    PoseRig(input);
}

void Suspension::UpdateSuspension(float SteerAngle, float WheelRadius, float rpm) {
    // `physics` stays false here, so `SlideRack` leaves the rack where it is.
    PoseInput input{.steering = SteerAngle};
    for (size_t i = 0; i < std::min(Raycasters.size(), input.wheels.size()); ++i) {
        input.wheels[i] = CastWheel(*Raycasters[i], Stroke(), WheelRadius);
        input.wheels[i].turn = rpm;
    }
    PoseRig(input);
}

PoseInput::Wheel Suspension::CastWheel(const Node& raycaster, float stroke, float wheelRadius) {
    const Ray down{raycaster.Position(), -raycaster.Up()};
    // The ray reaches as far as the tyre's lowest point at full droop. With an upright raycaster,
    // a stroke of 0.5 and a radius of 0.4 it is 0.9 long: level ground 0.7 below puts the centre
    // 0.3 below the raycaster, and no hit lets it hang at 0.5.
    const auto ground = Physics::Raycast(down, stroke + wheelRadius);
    const Vec3 centre = ground ? ground->point + kUp * wheelRadius : down.At(stroke);
    return {centre, centre, 0, ground ? std::optional(ground->normal) : std::nullopt};
}

void Suspension::ChangeShocks(const ShockBones& wheel) const {
    // An index that matches no entry hides them all.
    for (int i = 0; i < std::ssize(wheel.Shocks); ++i)
        wheel.Shocks[i]->SetActive(i == CommonControls().ShocksGroup.IntValue);
}

void Suspension::DoShocks(const ShockBones& wheel, Vec3 upperHint, Vec3 lowerHint) const {
    const float size = CommonControls().ShocksSize.FloatValue;
    bones::Aim(*wheel.ShockUps, *wheel.ShockDowns, upperHint);
    bones::Aim(*wheel.ShockDowns, *wheel.ShockUps, lowerHint);
    // Thickness goes to x and y alone; z stays 1, so the size does not stretch the halves.
    wheel.ShockUps->SetLocalScale({size, size, 1});
    wheel.ShockDowns->SetLocalScale({size, size, 1});
}

void Suspension::ShiftWheel(const SuspensionWheel& wheel, float distance) const {
    // Sets the position outright, so repeated calls do not add up.
    wheel.WheelColliderHolder->SetLocalPosition(kRight * distance * node.WorldScale().x);
}

std::optional<float> Suspension::ShareOfLock(float steering) const {
    // A full lock of zero would mean dividing by zero, so it counts as having no car. With a lock
    // of 30, steering of -15 gives -0.5, and 45 is held at 1.
    if (!carController || carController->maxSteeringAngle == 0) return std::nullopt;
    return Clamp(steering / carController->maxSteeringAngle, -1, 1);
}

void Suspension::SlideRack(Node& rack, Vec3 rightLock, const PoseInput& input) const {
    const auto share = ShareOfLock(input.steering);
    if (input.physics && share) rack.SetLocalPosition(rightLock * *share);
}
