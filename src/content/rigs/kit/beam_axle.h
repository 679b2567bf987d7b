#pragma once

#include "content/rigs/kit/parts.h"

/// The bones and meshes of a solid axle: a housing, and at each end a tube that slides out, a steered knuckle, a disk
/// and a wheel. The models differ in how those bones have to be turned.
class BeamAxle {
public:
    struct Frames {
        Quat carrier;  ///< The parent of the housing and the dummies.
        Quat leftDummy;
        float pivotInset = 0;
        std::array<Quat, 2> mounts;  ///< Of the tube ends and the knuckles, left and right.
        Vec3 knuckleAngles;          ///< While the wheels point ahead.
        std::array<Quat, 2> disks;
    };
    enum class Housing { Regular, TopLoader };

    /// Adds the bones, with the axle at `z`. Sets the records' dummies, disks and collider holders.
    BeamAxle(Rig& rig, const Frames& frames, std::array<SuspensionWheel*, 2> wheels, float z = 0);

    Rig& rig;
    const Vec3 centre;
    Node& carrier;
    Node& housing;
    std::array<Node*, 2> tubeEnds{};
    std::array<Node*, 2> knuckles{};

    /// A point by the axle: a share of the way to the hub on that side, then up and towards the other axle in units of
    /// the rig's gauge.
    Vec3 At(float across, float up = 0, float inward = 0) const;
    /// Where the driveshaft meets that kind of housing.
    Vec3 Pinion(Housing kind) const;

    /// The tip of a knuckle's steering arm, which points away from the other axle.
    Node& AddSteeringArm(int wheel, float up = 0.04f) const;
    /// The shaft's joint inside a knuckle.
    Node& AddJoint(int wheel, Quat frame);
    /// The two ends of a side's shock, at shares of the half track. The top hangs under `chassis`.
    void AddShockBones(int wheel, Node& chassis, Quat topFrame, float bottom, float top, float inward = 0) const;

    // ---- After `Rig::Settle`
    /// Tube ends, knuckles, disks and shocks. A steered axle has arms on its knuckles.
    void DressEnds(bool steered, bool calipers = true, int shockVariants = 3) const;
    /// The tubes and the differential.
    void ModelHousing(shapes::Builder& mesh, Housing kind) const;
    /// Braces over the differential.
    void ModelTruss(shapes::Builder& mesh) const;
    /// A bracket from the tube to a bone on the housing.
    void ModelBracket(shapes::Builder& mesh, const Node& eye) const;

private:
    Vec3 Kingpin(int wheel) const;
    void ModelTubeEnd(shapes::Builder& mesh, int wheel, bool steered) const;
    void ModelKnuckle(shapes::Builder& mesh, int wheel) const;

    std::array<SuspensionWheel*, 2> wheels_;
    std::array<Node*, 2> joints_{};
};
