/*
 * Looks for colliders that would stop a vehicle where the player sees nothing. UnseenSolids picks
 * the colliders with StopsVehicle and hands each to Try, which sends level rays at it from a ring
 * of starting points. Try compares where physics meets the collider with where the drawn scene is
 * first hit, and keeps the widest gap, so a collider is reported once at most.
 */
#include "support/solid_check.h"

#include <fmt/format.h>

#include "engine/heightfield/terrain.h"
#include "engine/physics/physics.h"
#include "game/vehicle/player_vehicle.h"
#include "support/drawn_scene.h"
#include "support/player.h"

namespace {

constexpr float kSlack = 0.3f;                // Metres that a collider may stand proud of what is drawn.
constexpr std::array kHeights{0.45f, 0.95f};  // Above the ground: a wheel's middle, and a bumper.
constexpr int kSides = 12;
constexpr float kBumper = 0.15f;  // Metres to each side of a ray that a bumper reaches: a crack between logs is no gap.
constexpr float kLargest = 80;    // Metres: a collider wider than this is ground, a building or a bridge of its own.

std::optional<UnseenSolid> Try(Collider& collider) {
    const Bounds box = collider.WorldBounds();
    const Terrain* ground = Terrain::Active();
    const Vec3 middle = box.Center();
    // The horizontal corner distance plus 2 m, so that a ray starts outside the box from whichever
    // side it comes. Half sizes of 3 and 4 m give 7 m.
    const float reach = Length(XZ(box.Extents())) + 2;
    const DrawnScene drawn(Bounds::Around(middle, box.Extents() + Vec3(reach)));

    // A vehicle meets it over the ground at its foot.
    const float floor = ground && ground->Covers(middle) ? ground->OnGround(middle).y : box.min.y;
    std::optional<UnseenSolid> worst;
    for (int side = 0; side < kSides; ++side) {
        const float turn = glm::radians(360.0f * float(side) / kSides);
        const Vec3 out(std::sin(turn), 0, std::cos(turn));
        const Vec3 start = middle + out * reach;
        for (const float height : kHeights) {
            // A box that begins 0.6 m above the floor is met by the bumper ray only.
            if (floor + height < box.min.y || floor + height > box.max.y) continue;
            const Ray ray{AtHeight(XZ(start), floor + height), -out};
            const auto hits = Physics::RaycastAll(ray, 2 * reach);
            // Other colliders may stand in front, so the list is searched for this one.
            const auto met =
                std::ranges::find_if(hits, [&](const RaycastHit& hit) { return hit.collider == &collider; });
            if (met == hits.end()) continue;
            const Vec3 across = Cross(kUp, out) * kBumper;
            // The limit counts from the ray's start, so something drawn in front of the collider
            // hides it too.
            const bool seen = std::ranges::any_of(
                std::array{Vec3(0), across, -across, kUp * kBumper, kDown * kBumper}, [&](Vec3 offset) {
                    const Ray beside{ray.origin + offset, ray.direction};
                    return drawn.FirstHit(beside, met->distance + kSlack, true).has_value();
                });
            if (seen) continue;
            const float gap = [&] {
                // Met at 5 m with the next drawn thing at 6.2 m gives a gap of 1.2 m. Infinity
                // beats each finite gap below.
                const std::optional<float> further = drawn.FirstHit(ray, 2 * reach);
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
    // Colliders without a body stay in, and so do kinematic ones.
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
    // Comes before the bounds are read and the rays are cast.
    Physics::SyncColliders();
    const Node* vehicle = PlayerVehicle::Root();
    std::vector<UnseenSolid> unseen;
    for (Node* root : Node::Roots()) {
        for (const Ref<Collider>& collider : root->GetAllInChildren<Collider>()) {
            if (!StopsVehicle(*collider, vehicle)) continue;
            if (std::optional<UnseenSolid> found = Try(*collider)) unseen.push_back(std::move(*found));
        }
    }
    return unseen;
}
