/*
 * Rebuilds a stored map over many frames, and sends edited maps to the web handler. OnStart()
 * downloads, leaves or asks for a new map; OnLevelDownloaded() reads the text into `map` and
 * starts BuildMap(). Its steps share `map` as their input and `ground` as what they shape, and run
 * in a fixed order: terrain, stamps, paths, props, routes. Finish() then raises built(), while
 * Fail() raises failed().
 */
#include "game/editor/level_builder.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"
#include "game/editor/player_route.h"
#include "game/editor/prop.h"
#include "game/foundation/game_state.h"
#include "game/garage/vehicle_loader.h"
#include "game/ground/surface_manager.h"
#include "game/maps/level_web_handler.h"
#include "game/vehicle/winch/winch_manager.h"

using namespace LevelEditorTools;

void LevelBuilder::OnCreate() {
    editorResources_ = editorResources();
    ground = MapGround::OfScene();
    ResetTerrain(*ground.terrain);
}

void LevelBuilder::OnStart() {
    const bool stored = !GameState::mapToDownload.empty();
    if (sceneLoadingWindow) sceneLoadingWindow->SetActive(stored || playingScene);
    if (stored) return DownloadLevel(GameState::mapToDownload);
    // With nothing to download, a driving scene has no use and returns to the menu, while an edit
    // scene can begin a new map.
    playingScene ? CancelBuildingMap() : newMapWanted();
}

LevelWebHandler& LevelBuilder::GetWebHandler() {
    return node.GetOrAdd<LevelWebHandler>();
}

void LevelBuilder::DownloadLevel(const std::string& fileName) {
    UpdateMapBuildingStatus("Downloading map...");
    processingStarted(status_);
    GetWebHandler().DownloadLevel(
        fileName, [this](const std::string& levelData) { OnLevelDownloaded(levelData); },
        [this] { Fail("The map could not be downloaded."); });
}

void LevelBuilder::OnLevelDownloaded(const std::string& levelData) {
    Log::Info("level loaded");
    // A build still under way reads `map` between its pauses, so it must stop before `map` is
    // replaced.
    build_.Stop();
    try {
        map = LevelData::Read(levelData, *editorResources_);
    } catch (const std::invalid_argument& problem) {
        return Fail(fmt::format("This map cannot be opened: {}.", problem.what()));
    }
    build_ = Start(BuildMap());
}

void LevelBuilder::CancelBuildingMap() {
    build_.Stop();
    Scene::Load("Menu");
}

void LevelBuilder::UploadLevel(LevelData level, std::string& mapID, std::function<void()> success,
                               std::function<void()> error) {
    // The caller's ID is filled in before the checks, so it keeps the new name even if the upload
    // is refused.
    if (mapID.empty()) mapID = RandomName();
    level.author = GameState::playerName();
    // The scene is the authority on props: whatever the record held is replaced by what stands
    // there now.
    level.props.clear();
    for (const Prop* prop : PropsParent().GetAllInChildren<Prop>()) level.props.push_back(prop->Record());
    // A route needs at least two checkpoints; shorter ones are dropped before the comparison
    // below, so they do not count as lost.
    std::erase_if(level.routes, [](const RouteRecord& route) { return route.checkpoints.size() < 2; });
    const std::string levelData = level.Serialize();
    try {
        // The text is read back as a later download would read it. Either an exception or a
        // differing number of routes stops the upload.
        if (LevelData::Read(levelData, *editorResources_).routes.size() != level.routes.size())
            throw std::invalid_argument("one of its routes would be lost");
    } catch (const std::invalid_argument& problem) {
        Log::Warning("The map is not uploaded: {}", problem.what());
        if (error) error();
        return;
    }
    GetWebHandler().UploadLevel(levelData, mapID, std::move(success), std::move(error));
}

void LevelBuilder::RemoveLevel(const std::string& mapID, std::function<void()> success, std::function<void()> error) {
    GetWebHandler().RemoveLevel(mapID, std::move(success), std::move(error));
}

Routine LevelBuilder::BuildMap() {
    const Stopwatch watch;
    processingStarted("Building terrain...");
    ground.settings = map.settings;

    // Nothing is cast at the ground while it is shaped, and its trunks would be planted anew after every step.
    auto& solidGround = ground.terrain->node.Require<TerrainCollider>();
    // It stays off through all shaping and comes on again before props are placed.
    solidGround.SetEnabled(false);
    for (const GenerationStep& step : GenerationSteps()) {
        co_await Announce(step.status);
        step.run(ground);
    }
    co_await ReplayStamps();
    // Taken between stamps and paths, so that it marks where the numbering of the paths' objects
    // starts.
    ground.firstPathObjectID = ground.lastPlacedExtraObjectID;
    co_await ReplayPaths();
    solidGround.SetEnabled(true);
    co_await NextFrame();

    co_await PlaceProps();
    co_await PlaceRoutes();
    co_await Announce("Finalizing map");
    // The IDs can be matched only once stamps and paths have added their objects, so this comes
    // after both.
    RemoveIgnoredExtraObjects(map.ignoredExtraObjectIDs, [this](Node& object) { removingIgnoredObject(object); });
    CorrectExtraObjectsTransforms(*ground.terrain);
    CorrectCliffsPositions(*ground.terrain);
    co_await NextFrame();

    if (playingScene) co_await PrepareForDriving();
    Finish();
    Log::Info("Level build time: {:.2f}", watch.Seconds());
}

Routine LevelBuilder::ReplayStamps() {
    const std::vector smoothing{ModAction::Smoothing};
    const std::vector painting{ModAction::Painting};
    // Adding and removing share one group so that they keep their recorded order; a removal must
    // not run before the objects it removes are there.
    const std::vector objects{ModAction::AddingExtraObjects, ModAction::RemovingExtraObjects};
    co_await Announce("Applying height stamps");
    // Heights come first for all stamps, then smoothing, then paint, so that each pass works on
    // the finished result of the one before.
    co_await ApplyAllHeightStamps(ground, map.stamps);
    co_await ReplayStampGroup("Applying smooth stamps", smoothing);
    CorrectExtraObjectsTransforms(*ground.terrain);
    co_await ReplayStampGroup("Applying texture stamps", painting);
    PaintRockAndWaterTextures(ground);
    co_await ReplayStampGroup("Applying trees/props stamps", objects);
}

// The arguments are taken by value because the routine pauses, and its own copies last until it
// ends.
Routine LevelBuilder::ReplayStampGroup(std::string status, std::vector<ModAction> actions) {
    constexpr int kReports = 20;
    co_await Announce(status);
    std::vector<TerrainStamp> group = map.stamps;
    // Filters a copy: `map.stamps` stays whole for the other groups, and the order within the
    // group is kept.
    std::erase_if(group, [&](const TerrainStamp& stamp) { return !std::ranges::count(actions, stamp.stampAction); });
    const auto count = static_cast<int>(group.size());
    // Fifty stamps give a report at every second one, the one at index 10 reading 20%. Fewer than
    // twenty give 0, which the test below must catch before the remainder is taken.
    const int betweenReports = count / kReports;
    for (int i = 0; i < count; ++i) {
        if (betweenReports > 0 && i % betweenReports == 0)
            co_await Announce(fmt::format("{} ({}%)", status, 100 * i / count));
        co_await budget_.Room();
        ApplyStampAction(ground, group[i]);
    }
}

Routine LevelBuilder::ReplayPaths() {
    co_await Announce("Applying height paths");
    co_await ApplyAllHeightPaths(ground, map.paths);
    PaintRockAndWaterTextures(ground);
    CorrectExtraObjectsTransforms(*ground.terrain);
    std::vector<TerrainPath> others = map.paths;
    // Height paths have all been applied above; what is left follows in its recorded order on
    // ground that no longer changes height.
    std::erase_if(others, [](const TerrainPath& path) { return IsHeightAction(path.pathAction); });
    for (size_t i = 0; i < others.size(); ++i) {
        co_await Announce(fmt::format("Applying other paths ({}/{})", i, others.size()));
        ReplayPath(ground, others[i]);
    }
}

Routine LevelBuilder::PlaceProps() {
    co_await Announce("Placing props");
    // Clears what an earlier build or the editor placed, so that props are not doubled.
    PropsParent().DestroyNow();
    for (const PropRecord& prop : map.props) {
        co_await budget_.Room();
        Prop::Create(prop);
        Physics::SyncColliders();  // Most of a prop's cost, which would otherwise fall on one frame for all of them.
    }
}

Routine LevelBuilder::PlaceRoutes() {
    co_await Announce("Placing routes");
    RoutesParent().DestroyNow();
    // Each route is awaited before the next begins, and all draw on the same frame budget.
    for (const RouteRecord& route : map.routes) co_await PlayerRoute::Create().Rebuild(route, budget_);
}

Routine LevelBuilder::PrepareForDriving() {
    constexpr float kBatchSide = 128;  // Metres.
    for (Node* spawn : GetSpawnPoints()) spawn->SetActive(false);

    co_await Announce("Adding roads");
    for (Prop* prop : PropsParent().GetAllInChildren<Prop>()) {
        co_await budget_.Room();
        // Baking comes before the merge at the end, which gathers the props' meshes.
        prop->BakeProp();
        Physics::SyncColliders();
    }

    co_await Announce("Adding mud");
    ApplyMudStamps(map.mudStamps, *ground.terrain);
    SurfaceManager::Instance->CreateMudTerrains(map.mudStamps);
    // Extra objects share a few meshes, and so are drawn together already.
    MergeMeshes(PropsParent(), kBatchSide);
}

void LevelBuilder::Finish() {
    const std::vector<Ref<Node>> spawns = GetSpawnPoints();
    // Driving is impossible without a spawn point, so this fails before the loader is touched. An
    // edit scene carries on, as the author may still add one.
    if (playingScene && spawns.empty()) return Fail("This map has no spawn point.");
    if (VehicleLoader* loader = VehicleLoader::Instance; loader && !spawns.empty()) {
        loader->SpawnPoints.clear();
        for (const Node* spawn : spawns) loader->SpawnPoints.push_back(spawn->WorldPose());
        // Only ever switches the flag on: an edit scene leaves it as it was.
        loader->loadVehicle |= playingScene;
    }
    if (!playingScene) {
        for (MudStamp& mud : map.mudStamps) mud.stampIndicator = CreateMudIndicator(mud, *ground.terrain);
    }
    if (SurfaceManager::Instance) SurfaceManager::Instance->FindWater();
    if (WinchManager::Instance) WinchManager::Instance->CreateWinchTargets();
    UpdateMapBuildingStatus("");
    if (sceneLoadingWindow) sceneLoadingWindow->SetActive(false);
    // Raised last, once spawn points, markers, water and winch targets are in place, so that
    // listeners find them ready.
    built();
}

void LevelBuilder::Fail(const std::string& reason) {
    Log::Info("{}", reason);
    UpdateMapBuildingStatus(reason);
    // The reason goes out through this event as well, for listeners that show progress without
    // reading the status.
    processingStarted(reason);
    failed();
}

void LevelBuilder::UpdateMapBuildingStatus(std::string status) {
    status_ = std::move(status);
    if (mapBuildStatusText) mapBuildStatusText->text = status_;
}

Wait LevelBuilder::Announce(std::string status) {
    UpdateMapBuildingStatus(std::move(status));
    return NextFrame();
}
