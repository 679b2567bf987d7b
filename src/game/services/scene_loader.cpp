/*
 * Loads scenes in the background, with or without a panel. `OnFrame` adds up the time that the
 * panel has been up, and the `Load` routine reads it each frame to draw the bar and to decide
 * whether the new scene may take over. `VideoSelector` has to set the waiting time before it
 * enables the loader.
 */
#include "game/services/scene_loader.h"

#include <array>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/ui/graphics.h"
#include "game/foundation/database_manager.h"
#include "game/services/ads_manager.h"

void SceneLoader::OnEnable() {
    if (AdsManager::Instance) {
        AdsManager::Instance->DestoryBanner();
        AdsManager::Instance->TopAdeptiveBanner();
    }
    sceneLoaderEnabledTime = 0;
    OnEnableEvent();
}

void SceneLoader::OnStart() {
    if (executeInStart) LoadScene();
}

void SceneLoader::OnFrame() {
    sceneLoaderEnabledTime += Time::Delta();
}

void SceneLoader::LoadScene(std::string name) {
    sceneName_s = std::move(name);
    LoadScene();
}

Routine SceneLoader::Load() {
    // The name is read a frame later, so one that is set right after the call still counts.
    co_await NextFrame();
    if (sceneName_s.empty()) co_return;
    const auto load = Scene::LoadInBackground(sceneName_s);
    if (!load) co_return;
    while (!load->done) {
        // `OnFrame` keeps counting while the panel waits for a tap; this holds the time at the
        // limit.
        sceneLoaderEnabledTime = std::min(sceneLoaderEnabledTime, waitTimeToLoad);
        const bool waited = sceneLoaderEnabledTime >= waitTimeToLoad;
        // With 5 seconds to wait, 2.5 seconds give 50%. A wait of 0 counts as waited at once, so
        // the division is never by zero.
        ShowProgress(waited ? 1 : sceneLoaderEnabledTime / waitTimeToLoad);
        // Set anew each frame, so a tap that comes after the time is up takes effect on the next
        // pass.
        load->allowActivation = waited && autoLoadNextSceneOnComplete;
        co_await NextFrame();
    }
}

void SceneLoader::ShowProgress(float share) const {
    if (loadingValue_T) {
        // The cast drops the fraction: 99.9 shows as 99%.
        loadingValue_T->text = fmt::format("{}%", static_cast<int>(share * 100));
    } else {
        Log::Warning("loadingValue_T is null.");
    }
    if (loadingBar_I) {
        loadingBar_I->fillAmount = share;
    } else {
        Log::Warning("loadingBar_I is null.");
    }
}

void VideoSelector::OnCreate() {
    // Only mode 1 has a first-level video; level 0 of another mode gets the regular one.
    const bool firstLevel = DatabaseManager::GetCurrentMode() == 1 && DatabaseManager::GetCurrentLevel() == 0;
    (firstLevel ? FirstLevelVideo : RegularVideo)->SetActive(true);
    auto& loader = node.Require<SceneLoader>();
    loader.waitTimeToLoad = firstLevel ? kFirstLevelSeconds : kRegularSeconds;
    loader.SetEnabled(true);
}

void sceneloader2::loadScene() {
    constexpr std::array kScenes{"RockParkNG", "MyGamePlay", "MapDesertNG", "ParkingMode"};
    const int mode = DatabaseManager::GetCurrentMode();
    // A mode outside 0 to 3 loads nothing.
    if (mode >= 0 && mode < std::ssize(kScenes)) Scene::LoadInBackground(kScenes[mode]);
}
