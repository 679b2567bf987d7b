// Small things that a vehicle knocks over rather than stops at.
#pragma once

#include "engine/scene/listed.h"
#include "engine/scene/node.h"

/// Stands until a heavy body runs into it, then falls away from that body and lies where it fell. Its colliders are
/// triggers, so it never holds anything up. Its node's origin is its foot, about which it falls.
class Toppling : public Listed<Toppling> {
public:
    static constexpr float kHeavy = 100;  ///< kg; a lighter body goes through it and leaves it standing.

    bool Fallen() const { return fallen_; }
    /// Falls towards `away`, which is level.
    void Fall(Vec3 away);

    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

private:
    bool fallen_ = false;
};

/// The way a body that runs into something at `place` pushes it: along its motion, or straight out from it.
Vec3 PushedWay(const Collider& pusher, Vec3 place);
