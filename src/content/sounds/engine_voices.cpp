#include "content/sounds/vehicle_sounds.h"

#include <future>

#include "engine/audio/synth.h"
#include "engine/math/random.h"
#include "engine/scene/template.h"
#include "engine/storage/yaml.h"
#include "game/vehicle/engine_controller.h"
#include "game/vehicle/engine_sound_processor.h"

namespace {

using synth::Sound;

constexpr float kTopRpm = EngineController::maxRpm;
/// Long enough that, even pitched up, a loop takes more than four seconds to come round again.
constexpr float kLoopSeconds = 6;
/// Each band's own speed: about 1.75 times the last, so that none is pitched more than a third away from where it was
/// made while it is heard in full.
constexpr std::array<float, 4> kBandRpm{EngineController::minRpm, 1400, 2500, 4400};
/// Where two bands cross, each share of the speed on either side of their meeting point over which they fade.
constexpr float kCrossing = 0.1f;
/// Above this nothing is made: a pipe's roar and an intake's hiss are lower, even with the loop pitched up a third.
constexpr float kHighest = 3800;

struct Voice {
    std::vector<float> firing;
    std::vector<Vec3> resonances;
    float rasp = 0;
    float clatter = 0;
    float wobble = 0;
    float brightness = 0;
    float intake = 0;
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
    yaml.Required("intake", voice.intake);
    return voice;
}

/// Scaled so that its largest sample is 1.
Sound Normal(const Sound& sound) {
    Sound normal;
    normal.samples = sound.Clip(1).samples;
    return normal;
}

float RmsOf(const Sound& sound) {
    float power = 0;
    for (const float sample : sound.samples) power += sample * sample / float(sound.samples.size());
    return std::sqrt(power);
}

Sound Times(Sound sound, const Sound& gain) {
    for (size_t i = 0; i < sound.samples.size(); ++i) sound.samples[i] *= gain.samples[i % gain.samples.size()];
    return sound;
}

/// A whole number of engine cycles, with `pulse(seed)` at each firing. No two firings are quite alike, and the
/// strength drifts slowly as well, as mixture and load never hold still.
Sound PulseTrain(const Voice& voice, float rpm, int seed, const std::function<Sound(int)>& pulse) {
    const float cycle = 120 / rpm;
    const int cycles = RoundToInt(kLoopSeconds / cycle);
    const int firings = cycles * static_cast<int>(voice.firing.size());
    const float gap = cycle / float(voice.firing.size());
    Random random(RoundToInt(rpm) * 7 + seed);
    const float length = gap * float(firings);
    // A few slow swells, each a whole number of times round the loop so that it closes.
    const std::array<float, 3> swells{random.Float(0, 6), random.Float(0, 6), random.Float(0, 6)};
    const auto drift = [&](float t) {
        float sum = 0;
        for (size_t k = 0; k < swells.size(); ++k)
            sum += std::sin(2 * kPi * float(k + 2) * t / length + swells[k]) / float(k + 2);
        return 1 + voice.wobble * sum;
    };
    Sound train(length);
    for (int i = 0; i < firings; ++i) {
        const float at = gap * float(i);
        const float late = random.Float(-0.5f, 0.5f) * 0.15f * voice.wobble * gap;
        const float strength =
            voice.firing[i % voice.firing.size()] * drift(at) * (1 + random.Float(-1.5f, 1.5f) * voice.wobble);
        train.MixAround(pulse(i + seed * 100000), at + late + 0.5f * gap, strength);
    }
    return train;
}

/// A puff of gas through the valve: rises in half a millisecond and dies in a few.
Sound Puff(float seconds) {
    return synth::Generate(0.02f, [seconds](float t) { return (1 - std::exp(-t / 0.0008f)) * std::exp(-t / seconds); });
}

/// The engine held at one speed. Under load it is louder, rougher and brighter: the intake roars and the valves
/// clatter.
Sound Running(const Voice& given, float rpm, bool loaded) {
    Voice voice = given;
    if (!loaded) voice.wobble *= 1.8f;  // Off the throttle it burbles and pops.
    const float rasp = voice.rasp * (loaded ? 1 : 0.6f);
    const Sound exhaust = PulseTrain(voice, rpm, loaded ? 1 : 2, [rasp, loaded](int seed) {
        return Puff(loaded ? 0.0016f : 0.0026f)
            .Mix(synth::Noise(0.02f, seed).Decay(0.004f).LowPass(kHighest), 0, 2 * rasp);
    });
    const float lift = Lerp(0.9f, 1.25f, rpm / kTopRpm);  // Hot, fast gas raises the pipes' pitch.
    Sound sound = exhaust.Periodic([&](const Sound& pulses) {
        Sound pipes;
        // The lowest pipe would swamp the rest: the ear hears an engine by its middle.
        for (const Vec3& pipe : voice.resonances)
            pipes.Mix(pulses.BandPass(pipe.x * lift, pipe.y), 0, pipe.z * pipe.x / 200);
        return pipes.Driven(loaded ? 2.4f : 1.2f);
    });
    sound = Normal(sound);
    // Valves and gears: ticks with each firing, on a faint whir that never stops.
    const Sound ticks = PulseTrain(voice, rpm, 3, [](int seed) { return synth::Noise(0.012f, -seed).Decay(0.0015f); });
    const float clatter = voice.clatter * (loaded ? 1 : 0.6f);
    sound.MixAround(ticks.Periodic([](const Sound& s) { return s.BandPass(2600, 2.5f).LowPass(kHighest); }), 0,
                    3 * clatter);
    sound.MixAround(synth::Noise(kLoopSeconds + 1, RoundToInt(rpm)).Periodic([&](const Sound& s) {
        return s.BandPass(Lerp(900, 2200, rpm / kTopRpm), 1.5f);
    }),
                    0, 0.02f + 0.05f * clatter);
    if (loaded) {
        // Air rushing in, in gulps with each firing.
        const Sound gulps = PulseTrain(voice, rpm, 4, [gap = 120 / rpm / float(voice.firing.size())](int) {
            return synth::Generate(gap, [gap](float t) { return std::pow(std::sin(kPi * t / gap), 2.0f); });
        });
        const Sound air =
            synth::Noise(float(gulps.samples.size()) / AudioClip::kRate, RoundToInt(rpm) + 5)
                .Periodic([&](const Sound& s) {
                    return s.BandPass(std::min(voice.brightness * Lerp(0.6f, 1, rpm / kTopRpm), kHighest), 0.9f);
                });
        sound.MixAround(Times(air, Normal(gulps)), 0, voice.intake);
    }
    const float brightness = voice.brightness * (loaded ? 1.6f : 0.55f) * Lerp(0.8f, 1.3f, rpm / kTopRpm);
    sound = sound.Periodic([&](const Sound& s) {
        return s.LowPass(std::min(brightness, kHighest))
            .LowPass(kHighest)
            .LowPass(kHighest)
            .LowPass(kHighest)
            .LowPass(kHighest)
            .HighPass(35);
    });
    // A faint hiss of moving metal and air, which never lets the engine fall quite silent between firings.
    constexpr float kHiss = 0.03f;
    const Sound hiss = synth::Noise(kLoopSeconds + 1, RoundToInt(rpm) + 9).Periodic([](const Sound& s) {
        return s.HighPass(2500).LowPass(9000);
    });
    return sound.MixAround(hiss, 0, kHiss * RmsOf(sound) / RmsOf(hiss));
}

/// The spark is cut some 11 times a second, and the revs bounce with it.
Sound Stuttering(const Voice& voice) {
    constexpr float kCuts = 66;  // Round the loop.
    return Running(voice, kTopRpm, true).Shaped([](float t) {
        return Lerp(0.35f, 1, SmoothRamp(-0.6f, 0.2f, std::sin(2 * kPi * kCuts * t / kLoopSeconds)));
    });
}

Sound TurboWhistle() {
    return synth::Noise(kLoopSeconds).Periodic([](const Sound& air) {
        return air.BandPass(1700, 30).BandPass(1700, 4);
    });
}

/// Scaled to a mean level, so that the voices and their bands are equally loud however spiky they are.
AudioClip AtLevel(const Sound& sound, float rms) {
    constexpr float kHighestPeak = 0.9f;
    float power = 0;
    for (const float sample : sound.Clip(1).samples) power += sample * sample / float(sound.samples.size());
    return sound.Clip(std::min(rms / std::sqrt(power), kHighestPeak));
}

/// Heard in full between the points where it meets the bands below and above it, and fading over `kCrossing` on either
/// side of each, at half power where they meet. 0 means that there is none. Pitched as the revs are.
void Tune(EngineSoundProcessor::Band& band, float below, float rpm, float above) {
    constexpr float kHalfPower = 0.707f;
    const auto at = [](float revs) { return revs / kTopRpm; };
    std::vector<Curve::Key> keys;
    // Where this band meets the one at `neighbour` rpm, going from level `from` to level `to`.
    const auto cross = [&](float neighbour, float from, float to) {
        const float meet = std::sqrt(neighbour * rpm);
        keys.insert(keys.end(),
                    {{at(meet * (1 - kCrossing)), from}, {at(meet), kHalfPower}, {at(meet * (1 + kCrossing)), to}});
    };
    if (below > 0)
        cross(below, 0, 1);
    else
        keys.push_back({0, 1});
    if (above > 0)
        cross(above, 1, 0);
    else
        keys.push_back({1, 1});
    band.volCurve = Curve::Linear(keys);
    band.pitchCurve = Curve::Linear({{0, 0}, {1, kTopRpm / rpm}});
}

/// A clip to be made, unless it is at hand.
struct ClipOrder {
    std::string asset;
    float rms;
    std::function<Sound()> make;
};

/// Each clip takes a good part of a second to make, and none depends on another, so two are made side by side: the
/// samples are the same as when made one after another. A clip in the making holds some 17 MB in its steps, so more
/// at once would raise the game's peak of memory.
std::vector<ClipPtr> MakeClips(const std::vector<ClipOrder>& orders) {
    constexpr size_t kAtOnce = 2;
    std::vector<bool> wanted;
    for (const ClipOrder& order : orders) wanted.push_back(!Assets::Load<AudioClip>(order.asset));
    std::vector<std::optional<AudioClip>> made(orders.size());
    const auto makeEvery = [&](size_t first) {
        for (size_t i = first; i < orders.size(); i += kAtOnce) {
            if (wanted[i]) made[i] = AtLevel(orders[i].make(), orders[i].rms);
        }
    };
    std::vector<std::future<void>> helpers;
    for (size_t first = 1; first < kAtOnce; ++first)
        helpers.push_back(std::async(std::launch::async, makeEvery, first));
    makeEvery(0);
    for (std::future<void>& helper : helpers) helper.get();
    std::vector<ClipPtr> clips;
    for (size_t i = 0; i < orders.size(); ++i)
        clips.push_back(Assets::Cached<AudioClip>(orders[i].asset, [&] { return *std::move(made[i]); }));
    return clips;
}

void BuildVoice(Node& root, const std::string& name) {
    // Coasting is quiet; under load a band is some ten decibels louder.
    constexpr float kLoaded = 3.5f;
    const Voice voice = LoadVoice(name);
    std::vector<ClipOrder> orders;
    const auto order = [&](const std::string& layer, float rms, std::function<Sound()> make) {
        orders.push_back({"Sounds/" + name + "/" + layer, rms, std::move(make)});
        return orders.size() - 1;
    };
    auto& sound = root.Add<EngineSoundProcessor>();
    const std::array bands{&sound.idle, &sound.low, &sound.med, &sound.high};
    std::array<size_t, bands.size()> off{};
    std::array<std::optional<size_t>, bands.size()> on{};
    for (size_t i = 0; i < bands.size(); ++i) {
        const float rpm = kBandRpm[i];
        const float level = Lerp(0.035f, 0.075f, rpm / kTopRpm);
        Tune(*bands[i], i > 0 ? kBandRpm[i - 1] : 0, rpm, i + 1 < bands.size() ? kBandRpm[i + 1] : 0);
        off[i] = order("Off" + std::to_string(i), level, [&voice, rpm] { return Running(voice, rpm, false); });
        if (i > 0)
            on[i] =
                order("On" + std::to_string(i), kLoaded * level, [&voice, rpm] { return Running(voice, rpm, true); });
    }
    const size_t limiter = order("Limiter", 0.2f, [&voice] { return Stuttering(voice); });
    orders.push_back({"Sounds/Turbo", 0.016f, TurboWhistle});

    const std::vector<ClipPtr> clips = MakeClips(orders);
    for (size_t i = 0; i < bands.size(); ++i) {
        bands[i]->offClip = clips[off[i]];
        if (on[i]) bands[i]->onClip = clips[*on[i]];
    }
    sound.limiter.volCurve = Curve::Linear({{0.9f, 0}, {1, 1}});
    sound.limiter.pitchCurve = Curve::Linear({{0, 0}, {1, 1}});
    sound.limiter.onClip = clips[limiter];
    sound.turbo.onClip = clips.back();
}

}  // namespace

void RegisterEngineVoices() {
    for (const std::string name : {"DieselTruck", "GasTruckBigBlock", "GasTruck", "SideBySide", "Crawler", "ATV"})
        RegisterTemplate("Sounds/" + name, [name](Node& root) { BuildVoice(root, name); });
}
