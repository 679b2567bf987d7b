/*
 * Builds community maps from text, fingerprints the result, and sends maps through the server to
 * the play scene. A bench builds straight into its own scene, with no server involved, by handing
 * the text to the level builder and running frames until it reports back. The upload and play
 * functions instead work on a `Player` passed in, and follow one another: store the map, name it
 * in the game state, load the scene, wait for the vehicle.
 */
#include "support/map_bench.h"

#include "content/maps/maps.h"
#include "engine/scene/scene.h"
#include "engine/storage/paths.h"
#include "game/foundation/game_state.h"
#include "game/garage/vehicle_loader.h"
#include "game/maps/level_web_handler.h"
#include "protocol/secrets.h"

using namespace LevelEditorTools;

MapBench::MapBench() {
    AddMapGround();
    builder = Node::Create("Map").Add<LevelBuilder>();
    player.Frames(1);
}

MapGround& MapBench::Flat() {
    Ground().settings = {.bumpsStrength = 0, .treesDensity = 0};
    Generate(Ground());
    return Ground();
}

void MapBench::Finish(Routine work) {
    while (work.Advance()) player.Frames(1);
}

bool MapBench::Build(const std::string& levelData) {
    // Empty while the build is still running, which keeps a refusal apart from a stall. The
    // listeners go on before the text goes in, so a result reported during that call is not
    // missed.
    std::optional<bool> stands;
    const Object listener;
    builder->built.Add(listener, [&] { stands = true; });
    builder->failed.Add(listener, [&] { stands = false; });
    builder->OnLevelDownloaded(levelData);
    if (!player.WaitFor([&] { return stands.has_value(); }, 60)) throw std::runtime_error("the build has stalled");
    return *stands;
}

// Hashes the raw bytes of the floats, so the smallest difference or another order of objects
// changes the digest.
std::string GroundDigest() {
    const Heightfield& data = *Terrain::Active()->data;
    std::vector<float> numbers = data.Heights().Values();
    numbers.insert(numbers.end(), data.Weights().Values().begin(), data.Weights().Values().end());
    for (const TreeInstance& tree : data.Trees()) {
        const Vec3 at = tree.position;
        numbers.insert(numbers.end(), {at.x, at.y, at.z, float(tree.prototypeIndex), tree.widthScale, tree.rotation});
    }
    std::string names;
    for (const Node* parent : {&ExtraObjectsParent(), &CliffsParent()}) {
        for (const Node* object : parent->Children()) {
            const auto [at, turn] = object->WorldPose();
            const auto* extra = object->Get<ExtraObject>();
            // An object without an `ExtraObject` gets -1 for its ID.
            numbers.insert(numbers.end(),
                           {at.x, at.y, at.z, turn.x, turn.y, turn.z, turn.w, float(extra ? extra->ID : -1)});
            names += object->name + (object->ActiveSelf() ? "," : "?");
        }
    }
    // The two zeros compare equal but differ in their sign bit, which would change the hash.
    for (float& number : numbers) number += 0.0f;  // -0 is 0.
    return protocol::Md5(names.append(reinterpret_cast<const char*>(numbers.data()), numbers.size() * sizeof(float)));
}

std::string SampleMapText() {
    return Paths::ReadFile(Paths::Asset("../tests/maps/everything.txt"));
}

int PropNamed(const std::string& name) {
    const auto& props = editorResources()->propsDictionary;
    // An unknown name gives the number of props, one past the last index.
    return static_cast<int>(std::ranges::find(props, name, &PropEntry::propName) - props.begin());
}

std::string UploadMap(Player& player, const std::string& levelData) {
    const std::string mapID = RandomName();
    bool stored = false;
    Node::Create("Uploader").Add<LevelWebHandler>().UploadLevel(levelData, mapID, [&] { stored = true; }, {});
    if (!player.WaitOnline([&] { return stored; })) throw std::runtime_error("the server has not taken the map");
    return mapID;
}

bool WaitForCommunityMap(Player& player) {
    // The loader is checked first because it may not exist yet while the scene is loading.
    if (!player.WaitOnline([] { return VehicleLoader::Instance && VehicleLoader::Instance->playerVehicle; }, 60))
        return false;
    player.Wait(1);
    return true;
}

void OpenCommunityMap(Player& player, const std::string& levelData) {
    GameState::mapToDownload = UploadMap(player, levelData);
    Scene::Load(kCommunityMapScene);
    player.Frames(1);
}

bool PlayCommunityMap(Player& player, const std::string& levelData) {
    OpenCommunityMap(player, levelData);
    return WaitForCommunityMap(player);
}
