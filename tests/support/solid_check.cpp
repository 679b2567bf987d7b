#include "support/solid_check.h"

#include <fmt/format.h>

#include "engine/heightfield/terrain.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/plant_shapes.h"
#include "game/vehicle/player_vehicle.h"
#include "support/player.h"

namespace {

constexpr float kSlack = 0.3f;                // Metres that a collider may stand proud of what is drawn.
constexpr std::array kHeights{0.45f, 0.95f};  // Above the ground: a wheel's middle, and a bumper.
constexpr int kSides = 12;
constexpr float kBumper = 0.15f;  // Metres to each side of a ray that a bumper reaches: a crack between logs is no gap.
constexpr float kLargest = 80;    // Metres: a collider wider than this is ground, a building or a bridge of its own.

struct Drawn {
    const Mesh* mesh;
    Mat4 model;
    Mat4 inverse;
    Bounds bounds;
};

std::vector<Drawn> DrawnMeshes() {
    std::vector<Drawn> drawn;
    for (Drawable* drawable : Drawable::All()) {
        const auto* renderer = dynamic_cast<const MeshRenderer*>(drawable);
        if (!renderer || !renderer->Enabled() || !renderer->node.ActiveInHierarchy()) continue;
        const PlacedMesh shape = renderer->Shape();
        if (!shape.mesh || shape.mesh->indices.empty()) continue;
        drawn.push_back({shape.mesh, shape.model, glm::inverse(shape.model), shape.WorldBounds()});
    }
    return drawn;
}

/// How far along the ray, up to `reach`, a drawn triangle is first met, from either side. With `any`, whatever is met
/// first in the search will do.
std::optional<float> DrawnAlong(const std::vector<const Drawn*>& near, const Ray& ray, float reach, bool any = false) {
    std::optional<float> first;
    const auto take = [&](float distance) {
        if (distance <= reach && (!first || distance < *first)) first = distance;
    };
    const Vec3 end = ray.At(reach);
    for (const auto& [plant, where] : ShownPlants::Along(ray.origin, end)) take(where * reach);
    for (const Drawn* thing : near) {
        if (any && first) return first;
        float from = 0, to = reach;
        if (!thing->bounds.Clip(ray, from, to)) continue;
        // In the mesh's own space the same parameter measures the same point.
        const Ray local{TransformPoint(thing->inverse, ray.origin), Vec3(thing->inverse * Vec4(ray.direction, 0))};
        for (int i = 0; i < thing->mesh->TriangleCount(); ++i) {
            const Triangle triangle = thing->mesh->TriangleAt(i);
            for (const Triangle& face : {triangle, Triangle{triangle.a, triangle.c, triangle.b}}) {
                if (const std::optional<float> hit = face.Hit(local)) take(*hit);
            }
        }
    }
    return first;
}

std::optional<UnseenSolid> Try(Collider& collider, const std::vector<Drawn>& drawn) {
    const Bounds box = collider.WorldBounds();
    const Terrain* ground = Terrain::Active();
    const Vec3 middle = box.Center();
    const float reach = Length(XZ(box.Extents())) + 2;
    std::vector<const Drawn*> near;
    const Bounds around = Bounds::Around(middle, box.Extents() + Vec3(reach));
    for (const Drawn& thing : drawn)
        if (thing.bounds.Intersects(around)) near.push_back(&thing);

    // A vehicle meets it over the ground at its foot.
    const float floor = ground && ground->Covers(middle) ? ground->OnGround(middle).y : box.min.y;
    std::optional<UnseenSolid> worst;
    for (int side = 0; side < kSides; ++side) {
        const float turn = glm::radians(360.0f * float(side) / kSides);
        const Vec3 out(std::sin(turn), 0, std::cos(turn));
        const Vec3 start = middle + out * reach;
        for (const float height : kHeights) {
            if (floor + height < box.min.y || floor + height > box.max.y) continue;
            const Ray ray{AtHeight(XZ(start), floor + height), -out};
            const auto hits = Physics::RaycastAll(ray, 2 * reach);
            const auto met =
                std::ranges::find_if(hits, [&](const RaycastHit& hit) { return hit.collider == &collider; });
            if (met == hits.end()) continue;
            const Vec3 across = Cross(kUp, out) * kBumper;
            const bool seen = std::ranges::any_of(
                std::array{Vec3(0), across, -across, kUp * kBumper, kDown * kBumper}, [&](Vec3 offset) {
                    const Ray beside{ray.origin + offset, ray.direction};
                    return DrawnAlong(near, beside, met->distance + kSlack, true).has_value();
                });
            if (seen) continue;
            const float gap = [&] {
                const std::optional<float> further = DrawnAlong(near, ray, 2 * reach);
                return further ? *further - met->distance : kInfinity;
            }();
            if (!worst || gap > worst->gap) worst = UnseenSolid{PathOf(collider.node), met->point, gap};
        }
    }
    return worst;
}

}  // namespace

bool StopsVehicle(const Collider& collider, const Node* vehicle) {
    if (collider.IsTrigger() || dynamic_cast<const TerrainCollider*>(&collider)) return false;
    if (vehicle && collider.node.IsUnder(*vehicle)) return false;
    const Rigidbody* body = collider.Body();
    if (body && !body->isKinematic) return false;
    const Bounds box = collider.WorldBounds();
    return !box.Empty() && std::max(box.Size().x, box.Size().z) < kLargest;
}

std::string UnseenSolid::Describe() const {
    return fmt::format("{} at ({:.1f}, {:.1f}, {:.1f}): {}", name, where.x, where.y, where.z,
                       std::isfinite(gap) ? fmt::format("nothing drawn for {:.2f} m behind it", gap)
                                          : std::string("nothing drawn behind it"));
}

std::vector<UnseenSolid> UnseenSolids() {
    Physics::SyncColliders();
    const std::vector<Drawn> drawn = DrawnMeshes();
    const Node* vehicle = PlayerVehicle::Root();
    std::vector<UnseenSolid> unseen;
    for (Node* root : Node::Roots()) {
        for (const Ref<Collider>& collider : root->GetAllInChildren<Collider>()) {
            if (!StopsVehicle(*collider, vehicle)) continue;
            if (std::optional<UnseenSolid> found = Try(*collider, drawn)) unseen.push_back(std::move(*found));
        }
    }
    return unseen;
}
