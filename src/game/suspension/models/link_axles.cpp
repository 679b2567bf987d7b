/*
 * Poses solid axles held by links and coil shocks: the truck's front and rear, a crawler axle and
 * a monster truck axle. The truck's two ends share TruckAxle, which widens and poses the axle
 * while each end adds its own hubs and steering. The crawler and monster models can each serve at
 * the front or the rear, and SteeredAxle turns the vehicle's steering and wheel turn into that
 * end's own. ApplyValues sets widths, mounts and visible parts; PoseRig then goes from wheel
 * dummies to housing to links, shafts and shocks, because the later bones depend on where the
 * housing lies.
 */
#include "game/suspension/models/link_axles.h"

#include "game/suspension/bones.h"
#include "game/suspension/models/solid_axle.h"
#include "game/vehicle/car_controller.h"

using namespace bones;
using namespace solid_axle;

// The axle and brake choices are independent of each other. A value other than 0 or 1 hides both
// models of its pair.
void AxleChoices::SwitchModels(const AxleChoiceControls& controls) const {
    RegularAxle->SetActive(controls.AxleType.IntValue == 0);
    RockwellAxle->SetActive(controls.AxleType.IntValue == 1);
    RegularBrake->SetActive(controls.BrakeType.IntValue == 0);
    PinionBrake->SetActive(controls.BrakeType.IntValue == 1);
}

// ---- Truck

template <class ControlSet>
void TruckAxle<ControlSet>::ApplyToAxle(const TruckAxleWheel& left, const TruckAxleWheel& right,
                                        float handedness) const {
    const ControlSet& controls = this->Controls;
    for (int i : {0, 1}) {
        const TruckAxleWheel& wheel = i == 0 ? left : right;
        const float widening = Outward(i) * controls.AxisWidth.FloatValue;
        // With handedness -1 and a widening of 0.1 the tube end goes to x -0.1, while ShiftWheel
        // still gets 0.1, as handedness concerns the mounts only.
        wheel.Axle->SetLocalPosition({handedness * widening, 0, 0});
        this->ShiftWheel(wheel, widening);
        Node& rail = i == 0 ? *MiddleFrameL : *MiddleFrameR;
        // The rail's sign is opposite to the tube end's on the same side.
        rail.SetLocalPosition({-handedness * Outward(i) * controls.MiddleFrameWidth.FloatValue, 0, 0});
        wheel.ShockUps->SetLocalPosition(
            {-Outward(i) * controls.ShocksOffset.FloatValue, 0, -controls.ShocksHeight.FloatValue});
        this->ChangeShocks(wheel);
        // The upper mounts have just moved, so the shocks are fitted again here and not left until
        // the next PoseRig.
        this->DoShocks(wheel, this->node.Up(), this->node.Up());
    }
    ControlArms->SetActive(controls.ShowArms.IntValue == 1);
    SwitchModels(controls);
    const bool regular = controls.AxleType.IntValue == 0;
    // Moves the shaft's end to the marker of the chosen housing, so a new axle type needs
    // ApplyValues to run again. Any type but 0 picks the second marker.
    DriveshaftEnd->SetPosition((regular ? DriveshaftStartRegularAxlePos : DrivehsaftStartRockwellAxlePos)->Position());
}

template <class ControlSet>
void TruckAxle<ControlSet>::PoseAxle(const PoseInput& input, Node& housing, const TruckAxleWheel& left,
                                     const TruckAxleWheel& right, Vec3 level) const {
    const Node& model = this->node;
    const float rise = PivotRise(*this, input, level, this->Controls.AxisWidth.FloatValue);
    // The left dummy changes in z alone, from the wheel's shown centre plus the pivot correction:
    // 0.30 with a rise of 0.02 gives 0.32.
    Slide(*left.Dummy, kZ, InParent(*left.Dummy, input.wheels[0].shownCentre).z + rise);
    FollowInPlane(*right.Dummy, input.wheels[1].shownCentre);
    // Both dummies must be final here, and the links and shocks below need the housing placed.
    PoseHousing(housing, left, right, kZ, model.Forward());

    // The right wheel's turn drives the whole shaft line; the middle shaft gets it with the
    // opposite sign.
    const float turn = input.wheels[1].turn;
    Spin(*DriveshaftStart, kZ, turn);
    Spin(*DriveshaftEnd, kZ, turn);
    Spin(*PinionShaft, kX, turn);
    Spin(*MiddleDriveshaft, kZ, -turn);
    Link(*TrackBarEnd, *TrackBarStart, model.Forward());
    for (const TruckAxleWheel* wheel : {&left, &right}) {
        Link(*wheel->ControlArmEnd, *wheel->ControlArmStart, model.Forward());
        this->DoShocks(*wheel, model.Up(), model.Up());
    }
}

std::vector<SuspensionValue*> AssetFrontSuspension::GetControlValues() {
    auto& c = Controls;
    return {&c.AxisWidth,  &c.Damping,   &c.MiddleFrameWidth, &c.ShocksGroup, &c.ShocksHeight, &c.ShocksOffset,
            &c.ShocksSize, &c.Stiffness, &c.Travel,           &c.AxleType,    &c.BrakeType,    &c.ShowArms};
}

void AssetFrontSuspension::ApplyValues() {
    // In the front rig the tube ends' mounts have x to the left, hence -1; the rear passes 1.
    ApplyToAxle(FLWheel, FRWheel, -1);
}

void AssetFrontSuspension::PoseRig(const PoseInput& input) {
    // PoseAxle wants the left dummy's axis that points right: minus forward in this rig, minus
    // right in the rear one.
    PoseAxle(input, *FrontAxleDummy, FLWheel, FRWheel, -FLWheel.Dummy->Forward());
    for (int i : {0, 1}) {
        const AssetFrontWheel& wheel = i == 0 ? FLWheel : FRWheel;
        Spin(*wheel.BrakeDisk, kZ, -input.wheels[i].turn);
        Spin(*wheel.Joint, kZ, -input.wheels[i].turn);
        // The rest pose is 90 degrees, so 20 degrees of steering gives 110.
        wheel.Knuckle->SetLocalEuler({0, input.steering + 90, 0});
    }
    SteeringRod->SetLocalEuler({0, 0, -input.steering});
    // The tie rod needs both knuckles turned, so it waits until after the loop.
    Link(*FLWheel.ConnectingTieRodBone, *FRWheel.ConnectingTieRodBone, node.Forward());
    Link(*TieRodEnd, *TieRodStart, node.Forward());
}

std::vector<SuspensionValue*> AssetRearSuspension::GetControlValues() {
    auto& c = Controls;
    return {&c.AxisWidth,    &c.Damping,      &c.MiddleFrameWidth, &c.RearSteering, &c.ShocksGroup,
            &c.ShocksHeight, &c.ShocksOffset, &c.ShocksSize,       &c.Stiffness,    &c.Travel,
            &c.BrakeType,    &c.AxleType,     &c.ShowArms};
}

void AssetRearSuspension::ApplyValues() {
    ApplyToAxle(RLWheel, RRWheel, 1);
}

void AssetRearSuspension::PoseRig(const PoseInput& input) {
    PoseAxle(input, *RearAxleDummy, RLWheel, RRWheel, -RLWheel.Dummy->Right());
    for (int i : {0, 1}) {
        const AssetRearWheel& wheel = i == 0 ? RLWheel : RRWheel;
        Spin(*wheel.BrakeDisk, kX, input.wheels[i].turn);
        // The control scales the steering and the minus turns the rear against the front; at 0 the
        // wheels stay straight.
        wheel.SteeringAxis->SetLocalEuler({0, -input.steering * Controls.RearSteering.FloatValue, 0});
    }
}

// ---- Crawler and monster truck

template <class ControlSet>
float SteeredAxle<ControlSet>::Steering(const PoseInput& input) const {
    // A front axle takes the steering whole; the RearSteering control has no effect there.
    if (SuspensionSide == Side::Front) return input.steering;
    // With physics on, the car's own multiplier wins over the control, so that the model matches
    // the driven wheels. Without a controller the control is used. At a factor of 0.1, 30 degrees
    // become -3.
    const CustomVP::CarController* car = input.physics ? this->carController.Get() : nullptr;
    return -input.steering * (car ? car->InverseSteerMultiplier : this->Controls.RearSteering.FloatValue);
}

std::vector<SuspensionValue*> CrawlerSolidAxleSuspension::GetControlValues() {
    auto& c = Controls;
    return {&c.AxisWidth, &c.Damping,      &c.ShocksGroup, &c.ShocksSize, &c.Stiffness,
            &c.Travel,    &c.RearSteering, &c.AxleType,    &c.BrakeType};
}

void CrawlerSolidAxleSuspension::ApplyValues() {
    // Copied on each call and before the base's helpers run, so a changed SuspensionSide takes
    // effect here.
    side = SuspensionSide;
    for (int i : {0, 1}) {
        const CrawlerSolidAxleWheel& wheel = i == 0 ? LWheel : RWheel;
        const float widening = Outward(i) * Controls.AxisWidth.FloatValue;
        // This model's tube ends slide along y, and the sign of the widening already tells left
        // from right.
        wheel.Axle->SetLocalPosition({0, widening, 0});
        ShiftWheel(wheel, widening);
        ChangeShocks(wheel);
        DoShocks(wheel, -node.Right(), node.Right());
    }
    SwitchModels(Controls);
}

void CrawlerSolidAxleSuspension::PoseRig(const PoseInput& input) {
    constexpr float kRackTravel = 0.1f;  // m, at full lock.
    // Knuckles and rack both use this axle's share, so at the rear they move together against the
    // front.
    const float steering = Steering(input);
    LWheel.Dummy->SetPosition(input.wheels[0].centre);
    RWheel.Dummy->SetPosition(input.wheels[1].centre);
    PoseHousing(*AxleDummy, LWheel, RWheel, kZ, node.Up());
    for (int i : {0, 1}) {
        const CrawlerSolidAxleWheel& wheel = i == 0 ? LWheel : RWheel;
        Spin(*wheel.BrakeDisk, kY, Turn(input.wheels[i]));
        Spin(*wheel.Joint, kY, Turn(input.wheels[i]));
        wheel.Knuckle->SetLocalEuler({0, 0, steering});
        Link(*wheel.ArmEnd, *wheel.ArmStart, node.Up());
        DoShocks(wheel, -node.Right(), node.Right());
    }
    // Half of full lock gives x 0.05. With no share to be had, the rack stays where it was.
    if (const auto lock = ShareOfLock(steering)) SteeringRack->SetLocalPosition({kRackTravel * *lock, 0, 0});
    Link(*LWheel.TieRod, *RWheel.TieRod, node.Up());
    Link(*SteeringRodEnd, *SteeringRodStart, node.Up());

    const float turn = Turn(input.wheels[1]);
    // The shafts of both housings are posed, the hidden one too, so neither is out of place when
    // the axle type changes. The halves of a pair target each other's ends.
    TurnShaft(*RegularDriveshaft1Start, kZ, turn, *RegularDriveshaft1End, *RegularDriveshaft2End);
    TurnShaft(*RegularDriveshaft2Start, kZ, -turn, *RegularDriveshaft2End, *RegularDriveshaft1End);
    TurnShaft(*RockwellShaft, kX, turn, *RockwellDriveshaft1End, *RockwellDriveshaft2End);
    TurnShaft(*RockwellDriveshaft2Start, kZ, turn, *RockwellDriveshaft2End, *RockwellDriveshaft1End);
}

std::vector<SuspensionValue*> MonsterSuspension::GetControlValues() {
    auto& c = Controls;
    return {&c.AxisWidth, &c.Damping, &c.ShocksSize, &c.Stiffness, &c.Travel, &c.RearSteering};
}

void MonsterSuspension::ApplyValues() {
    side = SuspensionSide;
    for (int i : {0, 1}) {
        const MonsterWheel& wheel = i == 0 ? LWheel : RWheel;
        // Both tube ends get the same positive z; only the wheel shift below takes a sign for its
        // side.
        wheel.AxleEnd->SetLocalPosition({0, 0, Controls.AxisWidth.FloatValue});
        ShiftWheel(wheel, Outward(i) * Controls.AxisWidth.FloatValue);
        DoShocks(wheel, -node.Forward(), -node.Forward());
    }
}

void MonsterSuspension::PoseRig(const PoseInput& input) {
    LWheel.Dummy->SetPosition(input.wheels[0].centre);
    RWheel.Dummy->SetPosition(input.wheels[1].centre);
    PoseHousing(*AxleDummy, LWheel, RWheel, kY, node.Up());
    for (int i : {0, 1}) {
        const MonsterWheel& wheel = i == 0 ? LWheel : RWheel;
        const float turn = Turn(input.wheels[i]);
        Spin(*wheel.BrakeDisk, kZ, Outward(i) * turn);
        // Under physics the joint turns with the disk, mirrored by side; otherwise both joints get
        // the same sign.
        Spin(*wheel.Joint, kZ, input.physics ? Outward(i) * turn : turn);
        wheel.Knuckle->SetLocalEuler({0, Steering(input), 0});
        Link(*wheel.ArmEnd, *wheel.ArmStart, node.Up());
        Link(*wheel.SupportArmStart, *wheel.SupportArmEnd, node.Up());
        DoShocks(wheel, -node.Forward(), -node.Forward());
    }
    // Ties the two sides together, so both knuckles must have been turned first.
    Link(*LWheel.TieRodEnd, *RWheel.TieRodEnd, node.Up());
    TurnShaft(*DriveshaftStart, kZ, Turn(input.wheels[1]), *DriveshaftEnd, *DriveshaftLookPos);
}
