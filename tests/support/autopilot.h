#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/scene/node.h"
#include "support/player.h"

namespace CustomVP {
class CarController;
}

/// Drives the player's vehicle along a list of points with the gamepad's stick and triggers, and nothing else. It slows
/// for bends, stops at the last point, and when it is stuck backs out and tries a line to one side. It never shifts, so
/// it cannot back out with a manual gearbox. Heights are ignored.
class Autopilot {
public:
    Autopilot(Player& player, std::vector<Vec3> route) : player_(player), route_(std::move(route)) {}
    Autopilot(const Autopilot&) = delete;
    virtual ~Autopilot() { Press({}); }

    float topSpeed = 22;  ///< mph
    float reach = 2.5f;   ///< Metres from a point at which it counts as passed.
    /// Seconds of driving that it aims ahead of itself, beyond a few metres.
    float lookAheadTime = 0.35f;
    /// Whether that aim may lie beyond the next point, on round the bends after it.
    bool aimPastPoints = false;
    static constexpr float kFullLockAngle = 28;  ///< Degrees off the aim at which it steers to full lock.

    /// Plays until the vehicle stands at the last point. False if that takes more real seconds than given.
    [[nodiscard]] bool Drive(float seconds);
    /// Plays until `done`, holding the vehicle at the last point if it gets there first.
    [[nodiscard]] bool DriveUntil(const std::function<bool()>& done, float seconds);
    /// Sets the controls for the next frame, for a test that runs the frames itself.
    virtual void Step();

    size_t PointsPassed() const { return next_; }
    int TimesStuck() const { return timesStuck_; }
    bool Arrived() const;

protected:
    /// Steering and pedals, each -1..1, pedals positive forwards.
    struct Controls {
        float steering = 0;
        float pedals = 0;
        bool backing = false;  ///< Backing out of where it is stuck, not braking.
    };

    /// What it would do now, from what it sees; `elapsed` is the time since it last decided.
    Controls Decide(float elapsed);
    virtual void Press(Controls controls);

private:
    void PassPoints(Vec3 here);
    Vec3 Aim(Vec3 here, float speed) const;
    float SafeSpeed(Vec3 here) const;
    void WatchProgress(const CustomVP::CarController& car, float turn, float elapsed);
    Vec3 Point(size_t index) const { return Flat(route_.at(index)); }

    Player& player_;
    std::vector<Vec3> route_;
    size_t next_ = 0;
    std::optional<Vec3> legStart_;

    Vec3 lastProgress_;  ///< Where it was when it had last got anywhere.
    float stalledFor_ = 0;
    float backingFor_ = 0;
    int timesStuck_ = 0;
    int triesHere_ = 0;
    std::deque<Vec3> detour_;  ///< Round whatever stopped it.
    Vec3 stuckAt_{kInfinity};
};
