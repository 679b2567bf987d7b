// Loading screens. Set a panel's scene and show it, and it loads by itself:
//
//     SceneLoader& loader = AddLoadingPanel(root);
//     loader.sceneName_s = "MyMainMenu";
//     loader.node.SetActive(true);
#pragma once

#include "content/screens/kit/kit.h"
#include "game/services/scene_loader.h"

/// Hidden. It stays up for that many game seconds.
SceneLoader& AddLoadingPanel(Node& parent, float seconds = 5);
/// The same for a career level: it takes longer, and before the first level it teaches the controls.
SceneLoader& AddLevelLoadingPanel(Node& parent);

/// The picture of a loading screen without a loader: the backdrop, the wordmark, and a bar along the bottom.
struct LoadingScreen {
    LoadingScreen(Node& parent, const std::string& name, std::function<float()> wordmarkRevealed = {});

    /// A driving tip, which is new each time it is shown.
    kit::Box AddTip() const;

    kit::Box cover;
    kit::Box message;  ///< A column over the bar.
    Ref<ui::Image> bar;
    Ref<ui::Text> value;
};
