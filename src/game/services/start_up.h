// The steps that lead from the splash to the main menu, each in a scene of its own.
#pragma once

#include "engine/scene/component.h"
#include "platform/adverts/consent.h"

/// Loads a scene some game seconds after it starts.
class DelayedSceneLoad : public Component {
public:
    std::string nextSceneName;
    float seconds = 0;

    void OnStart() override;

protected:
    DelayedSceneLoad(std::string scene, float delay) : nextSceneName(std::move(scene)), seconds(delay) {}
};

struct LoadLevel : DelayedSceneLoad {
    static constexpr float kSeconds = 6;
    LoadLevel() : DelayedSceneLoad("Startscene", kSeconds) {}
};

struct startscene : DelayedSceneLoad {
    static constexpr float kSeconds = 7;
    startscene() : DelayedSceneLoad("Loading", kSeconds) {}
};

/// Preloads the app-open advert meanwhile. Its scene sets `nextSceneName`.
struct AdsInitialization : DelayedSceneLoad {
    AdsInitialization() : DelayedSceneLoad("", startscene::kSeconds) {}
    void OnStart() override;
};

/// Goes straight to free roam's menu.
struct LoadMainScene : DelayedSceneLoad {
    LoadMainScene() : DelayedSceneLoad("Menu", 0) {}
};

/// Asks once for the privacy notice to be accepted, grants the first coins, and loads the main menu.
class PrivacyCheker : public Component {
public:
    // Real seconds of the loading screen before and after the app-open advert is shown.
    static constexpr float kBeforeAdvert = 2;
    static constexpr float kAfterAdvert = 3;

    Ref<Node> Privacypanel;
    Ref<Node> LoadingScreen;

    void OnStart() override;
    void acceptPrivacy();

private:
    Routine LoadMenu();
};

/// Shows the advert network's consent form for as long as consent is required. An error ends that, and is logged.
class GDPRScript : public Component {
public:
    std::unique_ptr<adverts::ConsentService> service = std::make_unique<adverts::ConsentService>();

    void OnStart() override;

private:
    void LoadForm();

    adverts::ConsentService::Form _consentForm;
};

/// Shows its button only while there is no network.
class checkinternet : public Component {
public:
    Ref<Node> skip_btn;

    void OnEnable() override;
};
