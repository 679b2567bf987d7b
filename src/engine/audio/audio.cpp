/*
 * Keeps the playback state of each source: one main clip and a list of one-shots, whose positions
 * move on in `Advance` whether or not a mixer voice carries them. `LoudnessAt` rates the source
 * for an ear position, and the mixer ranks sounds by it.
 */
#include "engine/audio/audio.h"

#include "engine/scene/scene_state.h"

namespace {

constexpr size_t kMostOneShots = 16;

AudioSource::Playback Begin(const ClipPtr& clip, float gain) {
    static uint64_t begun = 0;
    // Ids start at 1, since a mixer voice without a sound holds 0; a replay gets a new id and so a
    // new voice.
    return {clip, gain, 0, ++begun};
}

}  // namespace

AudioListener& AudioListener::Current() {
    return SceneState<AudioListener>();
}

void AudioSource::OnEnable() {
    Listed::OnEnable();
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Listed::OnDisable();
    Stop();
}

void AudioSource::Play() {
    if (!Live() || !clip || clip->samples.empty()) return;
    main_ = Begin(clip, 1);
}

void AudioSource::PlayOneShot(const ClipPtr& sound, float gain) {
    if (!Live() || !sound || sound->samples.empty()) return;
    const auto twin = [&](const Playback& shot) { return shot.clip == sound && shot.position == 0; };
    if (std::ranges::any_of(oneShots_, twin)) return;
    if (oneShots_.size() == kMostOneShots) oneShots_.erase(oneShots_.begin());
    oneShots_.push_back(Begin(sound, gain));
}

void AudioSource::Stop() {
    main_.reset();
    oneShots_.clear();
}

void AudioSource::Advance(float seconds) {
    const float played = pitch > 0 ? seconds * pitch : 0;
    // The test itself moves the position, so it must run just once per playback and step.
    const auto ends = [played](Playback& playback) { return (playback.position += played) >= playback.clip->Length(); };
    if (main_ && main_->clip != clip) main_.reset();
    if (main_ && ends(*main_)) {
        // Keeps the overshoot: a 2 s loop reaching 2.1 s goes on from 0.1 s.
        main_->position = std::fmod(main_->position, main_->clip->Length());
        if (!loop) main_.reset();
    }
    std::erase_if(oneShots_, ends);
}

float AudioSource::LoudnessAt(Vec3 ear) const {
    constexpr float kFadeShare = 0.25f;
    if (mute || !(pitch > 0) || !(volume > 0)) return 0;
    if (spatialBlend <= 0) return Clamp01(volume);
    const float distance = std::max(Distance(node.Position(), ear), minDistance);
    const float left = 1 - InverseLerp(minDistance, maxDistance, distance);
    // With distances 1 and 500, an ear at 2 gets 0.5; the extra fade acts in the last quarter of
    // the range.
    const float falloff =
        rolloff == Rolloff::Linear ? left : Clamp01(left / kFadeShare) * minDistance / std::max(distance, 1e-3f);
    return Clamp01(volume) * Lerp(1, falloff, spatialBlend);
}
