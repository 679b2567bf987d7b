/*
 * Builds the current career level and runs small effects on timers and triggers. `OnCreate` makes
 * the level and passes its `LevelInfo` to the game manager, if there is one.
 * `InstantiateEnvironments` later finds that component in the scene, so it does nothing until a
 * level exists. The other components keep their own clocks or routines and share no state.
 */
#include "game/career/level/scripting.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/ui/ui.h"
#include "game/career/level/catalogue.h"
#include "game/career/level/game_manager.h"
#include "game/career/level/level_info.h"
#include "game/career/progress.h"

void CustomEnvEnabler::OnCreate() {
    const Node& level = Instantiate(Career::LevelTemplatePath(Career::Mode(), Career::Level()));
    if (M_GameManager::instance) M_GameManager::instance->levelinfo = level.Require<LevelInfo>();
}

void CustomEnvEnabler::InstantiateEnvironments() const {
    const auto* level = Scene::FindFirst<LevelInfo>();
    if (!level) return;
    // The jungle is the fallback: a name other than `kDesertAndSnow` leads to it. `typeOfEnv` then
    // has no effect, since it only decides between the snow and desert clips.
    const bool jungle = level->nameOfEnvToLoad != LevelInfo::kDesertAndSnow;
    const std::string& dryClip = level->typeOfEnv == "Snow" ? SnowEnvAudioClip : DesertEnvAudioClip;
    GamePlayAudioSource->clip = Assets::Load<AudioClip>(jungle ? MuddyEnvAudioClip : dryClip);
    Instantiate(jungle ? "Assets/MuddyJungle" : "Assets/Desert and Snow", level->LevelStartPoint->WorldPose());
    if (M_GameManager::instance) M_GameManager::instance->playInLowGear = !jungle;
}

void CustomEvents::SetTimeScaleValue(float scale) {
    Time::SetScale(scale);
}

void CustomEvents::OnStart() {
    FirstFrameEvent();
    Start(PerformEventAfterTime(DelayEventTime));
}

Routine CustomEvents::PerformEventAfterTime(float seconds) {
    co_await Seconds(seconds);
    EventAfterTime();
}

void CustomEvents::RaiseFor(const Collider& other, const Event<>& event) const {
    if (other.node.tag == TriggerTag) event();
}

void PauseAnimation::OnStart() {
    constexpr float kButtonDelay = 4;
    // Emptying the label and passing its text on is one step. The routine takes the string by
    // value, so it keeps the full text while the label refills.
    Start(AnimateText(std::exchange(textComponent->text, {})));
    After(kButtonDelay, [this] {
        if (OkButton) OkButton->SetActive(true);
    });
}

Routine PauseAnimation::AnimateText(std::string fullText) {
    for (const char letter : fullText) {
        textComponent->text += letter;
        co_await RealSeconds(typingSpeed);
        if (shouldPlayAudio) audioSource->PlayOneShot(audioSource->clip);
    }
    co_await RealSeconds(1);
    OnTextEndEvent();
}

void EnableInTime::OnEnable() {
    for (const Ref<Node>& item : ItemsToEnable) item->SetActive(false);
    lastEnabledTime = Time::Now();
}

void EnableInTime::OnFrame() {
    // The bounds test comes first and guards the index below. With an interval of 3, the first
    // item appears just after 3 seconds and the next some 3 seconds later.
    if (itemID >= ItemsToEnable.size() || Time::Now() - lastEnabledTime <= EnableInterval) return;
    ItemsToEnable[itemID++]->SetActive(true);
    lastEnabledTime = Time::Now();
}
