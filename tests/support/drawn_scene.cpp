/*
 * Finds the nearest drawn thing along a ray, from two sources. Meshes are gathered once, in the
 * constructor, with their bounds and inverse transforms, so later moves go unnoticed and the
 * meshes must outlive this object. Plants are looked up anew for each ray, and neither the box nor
 * `solids` limits them.
 */
#include "support/drawn_scene.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

DrawnScene::DrawnScene(const Bounds& within, const Node* except, std::optional<View> view, bool solids)
    : view_(std::move(view)) {
    const auto solid = [](const Node& node) {
        return std::ranges::any_of(node.GetAll<Collider>(), [](const Ref<Collider>& collider) {
            return collider->Enabled() && !collider->IsTrigger();
        });
    };
    for (Drawable* drawable : Drawable::All()) {
        const auto* renderer = dynamic_cast<const MeshRenderer*>(drawable);
        if (!renderer || !renderer->Enabled() || !renderer->node.ActiveInHierarchy()) continue;
        if (except && renderer->node.IsUnder(*except)) continue;
        if (!solids && solid(renderer->node)) continue;
        const PlacedMesh shape = renderer->Shape();
        if (!shape.mesh || shape.mesh->indices.empty()) continue;
        const Bounds bounds = shape.WorldBounds();
        if (bounds.Intersects(within) && !(view_ && view_->Crowds(bounds)))
            meshes_.push_back({shape.mesh, glm::inverse(shape.model), bounds});
    }
}

std::optional<float> DrawnScene::FirstHit(const Ray& ray, float reach, bool any) const {
    std::optional<float> first;
    const auto take = [&](float distance) {
        if (distance <= reach && (!first || distance < *first)) first = distance;
    };
    // `where` is a fraction of the way to `reach`: 0.25 with a reach of 8 m is a hit at 2 m.
    for (const auto& [plant, where] : ShownPlants::Along(ray.origin, ray.At(reach)))
        if (!view_ || !LeftOutOfView(plant, view_->pose.position, view_->lens)) take(where * reach);
    for (const Drawn& thing : meshes_) {
        // Tested between meshes, so a plant already hit spares them all.
        if (any && first) return first;
        float from = 0, to = reach;
        if (!thing.bounds.Clip(ray, from, to)) continue;
        // In the mesh's own space the same parameter measures the same point.
        const Ray local{TransformPoint(thing.inverse, ray.origin), Vec3(thing.inverse * Vec4(ray.direction, 0))};
        for (int i = 0; i < thing.mesh->TriangleCount(); ++i) {
            const Triangle triangle = thing.mesh->TriangleAt(i);
            // Swapping two corners reverses the winding, so one of the pair faces the ray
            // whichever side it comes from.
            for (const Triangle& face : {triangle, Triangle{triangle.a, triangle.c, triangle.b}}) {
                if (const std::optional<float> hit = face.Hit(local)) take(*hit);
            }
        }
    }
    return first;
}
