// Solid axles on links and coils: the truck's front and rear, the crawler's and the monster truck's.
#pragma once

#include "game/suspension/suspension.h"

struct AxleChoiceControls : SuspensionControls {
    SuspensionValue AxisWidth = SuspensionValue::Float("Axis width");
    SuspensionValue AxleType = SuspensionValue::Int("Axle type");    ///< 0 regular, 1 top-loading.
    SuspensionValue BrakeType = SuspensionValue::Int("Brake type");  ///< 0 at the wheels, 1 on the pinion.
};

/// Two housings and two brakes, of which one each is shown.
struct AxleChoices {
    Ref<Node> RegularAxle;
    Ref<Node> RockwellAxle;
    Ref<Node> RegularBrake;
    Ref<Node> PinionBrake;

    void SwitchModels(const AxleChoiceControls& controls) const;
};

// ---- Truck. The model's z axis points up.

struct TruckAxleWheel : SuspensionWheel {
    Ref<Node> Axle;  ///< The end of the tube, which slides out.
    Ref<Node> ControlArmStart;
    Ref<Node> ControlArmEnd;
};

struct AssetFrontWheel : TruckAxleWheel {
    Ref<Node> Knuckle;
    Ref<Node> ConnectingTieRodBone;
    Ref<Node> Joint;
};

struct AssetRearWheel : TruckAxleWheel {
    Ref<Node> SteeringAxis;
};

struct AssetFrontControls : AxleChoiceControls {
    SuspensionValue ShocksOffset = SuspensionValue::Float("Shocks offset");
    SuspensionValue ShocksHeight = SuspensionValue::Float("Shocks height");
    SuspensionValue MiddleFrameWidth = SuspensionValue::Float("Middle frame width");
    SuspensionValue ShowArms = SuspensionValue::Int("Show arms");
};

struct AssetRearSuspensionControls : AssetFrontControls {
    AssetRearSuspensionControls() { ShowArms.IntValue = 1; }

    SuspensionValue RearSteering = SuspensionValue::Float("Rear steering");
};

/// The bones that the truck's front and rear both have.
struct TruckAxleBones : AxleChoices {
    Ref<Node> DriveshaftStart;
    Ref<Node> DriveshaftEnd;  ///< Goes to one of the next two, with the housing that is shown.
    Ref<Node> DriveshaftStartRegularAxlePos;
    Ref<Node> DrivehsaftStartRockwellAxlePos;
    Ref<Node> PinionShaft;
    Ref<Node> MiddleDriveshaft;
    Ref<Node> MiddleFrameL;
    Ref<Node> MiddleFrameR;
    Ref<Node> ControlArms;
    Ref<Node> TrackBarStart;
    Ref<Node> TrackBarEnd;
};

template <class ControlSet>
class TruckAxle : public SuspensionModel<ControlSet>, public TruckAxleBones {
protected:
    /// `handedness` is 1 where the tube ends' mounts have x to the right, and -1 where to the left.
    void ApplyToAxle(const TruckAxleWheel& left, const TruckAxleWheel& right, float handedness) const;
    /// `level` is the left dummy's axis that points to the right.
    void PoseAxle(const PoseInput& input, Node& housing, const TruckAxleWheel& left, const TruckAxleWheel& right,
                  Vec3 level) const;
};

class AssetFrontSuspension : public TruckAxle<AssetFrontControls> {
public:
    AssetFrontWheel FLWheel;
    AssetFrontWheel FRWheel;
    Ref<Node> FrontAxleDummy;  ///< The housing.
    Ref<Node> SteeringRod;
    Ref<Node> TieRodStart;
    Ref<Node> TieRodEnd;

    std::vector<SuspensionValue*> GetControlValues() override;
    void ApplyValues() override;
    void PoseRig(const PoseInput& input) override;
};

class AssetRearSuspension : public TruckAxle<AssetRearSuspensionControls> {
public:
    AssetRearWheel RLWheel;
    AssetRearWheel RRWheel;
    Ref<Node> RearAxleDummy;  ///< The housing.

    std::vector<SuspensionValue*> GetControlValues() override;
    void ApplyValues() override;
    void PoseRig(const PoseInput& input) override;
};

// ---- Crawler and monster truck: one model steers at either end. The model's axes are the vehicle's.

struct SteeredAxleWheel : SuspensionWheel {
    Ref<Node> Knuckle;
    Ref<Node> Joint;
    Ref<Node> ArmStart;
    Ref<Node> ArmEnd;
};

template <class ControlSet>
class SteeredAxle : public SuspensionModel<ControlSet> {
public:
    Side SuspensionSide = Side::Front;
    Ref<Node> AxleDummy;  ///< The housing.

    void OnStart() override { this->OnValidate(); }

protected:
    /// This axle's share of the steering.
    float Steering(const PoseInput& input) const;
    /// A rear axle's spinning parts are mounted the other way round.
    float Turn(const PoseInput::Wheel& wheel) const { return SuspensionSide == Side::Rear ? -wheel.turn : wheel.turn; }
};

struct CrawlerSolidAxleWheel : SteeredAxleWheel {
    Ref<Node> Axle;
    Ref<Node> TieRod;
};

struct CrawlerSolidAxleControls : AxleChoiceControls {
    SuspensionValue RearSteering = SuspensionValue::Float("Rear steering");
};

class CrawlerSolidAxleSuspension : public SteeredAxle<CrawlerSolidAxleControls>, public AxleChoices {
public:
    CrawlerSolidAxleWheel LWheel;
    CrawlerSolidAxleWheel RWheel;
    // Each housing has its own driveshaft, whose two halves aim at each other.
    Ref<Node> RegularDriveshaft1Start;
    Ref<Node> RegularDriveshaft1End;
    Ref<Node> RegularDriveshaft2Start;
    Ref<Node> RegularDriveshaft2End;
    Ref<Node> RockwellShaft;
    Ref<Node> RockwellDriveshaft1End;
    Ref<Node> RockwellDriveshaft2Start;
    Ref<Node> RockwellDriveshaft2End;
    Ref<Node> SteeringRodStart;
    Ref<Node> SteeringRodEnd;
    Ref<Node> SteeringRack;

    std::vector<SuspensionValue*> GetControlValues() override;
    void ApplyValues() override;
    void PoseRig(const PoseInput& input) override;
};

struct MonsterWheel : SteeredAxleWheel {
    Ref<Node> AxleEnd;
    Ref<Node> TieRodEnd;
    Ref<Node> SupportArmStart;
    Ref<Node> SupportArmEnd;
};

struct MonsterControls : SuspensionControls {
    SuspensionValue AxisWidth = SuspensionValue::Float("Axis width");
    SuspensionValue RearSteering = SuspensionValue::Float("Rear steering");
};

/// Has no choice of shocks.
class MonsterSuspension : public SteeredAxle<MonsterControls> {
public:
    MonsterWheel LWheel;
    MonsterWheel RWheel;
    Ref<Node> DriveshaftStart;
    Ref<Node> DriveshaftEnd;
    Ref<Node> DriveshaftLookPos;

    std::vector<SuspensionValue*> GetControlValues() override;
    void ApplyValues() override;
    void PoseRig(const PoseInput& input) override;
};
