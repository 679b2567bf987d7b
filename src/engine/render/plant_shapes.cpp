/*
 * Turns the models of plants into triangles, sets them where the terrains' trees stand, and finds
 * which of them a line crosses or a point lies among. Two caches carry the work: a shape for each
 * model, kept for good, and for each terrain a grid of placed plants, remade when its tree
 * revision changes. A query picks grid squares by its box, narrows them by the plants' bounds, and
 * tests triangles last. Placed plants point at the cached shapes, so those must stay where they
 * are.
 */
#include "engine/render/plant_shapes.h"

#include <array>
#include <map>

#include "engine/render/mesh_renderer.h"
#include "engine/render/view.h"
#include "engine/scene/template.h"

namespace {

constexpr float kIndexCell = 16;  // Metres.

/// A terrain's plants in squares of ground, rebuilt when they change.
struct Index {
    std::weak_ptr<const Heightfield> data;
    int revision = -1;
    Int2 cells;
    std::vector<std::vector<PlacedPlant>> plants;
};

Index& IndexOf(const Terrain& terrain) {
    static std::map<const Heightfield*, Index> indexes;
    // A terrain of a level that has been left is gone for good, and so are its plants.
    std::erase_if(indexes, [&](const auto& entry) { return entry.second.data.expired(); });
    Index& index = indexes[terrain.data.get()];
    // A new entry has no data and revision -1, so it fails this test and is filled below.
    if (index.data.lock() == terrain.data && index.revision == terrain.data->TreeRevision()) return index;
    // The extra square takes in the remainder: 100 m / 16 gives 6, so there are 7 squares, and a
    // tree on the far edge falls in the last.
    index = {terrain.data, terrain.data->TreeRevision(), Int2(XZ(terrain.data->Size()) / kIndexCell) + 1, {}};
    index.plants.resize(size_t(index.cells.x) * size_t(index.cells.y));
    const std::vector<TreePrototype>& kinds = terrain.data->TreePrototypes();
    for (const TreeInstance& tree : terrain.data->Trees()) {
        const PlantShape& shape = PlantShape::Of(kinds.at(tree.prototypeIndex).model);
        // A null model, or one with nothing above its foot, has height 0 and stays out of the
        // index.
        if (shape.height <= 0) continue;
        const Int2 cell =
            glm::clamp(Int2(XZ(tree.position * terrain.data->Size()) / kIndexCell), Int2(0), index.cells - 1);
        // A plant goes only into the square its foot is in, so a query visits it no more than
        // once.
        index.plants[size_t(cell.y) * size_t(index.cells.x) + size_t(cell.x)].push_back(Place(terrain, tree, shape));
    }
    return index;
}

/// Calls `visit` with each plant whose square of ground the box reaches. A plant is wider than its square, by at most
/// the widest plant's radius, which the box is grown by.
template <class Visitor>
void ForEachNear(const Bounds& box, Visitor&& visit) {
    constexpr float kWidestPlant = 12;
    for (const Terrain* terrain : Terrain::All()) {
        if (!terrain->drawTrees || terrain->data->Trees().empty()) continue;
        const Index& index = IndexOf(*terrain);
        const Vec2 corner = XZ(terrain->node.Position());
        // With the corner at 0, a box from 40 to 50 gives (40 - 12) / 16 = 1 and (50 + 12) / 16 =
        // 3, so squares 1 to 3 are searched. A box well off the terrain leaves high below low or
        // low past high, and the loops do not run.
        const Int2 low = glm::max(Int2((XZ(box.min) - corner - kWidestPlant) / kIndexCell), Int2(0));
        const Int2 high = glm::min(Int2((XZ(box.max) - corner + kWidestPlant) / kIndexCell), index.cells - 1);
        for (int z = low.y; z <= high.y; ++z) {
            for (int x = low.x; x <= high.x; ++x) {
                for (const PlacedPlant& plant : index.plants[size_t(z) * size_t(index.cells.x) + size_t(x)])
                    if (plant.bounds.Intersects(box)) visit(plant);
            }
        }
    }
}

}  // namespace

const PlantShape& PlantShape::Of(const TemplatePtr& model) {
    // Keeping the template beside its shape stops its address from being reused by another model.
    // Entries of a map stay put as others are added, so the returned references and the pointers
    // in placed plants hold.
    static std::map<const Template*, std::pair<TemplatePtr, PlantShape>> shapes;
    auto [entry, added] = shapes.try_emplace(model.get(), model, PlantShape());
    PlantShape& shape = entry->second.second;
    if (!added || !model) return shape;
    const Assembly dormant;
    Node& root = Instantiate(model);
    for (const MeshRenderer* renderer : ShownMeshes(root)) {
        const PlacedMesh placed = renderer->Shape();
        if (!placed.mesh) continue;
        const Mesh& mesh = *placed.mesh;
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            const auto corner = [&](size_t k) {
                return TransformPoint(placed.model, mesh.vertices[mesh.indices[i + k]].position);
            };
            shape.triangles_.push_back({corner(0), corner(1), corner(2)});
            for (size_t k = 0; k < 3; ++k) {
                shape.bounds_.Add(corner(k));
                shape.radius = std::max(shape.radius, Length(XZ(corner(k))));
                shape.height = std::max(shape.height, corner(k).y);
            }
        }
    }
    root.DestroyNow();
    return shape;
}

// The ray's direction is the whole segment, not a unit vector, so hits come out as shares of it: a
// leaf 4 m along a 10 m segment gives 0.4.
std::optional<float> PlantShape::Crossing(Vec3 from, Vec3 to) const {
    const Ray ray{from, to - from};
    float near = 0;
    float far = 1;
    if (triangles_.empty() || !bounds_.Clip(ray, near, far)) return std::nullopt;
    std::optional<float> first;
    for (const Triangle& triangle : triangles_) {
        // Swapping two corners turns the triangle over, so that a leaf counts from behind as well.
        for (const Triangle& side : {triangle, Triangle{triangle.a, triangle.c, triangle.b}}) {
            const std::optional<float> hit = side.Hit(ray);
            if (hit && *hit <= 1 && (!first || *hit < *first)) first = hit;
        }
    }
    return first;
}

// The triangles are brought to the world, rather than the point to the plant, because the plant's
// scale would distort `margin`.
bool PlantShape::Near(const Mat4& place, Vec3 point, float margin) const {
    return std::ranges::any_of(triangles_, [&](const Triangle& local) {
        const Triangle triangle{TransformPoint(place, local.a), TransformPoint(place, local.b),
                                TransformPoint(place, local.c)};
        return SqrLength(triangle.ClosestPoint(point) - point) < margin * margin;
    });
}

bool PlantShape::Encloses(Vec3 point) const {
    if (!bounds_.Contains(point)) return false;
    // Twice the box's diagonal takes each segment from a point inside the box to well outside it,
    // so a miss means an open way out. One open way of the six is enough to say no.
    const float beyond = 2 * Length(bounds_.Size());
    return std::ranges::all_of(std::array{kUp, kDown, kLeft, kRight, kForward, kBack},
                               [&](Vec3 way) { return Crossing(point, point + way * beyond).has_value(); });
}

// Going to the plant's own space keeps shares along a line, so the result holds for the world's
// segment unchanged.
std::optional<float> PlacedPlant::Crossing(Vec3 from, Vec3 to) const {
    const Mat4 local = glm::inverse(place);
    return shape->Crossing(TransformPoint(local, from), TransformPoint(local, to));
}

bool PlacedPlant::Holds(Vec3 point, float margin) const {
    // The box is grown first, or a point just outside it but within `margin` of a leaf would be
    // turned away.
    return bounds.Grown(margin).Contains(point) &&
           (shape->Near(place, point, margin) || shape->Encloses(TransformPoint(glm::inverse(place), point)));
}

PlacedPlant Place(const Terrain& terrain, const TreeInstance& tree, const PlantShape& shape) {
    const Vec3 foot = terrain.node.Position() + tree.position * terrain.data->Size();
    const Mat4 place =
        Compose(foot, AngleAxis(tree.rotation, kUp), Vec3(tree.widthScale, tree.heightScale, tree.widthScale));
    const Vec3 reach(shape.radius * tree.widthScale, 0, shape.radius * tree.widthScale);
    // Stems reach a little below the foot, into the ground.
    return {&shape, place, {foot - reach - kUp, foot + reach + kUp * (shape.height * tree.heightScale)}};
}

bool LeftOutOfView(const PlacedPlant& plant, Vec3 eye, const Lens& lens) {
    if (!lens.subject) return false;
    if (plant.Holds(eye, kCrownRoom)) return true;
    return AnySightLine(lens, eye, [&](Vec3 from, Vec3 to) {
        float near = 0;
        float far = 1;
        // Clipping against the box is cheap and spares most lines the test of each triangle.
        return plant.bounds.Clip({from, to - from}, near, far) && plant.Crossing(from, to).has_value();
    });
}

namespace ShownPlants {

std::vector<std::pair<PlacedPlant, float>> Along(Vec3 from, Vec3 to) {
    Bounds box;
    box.Add(from);
    box.Add(to);
    std::vector<std::pair<PlacedPlant, float>> crossed;
    ForEachNear(box, [&](const PlacedPlant& plant) {
        float near = 0;
        float far = 1;
        if (!plant.bounds.Clip({from, to - from}, near, far)) return;
        if (const std::optional<float> where = plant.Crossing(from, to)) crossed.emplace_back(plant, *where);
    });
    // Plants come square by square, so only sorting by the share along the segment puts the
    // nearest first.
    std::ranges::sort(crossed, {}, &std::pair<PlacedPlant, float>::second);
    return crossed;
}

std::vector<PlacedPlant> Around(Vec3 point, float margin) {
    std::vector<PlacedPlant> near;
    ForEachNear(Bounds::Around(point, Vec3(margin)), [&](const PlacedPlant& plant) {
        if (plant.Holds(point, margin)) near.push_back(plant);
    });
    return near;
}

}  // namespace ShownPlants
