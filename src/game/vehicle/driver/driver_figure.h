#pragma once

#include <array>

#include "engine/scene/node.h"

class Rigidbody;

/// Where the joint of a limb comes to lie, bent towards `pole`, for its end to be as near `target` as it can.
Vec3 TwoBoneJoint(Vec3 root, Vec3 target, Vec3 pole, float upperLength, float lowerLength);

/// A jointed figure. It sits by reaching for its targets, or lies as a ragdoll leaves it. Each bone starts at its joint
/// and runs along z; a limb's y points out of its bend, and the trunk's and head's out of the back.
class DriverFigure : public Component {
public:
    enum Bone {
        Pelvis,
        Chest,
        Head,
        LeftArm,
        LeftForearm,
        RightArm,
        RightForearm,
        LeftThigh,
        LeftShin,
        RightThigh,
        RightShin,
        LeftFoot,
        RightFoot,
        kBoneCount
    };
    static constexpr int kOrder = 20;  ///< After the wheel and the bars have turned.

    // Lengths in metres.
    static constexpr float kPelvis = 0.16f, kChest = 0.3f, kHead = 0.29f;
    static constexpr float kArm = 0.27f, kForearm = 0.3f, kThigh = 0.44f, kShin = 0.44f;
    static constexpr float kHalfShoulders = 0.19f, kHalfHips = 0.095f;

    struct Side {
        Ref<Node> shoulder, hand, foot;
    };

    std::array<Ref<Node>, kBoneCount> bones;
    Ref<Node> hips, gaze;
    Side left, right;
    Vec3 elbowPole{0.6f, -1, -0.2f};  ///< For the right side, in the figure's space.
    Vec3 kneePole{0.25f, 1, 0.6f};

    /// Lets it go limp at that velocity, and gives its pelvis. It passes through the colliders named.
    Rigidbody& EnableRagdoll(Vec3 velocity, const std::vector<Ref<Collider>>& ignored);
    void DisableRagdoll();

    void OnCreate() override { Sit(); }
    void OnLateFrame() override { ragdoll_ ? FollowRagdoll() : Sit(); }

private:
    void Sit() const;
    void Reach(Bone upper, Vec3 root, Vec3 target, Vec3 pole, float upperLength, float lowerLength) const;
    void FollowRagdoll() const;

    Ref<Node> ragdoll_;  ///< A root of its own, so that the vehicle does not drag it along. A child for each bone.
};
