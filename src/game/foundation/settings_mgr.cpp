/*
 * Carries two volumes between the saved settings, the sliders and the audio sources. The slider
 * methods change only a source, while `SaveVolumn` stores both values and applies them through
 * `LoadValue`. `OnEnable` has to come first, since it fetches the effects source that the others
 * use.
 */
#include "game/foundation/settings_mgr.h"

#include "engine/core/log.h"
#include "engine/ui/widgets.h"
#include "game/foundation/database_manager.h"
#include "game/foundation/sound_manager.h"

void SettingsMgr::OnEnable() {
    if (Instance && Instance != this) return node.Destroy();
    ButtonClick = SoundManager::instance->soundsAudioSource;
    Instance = this;
}

void SettingsMgr::start() const {
    DatabaseManager::StoreMissingVolumes();
    LoadValue();
    MusiceSlider->Set(DatabaseManager::GetMusicVolume(), ui::Notify::No);
    soundslider->Set(DatabaseManager::GetSfxVolume(), ui::Notify::No);
}

void SettingsMgr::LoadValue() const {
    const float effects = DatabaseManager::GetSfxVolume();
    Log::Info("{}", effects);
    // The listener scales the music too: effects at 0.5 and music at 0.8 make it heard at 0.4.
    ButtonClick->volume = AudioListener::volume = effects;
    if (Music) Music->volume = DatabaseManager::GetMusicVolume();
}

void SettingsMgr::SoundSlidervolumeChange() const {
    ButtonClick->volume = soundslider->Value();
}

void SettingsMgr::musiceSlidervolumeChange() const {
    if (Music) Music->volume = MusiceSlider->Value();
}

void SettingsMgr::SaveVolumn() const {
    DatabaseManager::SetSfxVolume(soundslider->Value());
    DatabaseManager::SetMusicVolume(MusiceSlider->Value());
    LoadValue();
}
