#pragma once

#include "engine/core/event.h"
#include "engine/scene/node.h"

class DriverFigure;
class MotorcycleAssistant;
class Rigidbody;
namespace CustomVP {
class CarController;
}

enum class DriverMode { Truck, ATV, Bike };

/// On a vehicle's root: moves the targets of its figure with the ride, and throws a rider off when a blow is too hard.
/// On another player's copy, which has no car controller, the figure sits still and falls only when told to.
class IKDriverController : public Component {
public:
    DriverMode driverMode = DriverMode::Truck;
    Ref<DriverFigure> figure;
    Ref<Node> Driver;  ///< What is seen of the whole figure,
    Ref<Node> Hands;   ///< and of its hands alone.

    // ---- Targets, each of which rests at its parent's origin
    Ref<Node> DriverShouldersHolder, LeftShoulder, RightShoulder, DriverBody, DriverLookTarget;
    float LeanPower = 1;
    float LeanSpeed = 1;  ///< m/s
    float MaxShoulderLateralOffset = 0;
    float MaxShoulderVerticalOffset = 0;
    float MaxShoulderLongitudinalOffset = 0;
    float HipsMaxOffset = 0.3f;
    float MaxLookOffset = 0;

    // ---- A bike rider's feet, and the places that they go between
    Ref<Node> RightLegEffector, RightLeg_StandTarget, RightLeg_RideTarget, RightLeg_TurnTarget;
    Ref<Node> LeftLegEffector, LeftLeg_RideTarget, LeftLeg_TurnTarget;

    float KnockOutForce = 3000;  ///< The impulse, in N s, above which a blow counts.
    bool KnockedOut = false;
    bool TouchingGround = false;  ///< From a blow that could throw the rider off until any contact ends.
    /// With the push. Never raised on a copy, so a knock-out that is passed on does not come back.
    Event<Vec3> thrownOff;

    /// Refused within five seconds of the last one, and of the start.
    void DoKnockOut(Vec3 force);
    void ToggleDriver(bool ShowDriver, bool ShowHands) const;

    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnContactBegin(const Contact& contact) override;
    void OnContactEnd(const Contact&) override { TouchingGround = false; }
    void OnDisable() override;

private:
    void DoLean();
    void DoATV(float steering) const;
    void DoBike() const;
    bool CanFall() const { return driverMode != DriverMode::Truck && carController; }
    bool WheelHitFromTheSide(const Contact& contact) const;
    Routine TurnToRagdoll(Vec3 push);
    void GetDriverBack();

    Ref<CustomVP::CarController> carController;
    Ref<MotorcycleAssistant> motorcycleAssistant;
    Ref<Rigidbody> rb;
    Vec3 WantedShouldersPos;
    Vec3 refVel;
    Vec3 velocityBeforeStep;  ///< What the rider keeps when the vehicle is stopped under him.
    float KnockdownTimeout = 0;
    bool wasHidden = false;
};
