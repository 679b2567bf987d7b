// Questions to the physical world. They see every move and terrain edit at once, and skip what holds their origin.
#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/layers.h"

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;      ///< For a sphere, how far its centre travelled.
    int triangleIndex = -1;  ///< For a mesh collider that is not convex.
};

enum class Triggers { Skip, Include };

namespace Physics {

inline constexpr Vec3 kGravity{0, -9.81f, 0};

// A direction need not be of length 1.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity, LayerMask layers = kDefaultCastLayers,
                                  Triggers triggers = Triggers::Skip);
/// One hit for each collider, nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity, LayerMask layers = kDefaultCastLayers,
                                   Triggers triggers = Triggers::Skip);
std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance = kInfinity,
                                     LayerMask layers = kDefaultCastLayers, Triggers triggers = Triggers::Skip);
std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance = kInfinity,
                                      LayerMask layers = kDefaultCastLayers, Triggers triggers = Triggers::Skip);
std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = kAllLayers,
                                         Triggers triggers = Triggers::Skip);

/// Builds the shapes of new and changed colliders now, which is otherwise left to the next question or step.
void SyncColliders();

/// Lasts until either collider is destroyed.
void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);

// For the loop.
/// Puts the bodies' nodes where physics has them.
void BeginStep();
/// Simulates one step and reports contacts and triggers.
void Simulate();
/// Puts the bodies' nodes `fraction` of the way through the last step.
void Interpolate(float fraction);
void Shutdown();

}  // namespace Physics
