/*
 * Scatters each group by trial: random points on the terrain are held against the group's rules
 * until one suits or the tries run out. `PlaceObjects` finds the active terrain and clears the
 * earlier result by the root's name; `PlaceObjectsOn` makes a new root and fills a child for each
 * group. Limits of height are fractions of the terrain's height in the test and in the guides
 * alike, so the planes drawn are the limits applied.
 */
#include "game/terrain/tools/objects_placer.h"

#include "engine/core/log.h"
#include "engine/heightfield/terrain.h"
#include "engine/scene/scene.h"
#include "game/terrain/tools/guides.h"

namespace {

constexpr char kRootName[] = "_ObjectsPlacer";
constexpr int kTriesPerCopy = 1000;

bool Suits(const ObjectGroup& group, const Terrain& terrain, Vec3 point, const std::vector<Vec3>& placed) {
    const Heightfield& data = *terrain.data;
    const Vec2 place = terrain.Place(point);
    if (!group.terrainTextures.empty()) {
        // A list of layers cannot be met on a terrain without any, and the lookup below needs at
        // least one.
        if (data.Layers().empty()) return false;
        if (std::ranges::count(group.terrainTextures, data.Layers().at(data.MainLayerAt(place)).name) == 0)
            return false;
    }
    // Ground 30 m above the terrain's node, on a terrain 120 m high, gives 0.25. Both limits of
    // the band are inclusive.
    const float height = (point.y - terrain.node.Position().y) / data.Size().y;
    // `placed` holds only this group's points on the ground, before `heightOffset`, so copies of
    // different groups may stand close together.
    const auto tooNear = [&](Vec3 other) { return Distance(other, point) < group.minDistanceInterval; };
    return height >= group.minHeight && height <= group.maxHeight && data.SteepnessAt(place) >= group.minSteepness &&
           std::ranges::none_of(placed, tooNear);
}

std::optional<Vec3> FindPoint(const ObjectGroup& group, const Terrain& terrain, const std::vector<Vec3>& placed,
                              Random& random) {
    for (int attempt = 0; attempt < kTriesPerCopy; ++attempt) {
        Vec3 point = terrain.node.Position();
        point.x += random.Float(0, terrain.data->Size().x);
        point.z += random.Float(0, terrain.data->Size().z);
        point.y = terrain.SampleHeight(point);
        if (Suits(group, terrain, point, placed)) return point;
    }
    return std::nullopt;
}

Quat Turn(const ObjectGroup& group, Vec3 normal, Random& random) {
    Vec3 angles;
    if (group.randomXRotation) angles.x = float(random.Int(0, 360));
    if (group.randomYRotation) angles.y = float(random.Int(0, 360));
    if (group.randomZRotation) angles.z = float(random.Int(0, 360));
    // Aligning wins over the random angles, which are drawn all the same.
    return group.alignByNormal ? LookRotation(normal) : Euler(angles);
}

size_t PlaceGroup(const ObjectGroup& group, const Terrain& terrain, Random& random, Node& parent) {
    std::vector<Vec3> placed;
    // `count` may have a fraction, which is rounded up: 2.5 asks for three copies.
    for (int copy = 0; float(copy) < group.count; ++copy) {
        const std::optional<Vec3> point = FindPoint(group, terrain, placed, random);
        // A copy that finds no place is passed over and the rest still try, so a crowded group
        // costs up to 1000 tests for each copy and ends with fewer than asked.
        if (!point) continue;
        const Quat turn = Turn(group, terrain.SampleNormal(*point), random);
        Instantiate(group.prefab, Pose{*point + kUp * group.heightOffset, turn}, &parent);
        placed.push_back(*point);
    }
    return placed.size();
}

}  // namespace

void ObjectsPlacer::PlaceObjects() {
    if (!Terrain::Active()) return Log::Error("No terrain found!");
    // Comes after the check for a terrain, so that a call without one leaves the earlier objects
    // standing.
    if (Node* earlier = Scene::Find(kRootName)) earlier->DestroyNow();
    PlaceObjectsOn(*Terrain::Active(), Random::Shared());
}

Node& ObjectsPlacer::PlaceObjectsOn(const Terrain& terrain, Random& random) {
    Node& root = Node::Create(kRootName);
    std::string summary = "Placed: \n";
    for (const ObjectGroup& group : objectGroups) {
        // A missing template ends the whole run: earlier groups keep their copies, later ones get
        // none, and no summary is logged.
        if (!group.prefab) {
            Log::Error("Assign prefab!");
            return root;
        }
        const size_t placed = PlaceGroup(group, terrain, random, root.AddChild(group.prefab->name));
        summary += fmt::format("{}: {}/{}\n", group.prefab->name, placed, group.count);
    }
    Log::Info("{}", summary);
    return root;
}

void ObjectsPlacer::Validate() {
    constexpr float kThinnestBand = 0.01f;
    for (ObjectGroup& group : objectGroups) {
        group.name = group.prefab ? group.prefab->name : "Element";
        // Both at zero counts as a band not yet set, and opens to the full height.
        if (group.minHeight == 0 && group.maxHeight == 0) group.maxHeight = 1;
        // An empty or reversed band keeps its lower limit: 0.5 and 0.3 become 0.5 and 0.51.
        if (group.minHeight >= group.maxHeight) group.maxHeight = group.minHeight + kThinnestBand;
    }
}

void ObjectsPlacer::DrawGuides() const {
    const Terrain* terrain = Terrain::Active();
    if (!terrain) return;
    const Vec3 size = terrain->data->Size();
    const auto drawPlane = [&](float height, Color color) {
        // The middle of the terrain at that fraction of its height; the box around it is 1 m
        // thick.
        const Vec3 center = terrain->node.Position() + size * Vec3(0.5f, height, 0.5f);
        DrawGuideBox(Bounds::Around(center, Vec3(size.x, 1, size.z) / 2.0f), color);
    };
    for (const ObjectGroup& group : objectGroups) {
        if (!group.displayHeightPlanes) continue;
        drawPlane(group.minHeight, {0, 1, 0, 0.6f});
        drawPlane(group.maxHeight, {1, 0, 0, 0.6f});
    }
}
