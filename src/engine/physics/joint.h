#pragma once

#include <array>
#include <optional>

#include "engine/physics/rigidbody.h"

namespace physics {
struct JointState;
}

/// How far a joint lets its body move along, or turn about, one axis: metres or degrees.
struct Travel {
    float low = 0;
    float high = 0;

    static constexpr Travel Locked() { return {0, 0}; }
    static constexpr Travel Free() { return {1, -1}; }
    static constexpr Travel Within(float limit) { return {-limit, limit}; }
    bool operator==(const Travel&) const = default;
};

/// Ties the body of its node to another, or to the world, along and about the node's three axes. Turns count from how
/// the two stood when they were tied. Fields may be changed at any time; the joint lets go once the other body is gone.
class Joint : public Listed<Joint> {
public:
    Joint();
    ~Joint() override;

    Ref<Rigidbody> connectedBody;
    Vec3 anchor;  ///< In this node's space.
    /// In the other body's space, or the world's. When unset, wherever `anchor` is as they are tied.
    std::optional<Vec3> connectedAnchor;
    /// This node's rotation in the other's space at which all turns are 0. When unset, as they stand.
    std::optional<Quat> restRotation;
    std::array<Travel, 3> linear{Travel::Locked(), Travel::Locked(), Travel::Locked()};
    /// The turn about x must stay short of 90 degrees unless all three are free.
    std::array<Travel, 3> angular{Travel::Free(), Travel::Free(), Travel::Free()};
    bool enableCollision = false;

    void OnDisable() override;

    physics::JointState& State() const { return *state_; }

private:
    std::unique_ptr<physics::JointState> state_;
};
