#include "support/autopilot.h"

#include "engine/scene/time.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/player_vehicle.h"

namespace {

using CustomVP::CarController;
using CustomVP::kMphPerMetrePerSecond;

constexpr float kDeadZone = 0.15f;  // The part of a stick's or trigger's travel that does nothing.
constexpr float kCrawl = 3;         // m/s
constexpr float kCornering = 3;     // m/s², as is `kSlowing`.
constexpr float kSlowing = 2.5f;
constexpr float kLookAhead = 4;   // Metres, and as many more as it covers in `lookAheadTime`.
constexpr float kBendLength = 9;  // Metres over which it rounds a corner.
constexpr float kTurningRadius = 5.5f;
constexpr float kPatience = 2.5f;  // Seconds in which it must cover `kProgress` metres.
constexpr float kProgress = 0.8f;
constexpr float kSamePlace = 8;  // Metres.
constexpr float kSidestep = 3.5f;

float BrakeToStand(const CarController& car) {
    constexpr float kReversingSpeed = 1.5f;  // Below it, the brake pedal would drive backwards.
    return std::abs(car.Speed) > kReversingSpeed ? -Sign(car.Speed) : 0;
}

}  // namespace

bool Autopilot::Drive(float seconds) {
    return DriveUntil([this] { return Arrived(); }, seconds);
}

bool Autopilot::DriveUntil(const std::function<bool()>& done, float seconds) {
    const bool happened = player_.WaitFor(
        [&] {
            Step();
            return done();
        },
        seconds);
    Press({});
    return happened;
}

bool Autopilot::Arrived() const {
    const CarController* car = PlayerVehicle::Car();
    return next_ == route_.size() && car && BrakeToStand(*car) == 0;
}

void Autopilot::Press(Controls controls) {
    const auto travel = [](float amount) { return Lerp(kDeadZone, 1, amount); };
    Input::Feed::Pad(PadAxis::LeftX, Sign(controls.steering) * travel(std::abs(controls.steering)));
    Input::Feed::Pad(PadAxis::RightTrigger, travel(controls.pedals));
    Input::Feed::Pad(PadAxis::LeftTrigger, travel(-controls.pedals));
}

void Autopilot::Step() {
    Press(Decide(Time::Delta()));
}

Autopilot::Controls Autopilot::Decide(float elapsed) {
    const CarController* car = PlayerVehicle::Car();
    if (!car || !car->vehicleIsActive) return {};
    const Vec3 here = Flat(car->node.Position());
    PassPoints(here);
    if (next_ == route_.size()) return {0, BrakeToStand(*car)};

    const float speed = car->Speed / kMphPerMetrePerSecond;
    const float turn = SignedAngle(Flat(car->node.Forward()), Aim(here, speed) - here, kUp);
    WatchProgress(*car, turn, elapsed);
    if (car->FlyingTime > 0.2f) return {};  // In the air, the controls would tumble it.
    // Tracks turn the same way whichever way they roll.
    if (backingFor_ > 0)
        return {turn / kFullLockAngle * (car->tankController ? 1 : -1), speed > -kCrawl ? -1.0f : 0, true};

    const float wanted = std::min(SafeSpeed(here), Lerp(topSpeed / kMphPerMetrePerSecond, kCrawl, std::abs(turn) / 60));
    const float shortfall = wanted - speed;
    return {turn / kFullLockAngle,
            shortfall > 0 ? 0.25f + 0.4f * shortfall : std::min(0.5f * (shortfall + 0.5f), 0.0f)};
}

void Autopilot::PassPoints(Vec3 here) {
    if (!legStart_) legStart_ = here;
    if (!detour_.empty() && Distance(here, detour_.front()) < reach) detour_.pop_front();
    for (; next_ < route_.size(); ++next_) {
        const Vec3 point = Point(next_);
        const bool slippedBy = next_ + 1 < route_.size() && Dot(here - point, point - *legStart_) > 0;
        if (Distance(here, point) > reach * (slippedBy ? 3 : 1)) return;
        legStart_ = point;
        detour_.clear();
    }
}

/// A little way ahead on the line to the next point, which brings it back to that line.
Vec3 Autopilot::Aim(Vec3 here, float speed) const {
    if (!detour_.empty()) return detour_.front();
    Vec3 from = *legStart_;
    Vec3 leg = Point(next_) - from;
    float along = Dot(here - from, Normalized(leg)) + kLookAhead + lookAheadTime * std::abs(speed);
    // Beyond the next point, on along the legs after it.
    for (size_t i = next_; aimPastPoints && along > Length(leg) && i + 1 < route_.size(); ++i) {
        along -= Length(leg);
        from = Point(i);
        leg = Point(i + 1) - from;
    }
    return from + Normalized(leg) * Clamp(along, 0, Length(leg));
}

/// In m/s: what still lets it slow down for each bend ahead, and for the end.
float Autopilot::SafeSpeed(Vec3 here) const {
    constexpr float kHorizon = 120;
    float safe = kInfinity;
    float distance = std::max(Distance(here, Point(next_)) - reach, 0.0f);
    for (size_t i = next_; i < route_.size() && distance < kHorizon; ++i) {
        float there = kCrawl / 2;
        const Vec3 out = i + 1 < route_.size() ? Point(i + 1) - Point(i) : Vec3();
        if (i + 1 < route_.size()) {
            const float bend = Angle(Point(i) - (i == next_ ? *legStart_ : Point(i - 1)), out) * kDegToRad;
            there = std::max(std::sqrt(kCornering * std::min(Length(out), kBendLength) / (bend + 1e-3f)), kCrawl);
        }
        safe = std::min(safe, std::sqrt(there * there + 2 * kSlowing * distance));
        distance += Length(out);
    }
    return safe;
}

void Autopilot::WatchProgress(const CarController& car, float turn, float elapsed) {
    const Vec3 here = Flat(car.node.Position());
    backingFor_ -= elapsed;
    stalledFor_ += elapsed;
    if (backingFor_ > 0 || Distance(here, lastProgress_) > kProgress) {
        lastProgress_ = here;
        stalledFor_ = 0;
    }
    if (backingFor_ > 0) return;

    // A point inside the turning circle cannot be reached by going on.
    const Vec3 goal = detour_.empty() ? Point(next_) : detour_.front();
    const Vec3 pivot = here + Normalized(Flat(car.node.Right())) * (Sign(turn) * kTurningRadius);
    if (!car.tankController && Distance(goal, pivot) < kTurningRadius - reach + 0.5f) backingFor_ = 1.2f;
    if (stalledFor_ < kPatience) return;

    ++timesStuck_;
    triesHere_ = Distance(here, std::exchange(stuckAt_, here)) < kSamePlace ? triesHere_ + 1 : 0;
    const Vec3 ahead = Normalized(Point(next_) - here);
    const float aside = kSidestep * float(1 + triesHere_ / 2 % 3) * (triesHere_ % 2 == 0 ? 1.0f : -1.0f);
    const Vec3 beside = here + ahead * reach + Cross(kUp, ahead) * aside;
    detour_ = {beside, beside + ahead * kSamePlace};
    backingFor_ = 2.5f + 0.5f * float(std::min(triesHere_, 4));
}
