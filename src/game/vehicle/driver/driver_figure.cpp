/*
 * Poses a driver's bones in one of two ways, chosen in each late frame by whether `ragdoll_` is
 * set. Seated, the trunk is laid from the hips to the shoulders, and each arm and leg is bent by
 * `TwoBoneJoint` to reach its target. Limp, a separate tree of jointed bodies moves under physics
 * and its poses are copied back to the bones. The `Bone` order ties it together: it indexes
 * `kLimbs`, the bones and the ragdoll's children alike.
 */
#include "game/vehicle/driver/driver_figure.h"

#include "engine/physics/joint.h"
#include "engine/physics/physics.h"

namespace {

using enum DriverFigure::Bone;
using Figure = DriverFigure;

constexpr float kHingeMiddle = 70;  // Degrees: an elbow or a knee bends by about as much again, either way.
constexpr float kLimbDamping = 2;   // 1/s

/// A bone as physics sees it.
struct Limb {
    // Must come earlier in the table than the limb itself, as its body has to exist when the limb
    // is joined. The pelvis names itself, but is never joined.
    Figure::Bone parent;
    float length, radius, mass;
    float swing;  ///< Degrees about each axis; 0 for a hinge.
};
/// By `Bone`. The feet have no bodies, and go with the shins.
constexpr std::array<Limb, LeftFoot> kLimbs{{
    {Pelvis, Figure::kPelvis, 0.14f, 14, 0},
    {Pelvis, Figure::kChest, 0.15f, 18, 25},
    {Chest, Figure::kHead, 0.12f, 5, 30},
    {Chest, Figure::kArm, 0.06f, 3, 70},
    {LeftArm, Figure::kForearm, 0.05f, 2, 0},
    {Chest, Figure::kArm, 0.06f, 3, 70},
    {RightArm, Figure::kForearm, 0.05f, 2, 0},
    {Pelvis, Figure::kThigh, 0.08f, 7, 60},
    {LeftThigh, Figure::kShin, 0.07f, 5, 0},
    {Pelvis, Figure::kThigh, 0.08f, 7, 60},
    {RightThigh, Figure::kShin, 0.07f, 5, 0},
}};

void Join(Node& part, Rigidbody& parent, const Limb& limb) {
    auto& joint = part.Add<Joint>();
    joint.connectedBody = parent;
    joint.angular.fill(Travel::Within(limb.swing));
    if (limb.swing > 0) return;
    // A swing of 0 has just locked all the axes. Freeing x by 70 either way about a rest bent by
    // 70 lets the hinge go from straight to 140 degrees.
    joint.restRotation = Euler(kHingeMiddle, 0, 0);
    joint.angular[0] = Travel::Within(kHingeMiddle);
}

}  // namespace

// Solves the triangle of the two bones and the span by the law of cosines. With bones of 0.44 and
// a target 0.6 away, the joint lies 0.3 along the span and about 0.32 aside. At 1 m the span is
// cut to 0.88, `aside` becomes 0 and the limb is straight.
Vec3 TwoBoneJoint(Vec3 root, Vec3 target, Vec3 pole, float upperLength, float lowerLength) {
    constexpr float kLeastSpan = 0.05f;
    const float span = Clamp(Distance(root, target), kLeastSpan, upperLength + lowerLength);
    const float ahead = (span * span + upperLength * upperLength - lowerLength * lowerLength) / (2 * span);
    // Rounding at full stretch can bring the difference just below 0, whose root would be NaN.
    const float aside = std::sqrt(std::max(upperLength * upperLength - ahead * ahead, 0.0f));
    return root + LookRotation(target - root, pole) * Vec3(0, aside, ahead);
}

void DriverFigure::Reach(Bone upper, Vec3 root, Vec3 target, Vec3 pole, float upperLength, float lowerLength) const {
    const Vec3 way = node.TransformDirection(pole);
    const Vec3 joint = TwoBoneJoint(root, target, way, upperLength, lowerLength);
    // The axis across the bend, shared by both bones; crossing each bone's direction with it gives
    // a y that points out of the bend.
    const Vec3 hinge = LookRotation(target - root, way) * kRight;
    bones[upper]->SetWorldPose({root, LookRotation(joint - root, Cross(joint - root, hinge))});
    // Relies on `Bone` listing each lower limb right after its upper one.
    bones.at(upper + 1)->SetWorldPose({joint, LookRotation(target - joint, Cross(target - joint, hinge))});
}

void DriverFigure::Sit() const {
    const Vec3 seat = hips->Position();
    const Vec3 across = right.shoulder->Position() - left.shoulder->Position();
    const Vec3 spine = Normalized(left.shoulder->Position() + across / 2.0f - seat);
    // The pelvis is squared to the figure, but the chest below to the line between the shoulders,
    // so moving one shoulder forward twists the trunk.
    const Pose pelvis{seat, LookRotation(spine, Cross(spine, node.Right()))};
    const Pose chest{pelvis * (kForward * kPelvis), LookRotation(spine, Cross(spine, across))};
    const Vec3 neck = chest * (kForward * kChest);
    bones[Pelvis]->SetWorldPose(pelvis);
    bones[Chest]->SetWorldPose(chest);
    // The head's z is held to the figure's up, so the gaze only turns it: a higher or lower target
    // does not tip it.
    bones[Head]->SetWorldPose({neck, LookRotation(node.Up(), neck - gaze->Position())});

    const Vec3 shoulder(kHalfShoulders, 0, kChest - 0.03f);
    Reach(LeftArm, chest * Mirrored(shoulder), left.hand->Position(), Mirrored(elbowPole), kArm, kForearm);
    Reach(RightArm, chest * shoulder, right.hand->Position(), elbowPole, kArm, kForearm);
    Reach(LeftThigh, pelvis * (kLeft * kHalfHips), left.foot->Position(), Mirrored(kneePole), kThigh, kShin);
    Reach(RightThigh, pelvis * (kRight * kHalfHips), right.foot->Position(), kneePole, kThigh, kShin);
    bones[LeftFoot]->SetRotation(left.foot->Rotation());
    bones[RightFoot]->SetRotation(right.foot->Rotation());
}

Rigidbody& DriverFigure::EnableRagdoll(Vec3 velocity, const std::vector<Ref<Collider>>& ignored) {
    // A second call replaces the first ragdoll instead of leaving it behind.
    DisableRagdoll();
    ragdoll_ = Node::Create("Ragdoll");
    ragdoll_->SetLayer(kIgnoreCastsLayer);
    std::vector<Ref<Collider>> passed = ignored;
    DropEmpty(passed);
    for (int bone = 0; bone < std::ssize(kLimbs); ++bone) {
        const Limb& limb = kLimbs[bone];
        Node& part = ragdoll_->AddChild(bones[bone]->name, bones[bone]->Position(), bones[bone]->Rotation());
        auto& body = part.Add<Rigidbody>();
        body.mass = limb.mass;
        body.velocity = velocity;
        body.angularDrag = kLimbDamping;
        // A capsule is no shorter than its two round ends: the pelvis, 0.16 long with a radius of
        // 0.14, becomes a ball 0.28 across.
        const float height = std::max(limb.length, 2 * limb.radius);
        auto& shape = part.Add<CapsuleCollider>().Set(limb.radius, height, 2, kForward * limb.length / 2.0f);
        // Limbs overlap as they sit, so they must not push each other either.
        for (Collider* other : passed) Physics::IgnoreCollision(shape, *other);
        passed.emplace_back(shape);
        if (bone != Pelvis) Join(part, ragdoll_->Child(limb.parent).Require<Rigidbody>(), limb);
    }
    return ragdoll_->Child(Pelvis).Require<Rigidbody>();
}

void DriverFigure::DisableRagdoll() {
    // With `ragdoll_` emptied, the next late frame seats the figure again.
    if (Node* ragdoll = std::exchange(ragdoll_, nullptr)) ragdoll->Destroy();
}

void DriverFigure::FollowRagdoll() const {
    for (int bone = 0; bone < ragdoll_->ChildCount(); ++bone)
        bones.at(bone)->SetWorldPose(ragdoll_->Child(bone).WorldPose());
}
