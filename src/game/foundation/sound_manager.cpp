/*
 * Plays named cues through shared audio sources and sets their volume or mute. `Play` and `Say`
 * look a member pointer up on the lasting instance, and do nothing when there is none. Shared
 * effects depend on a stored flag, the tutorial's voice does not.
 */
#include "game/foundation/sound_manager.h"

#include <fmt/format.h>

#include "engine/scene/assets.h"
#include "engine/storage/prefs.h"
#include "game/foundation/database_manager.h"
#include "game/foundation/lasting.h"
#include "game/foundation/saved_keys.h"

namespace {

bool EffectsAreOn() {
    return Prefs::GetInt(FoundationKeys::kImFirstUserAfterGamePlay) == 1;
}

}  // namespace

std::string Cue::AssetName(std::string_view name) {
    return fmt::format("Sounds/Cues/{}", name);
}

Cue::operator ClipPtr() const {
    return Assets::Require<AudioClip>(AssetName(name));
}

// The cue turns into a `ClipPtr` as the argument is passed, so its clip is fetched even when
// `PlayOneShotClip` then stays silent.
void SoundManager::Play(Cue SoundManager::*cue) {
    if (instance) instance->PlayOneShotClip((*instance).*cue);
}

void SoundManager::Say(Cue SoundManager::*line) {
    if (instance) instance->PlayOneShotClipIN_TUT((*instance).*line);
}

void SoundManager::OnCreate() {
    BecomeLastingInstance(instance, *this);
}

void SoundManager::PlayOneShotClip(const ClipPtr& clip) const {
    if (EffectsAreOn()) soundsAudioSource->PlayOneShot(clip);
}

void SoundManager::PlayOneShotClipIN_TUT(const ClipPtr& clip) const {
    TutSound->Require<AudioSource>().PlayOneShot(clip);
}

void SoundManager::StopOneShotClip() const {
    soundsAudioSource->Stop();
}

// The flag is read only at this call; when it changes, the source keeps its old volume until this
// or another setter runs.
void SoundManager::ResetSounds() const {
    soundsAudioSource->volume = EffectsAreOn() ? DatabaseManager::GetSfxVolume() : 0;
}

void SoundManager::SetSoundFx(float volume) const {
    soundsAudioSource->volume = volume;
    WinAudioSource->Require<AudioSource>().volume = volume;
    FailAudioSource->Require<AudioSource>().volume = volume;
}

void AudioSourceVolumeHandler::OnStart() {
    myAudio = node.Require<AudioSource>();
}

// Polls the switches, so a change needs no call here. With nothing stored, the defaults of 1 and 0
// leave either kind audible.
void AudioSourceVolumeHandler::OnFrame() {
    // The two switches are stored in opposite senses: "Sound" is on at 0.
    myAudio->mute =
        isMusic ? Prefs::GetInt(FoundationKeys::kMusic, 1) != 1 : Prefs::GetInt(FoundationKeys::kSound, 0) != 0;
}
