// The map's way to the server, and back from it.
#include "game/editor/level_builder.h"
#include "game/editor/level_editor.h"
#include "game/editor/level_editor_ui.h"
#include "game/editor/player_route.h"
#include "game/foundation/game_state.h"
#include "game/maps/map_lists.h"

// Takes `ground.settings`, which the present ground was made from, and not `pendingSettings`,
// which may hold values nobody has generated with yet. Routes live in the scene as components, so
// each is turned into plain data on its own.
LevelData LevelEditor::Record() const {
    LevelData map{.mapName = mapName,
                  .mapDescription = mapDescription,
                  .mapRating = mapRating,
                  .mapVisible = mapVisible,
                  .settings = ground.settings,
                  .ignoredExtraObjectIDs = ignoredExtraObjectIDs,
                  .mudStamps = mudStamps,
                  .stamps = stamps,
                  .paths = paths};
    for (const PlayerRoute* route : routes) map.routes.push_back(route->Record());
    return map;
}

// Runs when the builder reports a finished map. `pendingSettings` is set from the ground, so that
// the next generation starts from this map's values and not from those of the map before.
void LevelEditor::TakeOver(const LevelBuilder& builder) {
    const LevelData& map = builder.map;
    ground = builder.ground;
    pendingSettings = ground.settings;
    mapID = GameState::mapToDownload;
    mapName = map.mapName;
    mapDescription = map.mapDescription;
    mapRating = map.mapRating;
    mapVisible = map.mapVisible;
    mapUploaded = true;
    ignoredExtraObjectIDs = map.ignoredExtraObjectIDs;
    stamps = map.stamps;
    paths = map.paths;
    mudStamps = map.mudStamps;
    routes = LevelEditorTools::RoutesParent().GetAllInChildren<PlayerRoute>(Hidden::Include);

    InitializeCamera();
    // A selection is an index into `mudStamps`, which has just been replaced, so an old one could
    // point at a different stamp.
    SelectMudStamp(-1);
    ui->InitializeUI();
    OnTerrainGenerated();
    OnProcessingTerrainFinished();
}

// The callbacks hold `finish` by value, so they stay good after this method has returned. The
// wanted visibility goes into the record at once, but into `mapVisible` after success, so a failed
// upload leaves the editor's own state as it was.
void LevelEditor::UploadMap(bool makeVisible) {
    const auto finish = [this](bool failed) {
        OnLevelUploadFinished(failed);
        ChangeLevelCreationStep(LevelCreationStep::None);
    };
    const auto uploaded = [this, finish, makeVisible] {
        mapUploaded = true;
        mapVisible = makeVisible;
        LevelEditorTools::AddMapToMyMaps(mapID);
        finish(false);
    };
    // Has to come before `Record`, or routes with fewer than two checkpoints would be sent along.
    CheckRoutesLenghts();
    LevelData map = Record();
    map.mapVisible = makeVisible;
    node.Require<LevelBuilder>().UploadLevel(std::move(map), mapID, uploaded, [finish] { finish(true); });
}

void LevelEditor::RemoveMap() {
    const auto finish = [this](bool failed) {
        OnLevelRemovalFinished(failed);
        ChangeLevelCreationStep(LevelCreationStep::None);
    };
    // The flag and the list change on success alone; after a failure the map still counts as
    // uploaded.
    const auto removed = [this, finish] {
        mapUploaded = false;
        LevelEditorTools::RemoveFromMyMaps(mapID);
        finish(false);
    };
    node.Require<LevelBuilder>().RemoveLevel(mapID, removed, [finish] { finish(true); });
}
