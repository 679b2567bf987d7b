#pragma once

#include "content/rigs/kit/parts.h"

/// The bones and meshes of a front axle with two A-arms a side. The models differ in how they move those bones.
class DoubleWishbone {
public:
    /// One side at rest, in metres.
    struct Layout {
        float lowerArm = 0;       ///< 0 to reach nearly to the middle of the vehicle.
        float upperArm = 0;       ///< 0 for the lower one's length.
        float jointDrop = 0;      ///< Of the lower ball joint, below the hub.
        float knuckleHeight = 0;  ///< From one ball joint to the other.
        float inset = 0.4f;       ///< Of the joints from the hub, as a share of the tyre's width.
        float droop = 7;          ///< Degrees.
    };

    DoubleWishbone(Rig& rig, const Layout& layout);

    Rig& rig;
    std::array<Node*, 2> upperJoints{};
    std::array<Node*, 2> steeringArms{};
    std::array<Node*, 2> rackEnds{};

    Vec3 LowerPivot(int side) const { return OnSide(side, lowerPivot_); }
    Vec3 UpperPivot(int side) const { return OnSide(side, upperPivot_); }
    Vec3 LowerJoint(int side) const { return OnSide(side, lowerJoint_); }
    /// A share of the way from the lower pivot to its joint.
    Vec3 AlongArm(int side, float share) const { return Lerp(LowerPivot(side), LowerJoint(side), share); }
    /// Where a dummy that only moves up and down keeps the arm's end nearest the wheel's height.
    Vec3 DummyPlace(int side) const { return AlongArm(side, 0.87f); }
    Vec3 ShockTop(int side) const { return OnSide(side, shockTop_); }
    /// The rotation of an arm at rest.
    Quat Outboard(int side) const { return LookRotation(LowerJoint(side) - LowerPivot(side)); }

    /// The knuckle, turned like its parent, whose z axis points up; and on it the disk and the wheel's holder.
    void AddKnuckle(int side, SteeredWheel& wheel, Node& parent, Quat diskFrame);
    /// The lower arm, with the foot of the shock on it. Call it after `AddKnuckle`.
    Node& AddLowerArm(int side, Node& parent) const;
    /// The steering rack, behind the axle.
    Node& AddRack(Quat frame);

    /// After `Rig::Settle`. `carriers` hold the pivots of each side, and may be the rig's root.
    void Dress(std::array<Node*, 2> carriers, const shapes::Look& lowerLook, const shapes::Look& upperLook) const;

private:
    static Vec3 OnSide(int side, Vec3 right) { return right * Vec3(bones::Outward(side), 1, 1); }
    void ModelCradle(shapes::Builder& mesh, int side) const;
    void ModelKnuckle(shapes::Builder& mesh, int side) const;
    void ModelFrame(shapes::Builder& mesh) const;
    void AddCrossTubes(Node& leftPivot, Node& rightPivot) const;

    // On the right side.
    Vec3 lowerJoint_, upperJoint_, lowerPivot_, upperPivot_, shockTop_;
    float spread_;  ///< Of an arm's bushes, ahead of the axle and behind it.
    std::array<SteeredWheel*, 2> wheels_{};
};
