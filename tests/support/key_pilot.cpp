#include "support/key_pilot.h"

#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/time.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/player_vehicle.h"

namespace {

// A key goes down for a clear turn and comes up once the turn is small, as a player's finger does.
constexpr float kSteerDown = 0.4f;
constexpr float kSteerUp = 0.15f;
constexpr float kPedalDown = 0.15f;
constexpr float kRolling = 1.5f;    // mph
constexpr float kSwingLead = 0.5f;  // Seconds ahead that it judges where the swinging nose will point.

}  // namespace

void KeyPilot::Step() {
    clock_ += Time::Delta();
    if (clock_ - lastDecision_ >= kDecisionPeriod - 1e-4f) {
        const float elapsed = std::min(clock_ - lastDecision_, 1.0f);
        lastDecision_ = clock_;
        orders_.push_back({clock_ + kReaction, Choose(Decide(elapsed))});
    }
    for (; !orders_.empty() && orders_.front().due <= clock_ + 1e-4f; orders_.pop_front()) Hold(orders_.front().keys);
}

KeyPilot::Keys KeyPilot::Choose(Controls controls) {
    const CustomVP::CarController* car = PlayerVehicle::Car();
    if (!car) return {};
    // It steers for where the nose will point, from how fast it swings now, as a player's eye does.
    const float swing = car->m_Rigidbody->angularVelocity.y * kRadToDeg * kSwingLead;
    const float steering = controls.steering - swing / kFullLockAngle * (controls.backing ? -1.0f : 1.0f);
    if (std::abs(steering) >= kSteerDown)
        steerKey_ = Sign(steering);
    else if (std::abs(steering) < kSteerUp || steering * steerKey_ < 0)
        steerKey_ = 0;
    // Braking to a stand, S would drive it backwards.
    const bool rolling = car->Speed > kRolling;
    Keys keys;
    keys.left = steerKey_ < 0;
    keys.right = steerKey_ > 0;
    keys.forwards = controls.pedals >= kPedalDown;
    keys.backwards = controls.pedals <= -kPedalDown && (controls.backing || rolling);
    return keys;
}

void KeyPilot::Hold(const Keys& keys) {
    Input::Feed::Key(KeyCode::A, keys.left);
    Input::Feed::Key(KeyCode::D, keys.right);
    Input::Feed::Key(KeyCode::W, keys.forwards);
    Input::Feed::Key(KeyCode::S, keys.backwards);
}

void KeyPilot::Press(Controls) {
    Hold({});
    orders_.clear();
}

std::unique_ptr<Autopilot> MakePilot(Pilot pilot, Player& player, std::vector<Vec3> route) {
    if (pilot == Pilot::Keys) return std::make_unique<KeyPilot>(player, std::move(route));
    return std::make_unique<Autopilot>(player, std::move(route));
}
