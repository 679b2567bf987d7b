#include "content/sounds/vehicle_sounds.h"
#include "engine/audio/synth.h"
#include "engine/math/random.h"
#include "engine/scene/template.h"
#include "engine/storage/yaml.h"
#include "game/vehicle/engine_controller.h"
#include "game/vehicle/engine_sound_processor.h"

namespace {

using synth::Sound;

constexpr float kTopRpm = EngineController::maxRpm;
constexpr float kLoopSeconds = 1.2f;

struct Voice {
    std::vector<float> firing;
    std::vector<Vec3> resonances;
    float rasp = 0;
    float clatter = 0;
    float wobble = 0;
    float brightness = 0;
};

Voice LoadVoice(const std::string& name) {
    const Yaml file = Yaml::Load("sounds/engines.yaml");
    const Yaml& yaml = file[name];
    Voice voice;
    yaml.Required("firing", voice.firing);
    yaml.Required("resonances", voice.resonances);
    yaml.Required("rasp", voice.rasp);
    yaml.Required("clatter", voice.clatter);
    yaml.Required("wobble", voice.wobble);
    yaml.Required("brightness", voice.brightness);
    return voice;
}

/// A whole number of engine cycles, with `pulse(seed)` at each firing.
Sound PulseTrain(const Voice& voice, float rpm, const std::function<Sound(int)>& pulse) {
    const float cycle = 120 / rpm;
    const int firings = RoundToInt(kLoopSeconds / cycle) * static_cast<int>(voice.firing.size());
    const float gap = cycle / float(voice.firing.size());
    Random random(RoundToInt(rpm));
    Sound train(gap * float(firings));
    for (int i = 0; i < firings; ++i) {
        const float late = random.Float(0, 0.3f * voice.wobble);
        const float strength = voice.firing[i % voice.firing.size()] * (1 - random.Float(0, voice.wobble));
        train.MixAround(pulse(i), gap * (float(i) + late), strength);
    }
    return train;
}

/// The engine held at one speed. Under load it is rougher and brighter.
Sound Running(const Voice& voice, float rpm, bool loaded) {
    const float rasp = voice.rasp * (loaded ? 1 : 0.5f);
    const Sound exhaust = PulseTrain(voice, rpm, [rasp](int seed) {
        return synth::Generate(0.016f, [](float t) { return std::exp(-t / 0.0012f); })
            .Mix(synth::Noise(0.016f, seed).Decay(0.004f), 0, 3 * rasp);
    });
    const Sound ticks = PulseTrain(voice, rpm, [](int seed) { return synth::Noise(0.014f, -seed).Decay(0.002f); });
    const float lift = Lerp(0.9f, 1.25f, rpm / kTopRpm);  // Hot, fast gas raises the pipes' pitch.
    Sound sound = exhaust.Periodic([&](const Sound& pulses) {
        Sound pipes;
        for (const Vec3& pipe : voice.resonances) pipes.Mix(pulses.BandPass(pipe.x * lift, pipe.y), 0, pipe.z);
        return pipes.Driven(loaded ? 2.2f : 1);
    });
    sound.MixAround(ticks.Periodic([](const Sound& s) { return s.BandPass(2300, 2); }), 0, 5 * voice.clatter);
    return sound.Periodic(
        [&](const Sound& s) { return s.LowPass(voice.brightness * (loaded ? 1 : 0.55f)).HighPass(35); });
}

/// The spark is cut some 13 times a second.
Sound Stuttering(const Voice& voice) {
    constexpr float kCuts = 16;
    return Running(voice, kTopRpm, true).Shaped([](float t) {
        return Lerp(0.3f, 1, SmoothRamp(-0.6f, 0, std::sin(2 * kPi * kCuts * t / kLoopSeconds)));
    });
}

Sound TurboWhistle() {
    return synth::Noise(kLoopSeconds).Periodic([](const Sound& air) {
        return air.BandPass(1700, 30).BandPass(1700, 4);
    });
}

/// Scaled to a mean level, so that the voices and their bands are equally loud however spiky they are.
AudioClip AtLevel(const Sound& sound, float rms) {
    constexpr float kHighestPeak = 0.8f;
    float power = 0;
    for (const float sample : sound.Clip(1).samples) power += sample * sample / float(sound.samples.size());
    return sound.Clip(std::min(rms / std::sqrt(power), kHighestPeak));
}

/// Heard in full at `rpm`, and fading out towards the bands below and above it. 0 means that there is none.
void Tune(EngineSoundProcessor::Band& band, float below, float rpm, float above) {
    constexpr float kHalfPower = 0.68f;
    const float own = rpm / kTopRpm;
    std::vector<Curve::Key> keys{{own, 1}};
    if (below > 0) keys.insert(keys.begin(), {{below / kTopRpm, 0}, {(below / kTopRpm + own) / 2, kHalfPower}});
    if (above > 0) keys.insert(keys.end(), {{(above / kTopRpm + own) / 2, kHalfPower}, {above / kTopRpm, 0}});
    band.volCurve = Curve::Linear(keys);
    band.pitchCurve = Curve::Linear({{0, 0}, {std::min(1.0f, 4 * own), std::min(1 / own, 4.0f)}});
}

void BuildVoice(Node& root, const std::string& name) {
    constexpr std::array<float, 4> kBandRpm{EngineController::minRpm, 1800, 3300, 5200};
    const auto clip = [&](const std::string& layer, float rms, const std::function<Sound(const Voice&)>& make) {
        return Assets::Cached<AudioClip>("Sounds/" + name + "/" + layer,
                                         [&] { return AtLevel(make(LoadVoice(name)), rms); });
    };
    auto& sound = root.Add<EngineSoundProcessor>();
    const std::array bands{&sound.idle, &sound.low, &sound.med, &sound.high};
    for (size_t i = 0; i < bands.size(); ++i) {
        const float rpm = kBandRpm[i];
        const float level = Lerp(0.085f, 0.125f, rpm / kTopRpm);
        Tune(*bands[i], i > 0 ? kBandRpm[i - 1] : 0, rpm, i + 1 < bands.size() ? kBandRpm[i + 1] : 0);
        bands[i]->offClip =
            clip("Off" + std::to_string(i), level, [rpm](const Voice& v) { return Running(v, rpm, false); });
        if (i == 0) continue;
        bands[i]->onClip =
            clip("On" + std::to_string(i), 1.6f * level, [rpm](const Voice& v) { return Running(v, rpm, true); });
    }
    Tune(sound.limiter, 0.96f * kTopRpm, kTopRpm, 0);
    sound.limiter.onClip = clip("Limiter", 0.17f, Stuttering);
    sound.turbo.onClip = Assets::Cached<AudioClip>("Sounds/Turbo", [] { return AtLevel(TurboWhistle(), 0.016f); });
}

}  // namespace

void RegisterEngineVoices() {
    for (const std::string name : {"DieselTruck", "GasTruckBigBlock", "GasTruck", "SideBySide", "Crawler", "ATV"})
        RegisterTemplate("Sounds/" + name, [name](Node& root) { BuildVoice(root, name); });
}
