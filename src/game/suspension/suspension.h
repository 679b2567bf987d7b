#pragma once

#include <array>
#include <optional>

#include "engine/scene/node.h"
#include "game/suspension/suspension_value.h"

namespace CustomVP {
class CarController;
class WheelComponent;
}  // namespace CustomVP

/// What a rig is posed from. It comes from the wheels' physics or, where there is none, from rays.
struct PoseInput {
    struct Wheel {
        Vec3 centre;                       ///< In the world.
        Vec3 shownCentre;                  ///< Where the last frame drew it; `centre` without physics.
        float turn = 0;                    ///< Degrees rolled forwards since the last pose.
        std::optional<Vec3> groundNormal;  ///< None in the air.
    };

    std::array<Wheel, 4> wheels;  ///< Left, right, then a second axle's.
    float steering = 0;           ///< Degrees at the front wheels, positive to the right.
    bool physics = false;
};

/// The two ends of a shock absorber.
struct ShockBones {
    Ref<Node> ShockUps;
    Ref<Node> ShockDowns;
    std::vector<Ref<Node>> Shocks;  ///< Alternatives, of which one is shown.
};

/// The bones that one side of nearly every rig has. Each model's wheel record adds its own.
struct SuspensionWheel : ShockBones {
    Ref<Node> Dummy;  ///< Follows the wheel's centre.
    Ref<Node> BrakeDisk;
    Ref<Node> WheelColliderHolder;
};

/// One side of an independent front axle.
struct SteeredWheel : SuspensionWheel {
    Ref<Node> Knuckle;  ///< Steers about its z axis.
};

/// The rig of one axle: hands its tuning to the wheels, and moves its bones to follow them. A model derives from
/// `SuspensionModel` and overrides `GetControlValues`, `ApplyValues` and `PoseRig`.
class Suspension : public Component {
public:
    /// After the wheels and the car controller.
    static constexpr int kOrder = -5;
    /// Metres that a wheel travels beyond "Travel".
    static constexpr float kExtraStroke = 0.2f;

    std::string SuspensionName;  ///< The key of its values in a set-up record.
    int UpgradeStage = 0;
    bool DontLoadWheels = false;
    bool DirtBikeWheels = false;
    bool ATVWheels = false;  ///< Holds over `DirtBikeWheels`.
    Side side = Side::Front;
    // One of each for a wheel: left, right, then a second axle's.
    std::vector<Ref<CustomVP::WheelComponent>> wheelColliders;
    std::vector<Ref<Node>> Raycasters;
    std::vector<Ref<Node>> WheelHolders;

    Ref<CustomVP::CarController> carController;  ///< Empty on a vehicle that is only shown.
    bool NoWheelColliders = false;               ///< Once set, physics never poses the rig again.

    /// Poses the rig without physics. `rpm` is the degrees that the wheels have turned since the last call.
    virtual void UpdateSuspension(float SteerAngle, float WheelRadius, float rpm);
    virtual std::vector<float> ExportData() { return {}; }
    /// The model's own, live values. A change to one takes effect with `OnValidate`.
    virtual std::vector<SuspensionValue*> GetControlValues() { return {}; }
    /// Takes the values that have a namesake here, and applies them.
    void SetControlValues(const std::vector<SuspensionValue>& values);
    /// Applies the values to the rig, the wheels and the car. A model that is not fitted ignores it.
    void OnValidate();

    /// Null when the model has no such value.
    SuspensionValue* FindValue(std::string_view name);
    std::vector<SuspensionValue> CopyControlValues();
    /// From full bump to full droop, in metres.
    float Stroke() const;

    /// Moves, scales, shows and hides bones as the values ask.
    virtual void ApplyValues() {}
    /// Moves the bones to follow the wheels.
    virtual void PoseRig(const PoseInput&) {}
    virtual const SuspensionControls& CommonControls() const;

    void OnCreate() override;
    void OnPhysicsStep() override;

protected:
    /// Hands travel, spring and damper to the wheel components.
    virtual void DoWheelColliderParameters();
    bool HasWheelComponents() const;
    /// Where the ground under a raycaster puts that wheel.
    static PoseInput::Wheel CastWheel(const Node& raycaster, float stroke, float wheelRadius);

    /// Shows the chosen shock.
    void ChangeShocks(const ShockBones& wheel) const;
    /// Aims the halves of the shock at each other, each with its up hint, and gives them their thickness.
    void DoShocks(const ShockBones& wheel, Vec3 upperHint, Vec3 lowerHint) const;
    /// Moves the wheel component's holder to the right by a distance in the rig's units.
    void ShiftWheel(const SuspensionWheel& wheel, float distance) const;
    /// `steering` as a share of the car's full lock, -1..1; nothing without a car.
    std::optional<float> ShareOfLock(float steering) const;
    /// Moves a steering rack, which is at `rightLock` at full lock to the right. It stands still without physics.
    void SlideRack(Node& rack, Vec3 rightLock, const PoseInput& input) const;
};

/// A suspension with its control set.
template <std::derived_from<SuspensionControls> ControlSet>
class SuspensionModel : public Suspension {
public:
    ControlSet Controls;

    const SuspensionControls& CommonControls() const override { return Controls; }
};
