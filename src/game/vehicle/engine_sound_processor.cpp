/*
 * Plays all of an engine's loops at once and shapes the sound only through their volume and pitch.
 * The engine writes `RPM`, `load` and the two flags, and each frame `Mix` reads each band's curves
 * at the present revs and shares the volume between its coasting and loaded loops. Loops without a
 * clip do not exist, so everything that uses one checks for null.
 */
#include "game/vehicle/engine_sound_processor.h"

#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/storage/prefs.h"
#include "game/foundation/saved_keys.h"
#include "game/vehicle/car_controller.h"

void EngineSoundProcessor::OnEnable() {
    if (Scene::Name() == "Menu") return node.SetActive(false);
    for (const Ref<AudioSource>& loop : node.GetAll<AudioSource>()) loop->Play();
}

void EngineSoundProcessor::OnDisable() {
    for (const Ref<AudioSource>& loop : node.GetAll<AudioSource>()) loop->Stop();
}

void EngineSoundProcessor::OnStart() {
    constexpr float kFullSetVolume = 0.5f;
    carController = node.GetInParents<CustomVP::CarController>();
    LoadSounds();
    // Has to follow `LoadSounds`, as it removes what that made. Below half effects volume only the
    // coasting loops remain.
    if (Prefs::GetFloat(FoundationKeys::kSfxVolume) < kFullSetVolume) DestroySounds();
}

void EngineSoundProcessor::LoadSounds() {
    for (Band* band : Bands()) {
        band->offSound = CreateAudioSource(band->offClip);
        band->onSound = CreateAudioSource(band->onClip);
    }
    gearShiftSound = Instantiate("Sounds/GearShift", &node).Require<AudioSource>();
}

AudioSource* EngineSoundProcessor::CreateAudioSource(const ClipPtr& clip) {
    if (!clip) return nullptr;
    auto& source = node.Add<AudioSource>();
    source.clip = clip;
    source.loop = true;
    source.spatialBlend = 1;
    source.minDistance = 5;
    source.maxDistance = 20;
    // Silent until the first `Mix` sets both from the curves.
    source.volume = source.pitch = 0;
    source.fadeOut = 0.5f;  // When the engine is switched off it dies away, as it would.
    source.Play();
    return &source;
}

void EngineSoundProcessor::DestroySounds() {
    for (const Band* band : Bands()) {
        if (band->onSound) band->onSound->DestroyNow();
    }
    if (gearShiftSound) gearShiftSound->DestroyNow();
}

void EngineSoundProcessor::GearShift() const {
    // A shift during the last one's sound does not restart it.
    if (gearShiftSound && !gearShiftSound->IsPlaying()) gearShiftSound->Play();
}

void EngineSoundProcessor::OnFrame() {
    // With no car controller the load is held at 0, whatever was written to it, so the coasting
    // loops play at their full share.
    if (!carController) {
        DestroySounds();
        load = 0;
    }
    // Without the loaded loops the coasting ones carry on, or the throttle would silence the engine.
    const float coasting = low.onSound ? 1 - load : 1;
    Mix(idle, 1, 0);
    Mix(low, coasting, load);
    Mix(med, coasting, load);
    // Gives way to the limiter: at full load with the limiter at 0.4, the loaded loop gets 0.6.
    // The limiter is mixed afterwards, so its volume here is the previous frame's.
    Mix(high, coasting, load * (1 - (limiter.onSound ? limiter.onSound->volume : 0)));
    Mix(limiter, 0, RevLimiterAllowed ? load : 0);
    Mix(turbo, 0, Turbo ? load : 0);
}

void EngineSoundProcessor::Mix(const Band& band, float offShare, float onShare) const {
    // 3000 of 6000 rpm reads the curves at 0.5.
    const float revs = std::abs(RPM / RPMLimit);
    const float volume = band.volCurve.Evaluate(revs);
    for (const auto& [source, share] : {std::pair(band.offSound, offShare), std::pair(band.onSound, onShare)}) {
        if (!source) continue;
        source->volume = volume * share;
        source->pitch = band.pitchCurve.Evaluate(revs);
    }
}
