// Steering in the air, and the stunts that come of it.
#include "engine/scene/time.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/driver/ik_driver_controller.h"

namespace CustomVP {

// Runs the airborne part of each physics step, turning take-off spin and player input into a
// wanted spin and spotting stunts from the result. While a wheel is grounded it keeps recording
// the spin, so the last value before take-off is what the flight starts from, and it clears the
// stunt state so that half a turn never carries over to the next jump. Body contact zeroes the
// stored spin. A knocked-out driver earns no stunts.
void CarController::DoAirForces() {
    const Vec3 spin = node.InverseTransformDirection(m_Rigidbody->angularVelocity);
    if (Grounded) StartAngularVelocity = spin;
    if (TouchingGround) StartAngularVelocity = {};
    FlyingTime = Grounded ? 0 : FlyingTime + Time::kStep;
    LongTilt = node.Forward().y;
    LatTilt = node.Right().y * Sign(node.Up().y);
    if (Grounded) {
        stunt = {};
        return;
    }

    const Vec3 wanted = WantedSpin(spin);
    if (SelfAlignForceX > 0 || SelfAlignForceZ > 0 || AirControlForce * airControlPower > 0) {
        Vec3& velocity = m_Rigidbody->angularVelocity;
        velocity = MoveTowards(velocity, node.TransformVector(wanted), AlignSpeed * Time::kStep);
    }
    if (Driver && Driver->KnockedOut) {
        stunt = {};
    } else {
        DetectStunts(wanted);
    }
}

/// About the vehicle's own axes: the spin it took off with, yawed by the steering and pitched by the pedals.
Vec3 CarController::WantedSpin(Vec3 spin) const {
    const float control = AirForceCurve.Evaluate(FlyingTime) * AirControlForce * airControlPower / 10;
    Vec3 wanted = StartAngularVelocity;
    if (AirControlForce != 0 && airControlPower > 0 && !TouchingGround) wanted.y = control * xInput;
    if (TouchingGround && yInput == 0) wanted = {spin.x, wanted.y, -spin.z};
    wanted.x -= control * yInput;
    return wanted;
}

void CarController::DetectStunts(Vec3 wantedSpin) {
    constexpr float kUpsideDownAngle = 5;
    constexpr float kFullSpin = 320;  // Degrees.
    // Both flags latch until the stunt state is cleared. A flip needs the roof within 5 degrees of
    // straight down and then the vehicle upright again, so merely tipping past its side is not
    // enough.
    stunt.Passed90Degrees |= node.Up().y < 0;
    stunt.PassedVerticalState |= Angle(node.Up(), kDown) < kUpsideDownAngle;
    if (stunt.PassedVerticalState && node.Up().y > 0) {
        stunt = {};
        notified(wantedSpin.x < 0 ? "Backflip!" : "Frontflip!");
    }

    // Once the vehicle has tipped past its side, the counter holds no more than this step's turn,
    // so a flip cannot also add up to a flat spin.
    if (stunt.Passed90Degrees) stunt.AngleCounter = 0;
    const Vec3 heading = Flat(node.Forward());
    stunt.AngleCounter += Sign(wantedSpin.y) * Angle(std::exchange(stunt.prevForward, heading), heading);
    if (std::abs(stunt.AngleCounter) > kFullSpin) {
        stunt.AngleCounter = 0;
        notified("Roll over!");
    }
}

}  // namespace CustomVP
