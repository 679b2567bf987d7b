/*
 * Prepares the ground, the look and the scene of community maps, and registers the resources and
 * the scene by name. The play scene lays a blank ground first, then creates the LevelBuilder that
 * turns it into the chosen map. Work that needs the finished map, such as undergrowth, waits for
 * the builder's built event. ApplyLook dresses the blank ground here and is also handed out in the
 * resources, so that a look can be applied again for another main texture.
 */
#include "content/maps/maps.h"

#include "content/ground/ground.h"
#include "content/maps/pastimes.h"
#include "content/maps/props.h"
#include "content/maps/stamp_textures.h"
#include "content/maps/surroundings.h"
#include "content/scenes/free_roam.h"
#include "content/screens/kit/kit.h"
#include "content/screens/loading_panel.h"
#include "content/world/recipe.h"
#include "content/world/scenery.h"
#include "engine/physics/collider.h"
#include "engine/render/blackout.h"
#include "engine/scene/scene.h"
#include "engine/storage/yaml.h"
#include "game/editor/level_builder.h"
#include "game/garage/vehicle_loader.h"

namespace {

// The layers' order, and the surface that each stands for, are file format.
constexpr std::array kLayers{"Grass", "Sand", "Snow", "Dirt", "Gravel", "Mud", "Rock", "Riverbed"};
// These three are positions in kLayers, counted from 0, and have to move with it: "Mud" is 5,
// "Rock" 6 and "Riverbed" 7.
constexpr int kMudLayer = 5;
constexpr int kRockLayer = 6;
constexpr int kUnderwaterLayer = 7;
constexpr int kTreeKinds = 3;

std::vector<TerrainLayer> Layers() {
    std::vector<TerrainLayer> layers;
    for (const char* name : kLayers) layers.push_back(GroundLayer(name));
    return layers;
}

Yaml LookOf(int mainTextureID) {
    // The looks are keyed by layer name. A negative ID turns into a huge index, so at() throws for
    // it just as for one past the end.
    return Yaml::Load("maps/looks.yaml")[kLayers.at(mainTextureID)];
}

void Overgrow(const MapGround& ground) {
    // Goes by the main texture in the ground's settings, which is why it runs after the build and
    // not on the blank ground.
    const Yaml look = LookOf(ground.settings.mainTextureID);
    for (const Yaml& growth : look["undergrowth"].Items()) {
        AddUndergrowth(ground, {growth["models"].As<std::vector<std::string>>(), growth["roomEach"].As<float>(),
                                growth["clump"].As<float>()});
    }
}

void ApplyLook(Terrain& terrain, int mainTextureID) {
    const Yaml look = LookOf(mainTextureID);
    std::vector<TerrainLayer> layers = Layers();
    // Just the rock changes with the look. It is replaced in its own slot, so the numbers of the
    // other layers stay valid for what is painted with them.
    layers[kRockLayer] = GroundLayer(look["rock"].Scalar());
    terrain.data->SetLayers(std::move(layers));

    std::vector<TreePrototype> trees;
    for (const Yaml& tree : look["trees"].Items()) trees.push_back(BulkModel(tree.Scalar()));
    // The resources promise kTreeKinds kinds of tree, so a look that lists fewer or more is
    // refused instead of leaving a kind without a model.
    if (trees.size() != kTreeKinds) look["trees"].Fail("a map has three kinds of tree");
    terrain.data->SetTreePrototypes(std::move(trees));

    map_props::StoneMaterial()->Set("_Color", look["stone"].As<Color>());
    // The recipe's light is copied whole, then the look's own fog density is read over it. In the
    // other order the recipe would wipe out the look's fog.
    Lighting::Current() = LandscapeRecipe::Load(look["light"].Scalar()).light;
    look.Required("fog", Lighting::Current().fogDensity);
    // The terrain's node must already carry MapSurroundings, so AddMapGround adds that before
    // anything else.
    auto& surroundings = terrain.node.Require<MapSurroundings>();
    surroundings.baseLayer = mainTextureID;
    look.Required("woods", surroundings.woods);
}

LevelEditorResources MakeResources() {
    LevelEditorResources resources{
        .layers = Layers(),
        .mudTextureID = kMudLayer,
        .rockTextureID = kRockLayer,
        .underwaterTextureID = kUnderwaterLayer,
        .minRockAngle = 30,
        .maxRockAngle = 42,
        .terrainGenerationStamps = GenerationStamps(),
        .stampTextures = EditingStamps(),
        .mudStampTextures = MudStamps(),
        .pathPatterns = PathPatterns(),
        .treeKinds = kTreeKinds,
        .maxTreesCount = 3000,
        .waterMaterial = WaterMaterial(),
        .frozenWaterMaterial = WaterMaterial({Color::Hex(0xdcecf4), Color::Hex(0x9cc8e0), 0.3f, 0}),
        .applyLook = ApplyLook};
    // Both calls fill in further fields of the same struct. AddMarkers, for one, sets the
    // templates of the route gates and the mud marker.
    map_props::AddProps(resources);
    map_props::AddMarkers(resources);
    return resources;
}

/// Scaled so that 10 m of it cover the map. The rest runs on under the hills around.
void AddWaterPlane(const MaterialPtr& material) {
    // With 10 m to a map's side, a sheet of 20 m reaches across two sides' length.
    constexpr float kSheet = 20;
    constexpr float kIce = 0.1f;
    Node& water = Node::Create("WaterPlane");
    water.SetActive(false);
    AddWater(water, Vec2(kSheet), material);
    // The box is lowered by half its thickness, 0.05, so that its top lies exactly at the water's
    // height. Since the offset scales along with the box, this holds at any scale of the node.
    water.Add<BoxCollider>().Set({kSheet, kIce, kSheet}, kDown * (kIce / 2)).material =
        Assets::Require<PhysicsMaterial>("Physics/Ice");
}

void BuildPlayScene() {
    AddMapGround();
    const Assembly assembly;
    auto& builder = Node::Create("Map").Add<LevelBuilder>();
    builder.playingScene = true;
    // The lambda refers to the builder's ground instead of copying it, so it sees the ground as it
    // is when the build has ended.
    builder.built.Add([&builder] { Overgrow(builder.ground); });
    AddBuildCover(Node::Create("BuildCover"), builder);
    AddFreeRoam({}, [&builder](const HudLayout& screen) { AddMapPastimes(screen, builder); }).customMap = true;
}

}  // namespace

void AddMapGround() {
    const auto resources = LevelEditorTools::editorResources();
    const MapSettings blank;
    Node& ground = Node::Create("Terrain");
    ground.Add<MapSurroundings>().rockLayer = kRockLayer;
    auto& terrain = ground.Add<Terrain>([&](Terrain& made) {
        const Vec3 size{blank.terrainSize, LevelEditorResources::kTerrainHeight, blank.terrainSize};
        made.data = std::make_shared<Heightfield>(LevelEditorResources::kHeightResolution, size);
    });
    // Needs both the heightfield and the surroundings from the lines above. The collider further
    // down is given the same heightfield, so what is seen and what is driven on share one set of
    // heights.
    ApplyLook(terrain, blank.mainTextureID);
    LevelEditorTools::ResetTerrain(terrain);
    ground.Add<TerrainCollider>().Set(terrain.data);
    AddWaterPlane(resources->waterMaterial);
    AddSurfaces(terrain, resources->waterMaterial);
}

/// The loading screens' picture, with the step under way and a way out along its foot. A build's steps differ too much
/// in length for a bar to mean anything, so the spinner shows that it goes on.
void AddBuildCover(Node& node, LevelBuilder& builder) {
    const LoadingScreen screen(kit::Canvas(node, kit::kCoverOrder), "Building");
    screen.cover.node.Add<Blackout>();
    // Hides the bar's parent, so that whatever frames the bar goes with it.
    screen.bar->node.Parent()->SetActive(false);
    screen.value->node.SetActive(false);
    const kit::Box row = screen.message.Row().Gap(16);
    const Ref<Node> spinner = row.Spinner();
    row.Heading("Community map").Accent().OneLine();
    builder.mapBuildStatusText = row.Text("").Grow();
    row.Button("Cancel", kit::kBackKeys, [&builder] { builder.CancelBuildingMap(); }).Width(200);
    builder.sceneLoadingWindow = screen.cover;
    // A failed build stops the spinner but leaves the cover up, so the status text can still be
    // read and "Cancel" still leads out.
    builder.failed.Add([spinner] { spinner->SetActive(false); });
}

void RegisterMaps() {
    // Passes the functions themselves, not their results, so it is left to Assets and Scene when
    // they run.
    Assets::Register<LevelEditorResources>("LevelEditorResources", MakeResources);
    Scene::Register(kCommunityMapScene, BuildPlayScene);
}
