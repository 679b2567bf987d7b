/*
 * Runs the terrain tools against small scenes built in code: filling a box with copies, placing
 * objects by rules, cutting hidden triangles, building and painting a plane, and digging. The
 * fixture holds a tool node for the component under test, a log capture for the messages to check,
 * and a player that advances frames. Tools called through a method are checked straight after the
 * call, whereas the spawner's flags and the painter take effect as frames pass, so frames must run
 * before their results are read.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/heightfield/terrain.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/shapes/shapes.h"
#include "game/terrain/tools/mesh_tools.h"
#include "game/terrain/tools/object_spawner.h"
#include "game/terrain/tools/objects_placer.h"
#include "game/terrain/tools/overlapped_mesh_cutter.h"
#include "support/player.h"

namespace {

struct SceneTools : testing::Test {
    /// 64 m a side: level at 10 m for x below 32, then a 45 degree slope. Painted in three strips across z.
    static Terrain& AddTerrain() {
        auto& terrain = Node::Create("Terrain").Add<Terrain>();
        // 65 samples a side leave 64 gaps over 64 m, so neighbouring samples are 1 m apart and x
        // and z in the loops below read as metres.
        Heightfield& data = *(terrain.data = std::make_shared<Heightfield>(65, Vec3(64, 100, 64)));
        data.SetLayers({{"Grass"}, {"Sand"}, {"Rock"}});
        Grid<float> heights = data.Heights();
        Grid<float> weights(Int2(64), 3);
        // Heights are fractions of the 100 m vertical size: x = 42 gives (10 + 10) / 100 = 0.2,
        // which stands for 20 m.
        ForEachCell(heights.Area(), [&](int x, int z) { heights(x, z) = float(10 + std::max(x - 32, 0)) / 100; });
        // Integer division picks the layer: z 0 to 21 is Grass, 22 to 43 Sand, and 44 to 63 Rock.
        ForEachCell(weights.Area(), [&](int x, int z) { weights(x, z, z / 22) = 1; });
        data.SetHeights({0, 0}, heights);
        data.SetWeights({0, 0}, weights);
        return terrain;
    }

    // Cubes share one mesh and differ only in their node's scale, so the counts in the cutter test
    // hold only if cutting one cube leaves the shared mesh whole.
    Node& AddCube(Vec3 position, float size = 1) {
        Node& node = Node::Create("Cube");
        node.SetPosition(position);
        node.SetLocalScale(Vec3(size));
        AddMesh(node, cube);
        return node;
    }

    static int Triangles(const Node& node) { return node.Require<MeshRenderer>().mesh->TriangleCount(); }

    Player player;
    Log::Capture log;
    Node& tool = Node::Create("Tool");
    TemplatePtr marker = MakeTemplate("Marker", [](Node&) {});
    MeshPtr cube = std::make_shared<Mesh>(shapes::Box(Vec3(1)));
};

TEST_F(SceneTools, SpawnerFillsItsBoxOnRequestAndEmptiesIt) {
    tool.SetPosition({100, 0, 50});
    tool.SetLocalScale({20, 1, 10});
    auto& spawner = tool.Add<ObjectSpawner>();
    spawner.objects = {marker};
    spawner.density = 1;
    spawner.heightRange = {0, 0};
    spawner.rotationRange = {};
    spawner.scaleRange = {2, 2};
    spawner.spawn = true;
    player.Frames(3);
    // Of the 10 x 5 grid points, those on the box's two near sides can stray outside.
    EXPECT_GE(tool.ChildCount(), 36);
    // Losing one row on each of two sides leaves 9 x 4 = 36 copies; 50 is the whole grid.
    EXPECT_LE(tool.ChildCount(), 50);
    for (const Node* copy : tool.Children()) {
        EXPECT_TRUE(Rect::Around({100, 50}, {20, 10}).Contains(XZ(copy->Position())));
        EXPECT_FLOAT_EQ(copy->Position().y, 0.5f);
        // The copies are children of a node scaled by 20, 1 and 10, yet must come out at 2 on each
        // axis in the world, so the parent's scale has to be cancelled.
        EXPECT_LT(Distance(copy->WorldScale(), Vec3(2)), 1e-4f);
    }
    spawner.deleteChildren = true;
    player.Frames(1);

    // Neither a zero resolution nor an empty object list may spawn anything. The count of 0 also
    // proves that the deletion above took place.
    spawner.resolutionPerMeter = 0;
    spawner.Spawn();
    spawner.resolutionPerMeter = 2;
    spawner.objects.clear();
    spawner.Spawn();
    EXPECT_EQ(tool.ChildCount(), 0);
    EXPECT_TRUE(log.Contains("Spawned 0"));
}

TEST_F(SceneTools, PlacerKeepsToEachGroupsRules) {
    auto& placer = tool.Add<ObjectsPlacer>();
    placer.PlaceObjects();
    EXPECT_TRUE(log.Contains("No terrain found!"));

    AddTerrain();
    // Each group is paired with a test of where its copies may stand. The height limits are
    // fractions of 100 m, so 0.2 to 0.3 means 20 to 30 m, and the offset of 100 lifts the copies
    // to between 120 and 130.
    const std::pair<ObjectGroup, std::function<bool(Vec3)>> rules[] = {
        {{.terrainTextures = {"Grass", "Rock"}}, [](Vec3 p) { return p.z <= 22 || p.z >= 44; }},
        {{.minSteepness = 30}, [](Vec3 p) { return p.x > 31; }},
        {{.heightOffset = 100, .minHeight = 0.2f, .maxHeight = 0.3f}, [](Vec3 p) { return p.y >= 120 && p.y <= 130; }},
    };
    for (const auto& rule : rules) placer.objectGroups.push_back(rule.first);
    // The terrain's diagonal is about 90 m, so with 500 m between copies only the first finds
    // room, hence 1/20 in the log.
    placer.objectGroups.push_back({.minDistanceInterval = 500});
    for (ObjectGroup& group : placer.objectGroups) std::tie(group.prefab, group.count) = std::pair(marker, 20);
    placer.Validate();
    placer.PlaceObjects();
    EXPECT_TRUE(log.Contains("Placed: \nMarker: 20/20\nMarker: 20/20\nMarker: 20/20\nMarker: 1/20\n"));
    // This reference does not keep the container alive: it turns false once the next placement has
    // replaced the node.
    const Ref<Node> placed = Scene::Find("_ObjectsPlacer");
    for (int i = 0; i < std::ssize(rules); ++i) {
        for (const Node* copy : placed->Child(i).Children()) EXPECT_TRUE(rules[i].second(copy->Position())) << i;
    }

    // Groups are placed in order and the one without a prefab ends the run, so the new container
    // holds the first group's parent alone.
    placer.objectGroups[1].prefab = nullptr;
    placer.PlaceObjects();
    EXPECT_FALSE(placed);
    EXPECT_TRUE(log.Contains("Assign prefab!"));
    EXPECT_EQ(Scene::Find("_ObjectsPlacer")->ChildCount(), 1);
}

TEST_F(SceneTools, CutterDropsHiddenTrianglesAndLeavesNoColliders) {
    auto& cutter = tool.Add<OverlappedMeshCutter>();
    // The large cube spans 3 to 7 in x and z and 8 to 12 in y. The small one starts at x = 6.5, so
    // just that side lies wholly within the large cube, and it loses 2 of its 12 triangles.
    Node& large = AddCube({5, 10, 5}, 4);
    Node& halfInside = AddCube({7, 11, 5});
    Node& buried = AddCube({20, 5, 5});
    cutter.GameobjectsToProcess = {large, halfInside, buried, {}};
    cutter.CutOverlappingMeshes();
    EXPECT_TRUE(log.Contains("array is null"));
    cutter.GameobjectsToProcess.pop_back();
    cutter.CutMeshesUnderTerrains();
    EXPECT_TRUE(log.Contains("No terrains in scene"));

    cutter.CutOverlappingMeshes();
    EXPECT_EQ(std::tuple(Triangles(large), Triangles(halfInside), Triangles(buried)), std::tuple(12, 10, 12));
    AddTerrain();
    cutter.CutMeshesUnderTerrains();
    // With level ground at 10 m, the large cube's bottom at 8 m goes, the small cube's bottom at
    // 10.5 m stays, and the buried cube loses everything.
    EXPECT_EQ(std::tuple(Triangles(large), Triangles(halfInside), Triangles(buried)), std::tuple(10, 10, 0));
    EXPECT_TRUE(Scene::FindAll<Collider>().empty());

    Ref<Node> merged;
    cutter.combined.Add([&](Node& node, const MeshPtr&) { merged = node; });
    cutter.MergeMeshes();
    EXPECT_EQ(Triangles(*merged), 20);
    EXPECT_NEAR(merged->Require<MeshRenderer>().WorldBounds().min.x, 3, 1e-4f);
}

TEST_F(SceneTools, PlaneIsCutToSizeAndPaintedOnlyWhereItIsHit) {
    auto& plane = tool.Add<CreateMesh>();
    plane.tileSize = 0;
    plane.CreatePlane();
    EXPECT_EQ(Triangles(tool), 0);
    plane.tileSize = 10;
    plane.meshWidth = 25;
    plane.CreatePlane();
    const MeshPtr mesh = tool.Require<MeshRenderer>().mesh;
    // A width of 25 in tiles of 10 needs three columns, the last cut to 5. The 15 tiles have 4
    // vertices each, which makes 60; the 90 logged below is the index count, 30 x 3.
    EXPECT_EQ(mesh->TriangleCount(), 3 * 5 * 2);
    EXPECT_EQ(mesh->LocalBounds().max, Vec3(25, 0, 50));
    tool.Add<ListMeshVertCount>();
    EXPECT_TRUE(log.Contains("Tool Vertices 60  Triangles 90"));

    tool.Add<MeshCollider>().Set(mesh);
    AddCube({15, 2, 25}).Add<MeshCollider>().Set(cube);
    auto& painter = tool.Add<VertexColorTest>();
    painter.colorToSet = kBlack;
    // The first sphere has bare plane beneath it. The second has the cube in between, so it must
    // leave the plane's colours alone.
    painter.spheres = {tool.AddChild("Over the plane", {22, 5, 47}), tool.AddChild("Over the cube", {15, 5, 25})};
    player.Frames(12);
    EXPECT_EQ(std::ranges::count_if(painter.mesh->vertices, [](const Vertex& v) { return v.color.r > 0; }), 3);
}

TEST_F(SceneTools, MudTestDigsStrictlyInsideItsBounds) {
    Terrain& terrain = AddTerrain();
    auto& test = terrain.node.Add<MudTest>();
    // Both ends are excluded: x covers 5, 6 and 7 and y covers 11 and 12, so six samples drop from
    // 0.1 to 0.08.
    std::tie(test.xStart, test.xEnd, test.yStart, test.yEnd, test.amount) = std::tuple(4, 8, 10, 13, 0.02f);
    test.LowerTerrain();
    EXPECT_EQ(std::ranges::count_if(terrain.data->Heights().Values(), [](float h) { return h < 0.09f; }), 3 * 2);
    test.CreatePlane();
    EXPECT_LT(Distance(test.plane->Position(), Vec3(3, 9.9f, 9)), 1e-4f);
}

}  // namespace
