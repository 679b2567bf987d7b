/*
 * Answers ray, sphere and overlap questions, syncing the world before each search so that recent
 * changes count. The casts all run through one template, which narrows the colliders by box, layer
 * and trigger, sweeps each one's shape in local space, and asks a callback how far to go on.
 * OverlapSphere measures closest points instead of sweeping.
 */
#include "engine/physics/world.h"

namespace Physics {
namespace {

using physics::ColliderState;
using physics::World;

// Caps an unlimited cast, whose end point and search box would otherwise not be finite.
constexpr float kFurthest = 1e5f;

bool Wanted(const ColliderState& state, LayerMask layers, Triggers triggers) {
    return (layers & LayerBit(state.collider.node.Layer())) &&
           (triggers == Triggers::Include || !state.collider.IsTrigger());
}

/// Calls `take(hit)` for each collider met; it answers how far the search still has to go.
template <class Take>
void Cast(Ray ray, float radius, float maxDistance, LayerMask layers, Triggers triggers, Take take) {
    ray.direction = Normalized(ray.direction);
    // Written as negations so that a NaN distance or radius is turned away too.
    if (ray.direction == Vec3() || !IsFinite(ray.origin + ray.direction) || !(maxDistance > 0) || !(radius >= 0))
        return;
    maxDistance = std::min(maxDistance, kFurthest);
    Bounds area;
    area.Add(ray.origin);
    area.Add(ray.At(maxDistance));

    World& world = World::Get();
    world.Sync();
    world.ForEachNear(area.Grown(radius), [&](ColliderState& state) {
        const Bounds box{physics::FromBullet(state.leaf->volume.Mins()),
                         physics::FromBullet(state.leaf->volume.Maxs())};
        float near = 0;
        float far = maxDistance;
        if (!Wanted(state, layers, triggers) || !box.Grown(radius + 0.01f).Clip(ray, near, far)) return;
        // A pose holds no scale, so radius and distances mean the same in the shape's space as in
        // the world.
        const Pose toLocal = state.pose.Inverted();
        physics::Sweep sweep{
            {toLocal * ray.origin, toLocal.rotation * ray.direction}, radius, {.distance = maxDistance}};
        state.shape->Cast(sweep);
        if (!sweep.found) return;
        sweep.hit.collider = state.collider;
        sweep.hit.point = state.pose * sweep.hit.point;
        sweep.hit.normal = state.pose.rotation * sweep.hit.normal;
        maxDistance = take(sweep.hit);
    });
}

}  // namespace

std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask layers,
                                     Triggers triggers) {
    std::optional<RaycastHit> nearest;
    // Each hit replaces the last without a comparison: after one at 4 m, the next sweep starts
    // with a limit of 4 and finds nothing further.
    Cast(ray, radius, maxDistance, layers, triggers,
         [&](const RaycastHit& hit) { return nearest.emplace(hit).distance; });
    return nearest;
}

std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance, LayerMask layers,
                                      Triggers triggers) {
    std::vector<RaycastHit> hits;
    Cast(ray, radius, maxDistance, layers, triggers, [&](const RaycastHit& hit) {
        hits.push_back(hit);
        // The full reach every time, so that a near collider does not hide those behind it.
        return std::min(maxDistance, kFurthest);
    });
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers, Triggers triggers) {
    return SphereCast(ray, 0, maxDistance, layers, triggers);
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask layers, Triggers triggers) {
    return SphereCastAll(ray, 0, maxDistance, layers, triggers);
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers, Triggers triggers) {
    std::vector<Ref<Collider>> found;
    World::Get().Sync();
    World::Get().ForEachNear(Bounds::Around(center, Vec3(radius)), [&](ColliderState& state) {
        // ClosestPoint may give up beyond the radius, but its answer then fails this comparison.
        // Touching counts as overlap.
        if (Wanted(state, layers, triggers) && Distance(state.ClosestPoint(center, radius), center) <= radius) {
            found.emplace_back(state.collider);
        }
    });
    // Keeps the order in which ForEachNear meets colliders out of the result.
    std::ranges::sort(found, {}, [](const Ref<Collider>& collider) { return collider->State().serial; });
    return found;
}

}  // namespace Physics
