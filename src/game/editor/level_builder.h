#pragma once

#include "engine/core/event.h"
#include "engine/scene/frame_budget.h"
#include "game/editor/level_editor_tools.h"

class LevelWebHandler;
namespace ui {
class Text;
}

/// Downloads the map that `GameState::mapToDownload` names and rebuilds it, for driving or for the editor. Each step
/// has a frame of its own, and a long one several, so that the build can be cancelled. It also uploads the editor's
/// map.
class LevelBuilder : public Component {
public:
    static constexpr int kOrder = 100;  ///< It starts after the editor has.

    bool playingScene = false;  ///< If not, props stay editable and no mud is laid.
    Ref<ui::Text> mapBuildStatusText;
    Ref<Node> sceneLoadingWindow;

    /// "Downloading map...", "Building terrain...", or why there will be no map.
    Event<const std::string&> processingStarted;
    /// An edit scene has started with no map to download.
    Event<> newMapWanted;
    /// A strewn object that the author had taken over as a prop is about to be removed.
    Event<Node&> removingIgnoredObject;
    /// The map stands: `map` and `ground` are complete, and in an edit scene each mud stamp has its marker.
    Event<> built;
    /// There will be no map; `Status` says why.
    Event<> failed;

    LevelData map;
    MapGround ground;

    /// Empty before the download and after the build.
    const std::string& Status() const { return status_; }

    void DownloadLevel(const std::string& fileName);
    /// Starts the build or, if the text is not a sound map, says so in the status.
    void OnLevelDownloaded(const std::string& levelData);
    /// Leaves for "Menu".
    void CancelBuildingMap();

    /// Adds the author, and the props that stand in the scene, and sends the map. An empty `mapID` is given a new one
    /// at once. A map that could not be built again is not sent: that is an error too.
    void UploadLevel(LevelData level, std::string& mapID, std::function<void()> success, std::function<void()> error);
    void RemoveLevel(const std::string& mapID, std::function<void()> success, std::function<void()> error);
    LevelWebHandler& GetWebHandler();

    void OnCreate() override;
    void OnStart() override;

private:
    Routine BuildMap();
    Routine ReplayStamps();
    Routine ReplayStampGroup(std::string status, std::vector<ModAction> actions);
    Routine ReplayPaths();
    Routine PlaceProps();
    Routine PlaceRoutes();
    Routine PrepareForDriving();
    void Finish();
    void Fail(const std::string& reason);
    void UpdateMapBuildingStatus(std::string status);
    /// Shows what the next step is, and waits for it to be seen.
    Wait Announce(std::string status);

    std::shared_ptr<const LevelEditorResources> editorResources_;  ///< Held, so that it stays loaded.
    std::string status_;
    Task build_;
    FrameBudget budget_;
};
