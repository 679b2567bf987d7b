// Builds one suspension model under a vehicle. A builder goes through three stages:
//   1. `Begin`, then bones, each at its place at rest, and a physics chain and a wheel holder for each wheel;
//   2. `Settle`, which applies the values and poses the rig at rest. A bone that is missing throws here;
//   3. meshes, which are modelled where they are seen and attached as they stand, however their bones have turned.
// Places are in axle space: metres along the vehicle's axes, from the point midway between the hubs at rest.
#pragma once

#include "content/rigs/registry.h"
#include "content/rigs/rigs.h"
#include "engine/math/curve.h"
#include "engine/render/followers.h"
#include "game/suspension/bones.h"
#include "game/suspension/suspension.h"

/// The ways a bone can be turned, by where its x, y and z axes point in the vehicle.
namespace frames {

inline const Quat kUpright;                                   ///< Right, up, front.
inline const Quat kTurned = LookRotation(kBack, kUp);         ///< Left, up, back.
inline const Quat kZUp = LookRotation(kUp, kBack);            ///< Right, back, up.
inline const Quat kZUpTurned = LookRotation(kUp, kForward);   ///< Left, front, up.
inline const Quat kYRight = LookRotation(kUp, kRight);        ///< Front, right, up.
inline const Quat kYLeft = LookRotation(kUp, kLeft);          ///< Back, left, up.
inline const Quat kZRight = LookRotation(kRight, kUp);        ///< Back, up, right.
inline const Quat kZLeft = LookRotation(kLeft, kUp);          ///< Front, up, left.
inline const Quat kZDown = LookRotation(kDown, kForward);     ///< Right, front, down.
inline const Quat kZDownAcross = LookRotation(kDown, kLeft);  ///< Front, left, down.

}  // namespace frames

class Rig {
public:
    Rig(Node& vehicle, const SuspensionFit& fit, const RigKind& kind);

    Node& vehicle;
    const SuspensionFit& fit;
    const RigKind& kind;
    const AxleFit& axle;
    Node& root;  ///< The model's own node.

    const float gauge;   ///< How stout the parts are: 1 for a wheel of 0.4 m.
    const float inward;  ///< The sign of z that leads to the other axle.
    const float reach;   ///< The distance to the middle of the wheelbase.
    const float tyreWidth;
    const float halfTrack;  ///< At "Axis width" 0.
    const float bump;       ///< How far a hub can rise from rest.

    /// Adds the model with its stock values, on a node turned to `frame`.
    template <std::derived_from<Suspension> Model>
    Model& Begin(Quat frame, float scale = 1) {
        Model& model = root.Add<Model>();
        Prepare(model, frame, scale);
        return model;
    }

    /// Of wheel 0 (left) or 1 (right).
    Vec3 Hub(int wheel) const { return {bones::Outward(wheel) * halfTrack, 0, 0}; }
    /// Where a bone is now.
    Vec3 Place(const Node& bone) const;

    /// A point, or a bone that a pose only aims, spins or moves in the world.
    Node& Bone(Node& parent, std::string name, Vec3 place, Quat frame = {}) const;
    /// A bone whose local position or angles the model writes. It gets a mount of its own at the place, turned to
    /// `frame`. `restAngles` are those that the model gives it while the wheels point ahead.
    Node& Mounted(Node& parent, std::string name, Vec3 place, Quat frame, Vec3 restAngles = {}) const;
    /// The next wheel's physics: an anchor at full bump above `hub`, and under it the holder that is returned, with the
    /// wheel component and the raycaster. `frame` turns the anchor and the holder, but never the wheel.
    Node& AddWheel(Node& parent, Vec3 hub, Quat frame = {}) const;
    /// Where the next wheel's rim and tyre go: under the bone that spins, and scaled to the wheel's size.
    Node& AddWheelHolder(Node& spinningBone, Vec3 hub) const;

    void Settle() const;

    /// Attaches what `model` builds in axle space, as one mesh that all copies of the vehicle share.
    MeshRenderer& Dress(Node& bone, const std::function<void(shapes::Builder&)>& model);
    /// Attaches a mesh whose origin goes to `place`.
    MeshRenderer& Attach(Node& bone, MeshPtr mesh, Vec3 place = {}, Quat frame = {}) const;
    /// A mesh that this rig may use several times, and so draw at once.
    MeshPtr Shared(const std::string& name, const std::function<void(shapes::Builder&)>& model) const;

private:
    void Prepare(Suspension& model, Quat frame, float scale) const;
    Pose InWorld(Vec3 place, Quat frame) const;

    std::string meshPrefix_;
    int dressed_ = 0;
};

/// Gives the node a scale of 1 in the world, under a rig that has another.
Node& Unscaled(Node& node);
/// The material of every part of a rig, which gathers dirt. Parts cast no shadows, since they lie in the body's.
void UseRigMaterial(MeshRenderer& renderer);

/// The part of a bike that leans. It is added if the vehicle has none.
Node& LeaningBody(Node& vehicle);

/// In newtons, with the vehicle at rest.
float LoadOnEachWheel(const SuspensionFit& fit, const RigKind& kind);
float UsualTyreWidth(RigClass rigClass, float wheelRadius);
/// The spring curve with which the axle's first model sags as the fit asks.
Curve SpringCurveFor(const SuspensionFit& fit, Side side);
