#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

/// A loading panel. It loads a scene in the background, and lets it take over once the panel has been up for
/// `waitTimeToLoad` game seconds. The bar and the percentage show that time, not the load.
class SceneLoader : public Component {
public:
    std::string sceneName_s;  ///< Empty loads nothing.
    Ref<ui::Image> loadingBar_I;
    Ref<ui::Text> loadingValue_T;
    bool executeInStart = false;
    bool autoLoadNextSceneOnComplete = false;  ///< If not, it waits at 100% for `TapToContinue`.
    float waitTimeToLoad = 5;
    float sceneLoaderEnabledTime = 0;
    Event<> OnEnableEvent;

    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

    void LoadScene() { Start(Load()); }
    void LoadScene(std::string name);
    void TapToContinue() { autoLoadNextSceneOnComplete = true; }

private:
    Routine Load();
    void ShowProgress(float share) const;
};

/// Chooses a level's loading animation and its length, and then enables the `SceneLoader` on its node.
class VideoSelector : public Component {
public:
    static constexpr float kFirstLevelSeconds = 18;
    static constexpr float kRegularSeconds = 7;

    Ref<Node> RegularVideo;
    Ref<Node> FirstLevelVideo;

    void OnCreate() override;
};

/// Loads the scene of the current career mode, without a panel.
class sceneloader2 : public Component {
public:
    static void loadScene();
};
