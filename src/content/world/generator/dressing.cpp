// The solid things that stand on the ground: landmarks, boulder gardens and scattered rocks.
#include "content/world/generator/site.h"
#include "engine/math/random.h"
#include "engine/render/mesh_renderer.h"

#include "game/terrain/tools/object_spawner.h"
#include "game/terrain/tools/objects_placer.h"

namespace landscaping {
namespace {

/// How far a thing reaches from its foot, seen from above.
float Radius(const Node& thing) {
    const Bounds& bounds = thing.Require<MeshRenderer>().mesh->LocalBounds();
    const Vec2 reach = glm::max(XZ(bounds.max), -XZ(bounds.min));
    return std::max(reach.x, reach.y) * thing.LocalScale().x;
}

bool OnCliff(const Terrain& terrain, Vec3 foot, float radius) {
    constexpr float kSteepest = 0.75f;  ///< Rise over run.
    const float reach = radius + 2;
    return std::ranges::any_of(std::array{kLeft, kRight, kForward, kBack}, [&](Vec3 side) {
        return foot.y - terrain.SampleHeight(foot + side * reach) > kSteepest * reach;
    });
}

/// Beds a strewn thing into the ground, or takes it away if it is in the way or would hang in the air. One taken away
/// only to leave a bend's run-off open is listed, as it still holds its room.
void Settle(const Site& site, const Terrain& terrain, Node& thing, std::vector<Vec3>& runOff) {
    constexpr float kMargin = 0.8f;  ///< Metres.
    constexpr float kMaxLean = 14;
    const Vec3 foot = terrain.OnGround(thing.Position());
    const float radius = Radius(thing);
    const Vec3 normal = terrain.SampleNormal(foot);
    if (site.room.At(XZ(foot)) < radius + kMargin || OnCliff(terrain, foot, radius)) return thing.DestroyNow();
    if (site.RoomForSolid(XZ(foot)) < radius + kMargin) {
        runOff.push_back(AtHeight(XZ(thing.Position()), radius));
        return thing.DestroyNow();
    }
    const Quat lean = RotateTowards({}, FromToRotation(kUp, normal), kMaxLean);
    const float overhang = radius * std::tan(std::min(Angle(lean * kUp, normal), 50.0f) * kDegToRad);
    thing.SetWorldPose({foot + kDown * (0.7f * overhang), lean * thing.Rotation()});
}

void PlaceLandmarks(Site& site, const Terrain& terrain, Node& parent) {
    constexpr float kInView = 2;  ///< Metres of open ground round each.
    for (const Placement& landmark : site.recipe.landmarks) {
        const Pose pose{terrain.OnGround(AtHeight(landmark.at, 0)), Euler(0, landmark.heading, 0)};
        Node& thing = Instantiate(landmark.model, pose, &parent);
        thing.SetLocalScale(Vec3(landmark.scale));
        site.KeepClear(landmark.at, Radius(thing) + kInView);
    }
}

Node& SpawnGarden(const Garden& garden, Random& random, Node& parent) {
    Node& box = parent.AddChild("Spawner", AtHeight(garden.at, 0));
    box.SetLocalScale({garden.size, garden.spacing, garden.size});
    auto& spawner = box.Add<ObjectSpawner>();
    for (const std::string& model : garden.models) spawner.objects.push_back(Assets::Require<Template>(model));
    spawner.density = 0.8f;
    spawner.resolutionPerMeter = garden.spacing;
    spawner.scaleRange = garden.scale;
    spawner.heightRange = {0, 0};
    spawner.rotationRange = {0, 360, 0};
    spawner.Spawn(random);

    // Out of the stretched box, under which they could not lean without shearing.
    Node& group = parent.AddChild("Garden");
    for (Node* thing : std::vector(box.Children())) thing->SetParent(&group);
    box.DestroyNow();
    return group;
}

std::vector<Node*> PlaceScatter(const Site& site, const Terrain& terrain, Random& random, Node& parent) {
    const float hectares = site.recipe.size * site.recipe.size / 10000;
    auto& placer = parent.Add<ObjectsPlacer>();
    for (const Scatter& scatter : site.recipe.scatter) {
        ObjectGroup group{.prefab = Assets::Require<Template>(scatter.model),
                          .count = Round(scatter.perHectare * hectares),
                          .minSteepness = scatter.minSlope,
                          .minDistanceInterval = 6,
                          .maxHeight = 1,
                          .randomYRotation = true};
        for (const TerrainLayer& layer : terrain.data->Layers()) {
            if (std::ranges::count(scatter.layers, layer.name) > 0) group.terrainTextures.push_back(layer.name);
        }
        if (group.terrainTextures.empty() && !scatter.layers.empty()) group.count = 0;
        placer.objectGroups.push_back(std::move(group));
    }
    Node& placed = placer.PlaceObjectsOn(terrain, random);
    placed.name = "Scatter";
    placed.SetParent(&parent);
    for (int i = 0; i < placed.ChildCount(); ++i) {
        const Vec2 scale = site.recipe.scatter.at(i).scale;
        for (Node* thing : placed.Child(i).Children()) {
            const float size = random.Value();
            thing->SetLocalScale(Vec3(Lerp(scale.x, scale.y, size * size)));
        }
    }
    return placed.Children();
}

}  // namespace

void Dress(Site& site, const Terrain& terrain, Node& parent) {
    // Dormant until everything has its place and size, so that each collider is shaped once.
    const Assembly assembly;
    Random random(site.recipe.seed);
    PlaceLandmarks(site, terrain, parent);
    std::vector<Node*> groups = PlaceScatter(site, terrain, random, parent);
    for (const Garden& garden : site.recipe.gardens) groups.push_back(&SpawnGarden(garden, random, parent));
    std::vector<Vec3> runOff;  // Places, and radii as heights.
    for (const Node* group : groups) {
        for (Node* thing : std::vector(group->Children())) Settle(site, terrain, *thing, runOff);
    }
    // Only now, as rocks may lean on each other, though nothing grows through them. Where one was taken away for a
    // bend's run-off, the plants round about still grow as they did.
    for (const Node* group : groups) {
        for (const Node* thing : group->Children()) site.KeepClear(XZ(thing->Position()), 0.6f * Radius(*thing));
    }
    for (const Vec3& gone : runOff) site.KeepClear(XZ(gone), 0.6f * gone.y);
}

}  // namespace landscaping
