#pragma once

#include <deque>
#include <memory>

#include "support/autopilot.h"

/// Drives as a player on a keyboard does: it knows the trail ahead as the autopilot does, but it only holds or lets go
/// of W, S, A and D, decides at most every tenth of a second, and presses a quarter of a second after it has looked.
class KeyPilot : public Autopilot {
public:
    /// It looks further ahead than the autopilot, as a player must whose hands are slow.
    KeyPilot(Player& player, std::vector<Vec3> route) : Autopilot(player, std::move(route)) {
        lookAheadTime += kAnticipation;
        aimPastPoints = true;
    }
    KeyPilot(const KeyPilot&) = delete;
    ~KeyPilot() override { Press({}); }

    static constexpr float kDecisionPeriod = 0.1f;  ///< Seconds.
    static constexpr float kReaction = 0.25f;
    /// Seconds from a look to the vehicle answering the keys, by which it aims further ahead than the autopilot.
    static constexpr float kAnticipation = 0.35f;

    void Step() override;

protected:
    /// Lets go of every key, at once.
    void Press(Controls controls) override;

private:
    struct Keys {
        bool left = false, right = false, forwards = false, backwards = false;
    };
    struct Order {
        float due;
        Keys keys;
    };

    Keys Choose(Controls controls);
    static void Hold(const Keys& keys);

    float clock_ = 0;
    float lastDecision_ = -kInfinity;
    std::deque<Order> orders_;
    float steerKey_ = 0;  ///< -1 while A is held, 1 while D is.
};

/// Who drives: the `Autopilot` with the gamepad, or the `KeyPilot`.
enum class Pilot { Pad, Keys };
std::unique_ptr<Autopilot> MakePilot(Pilot pilot, Player& player, std::vector<Vec3> route);
