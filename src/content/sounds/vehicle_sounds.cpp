#include "content/sounds/vehicle_sounds.h"

#include "engine/audio/synth.h"
#include "engine/math/random.h"
#include "engine/scene/template.h"

namespace {

using synth::Sound;
using synth::Sweep;

constexpr float kLoopSeconds = 4;
constexpr float kHighest = 4500;  // Hertz; a knock or a grain above this would be heard as a click.

Sound Thud(float fromHertz, float toHertz, float seconds) {
    return Sweep(fromHertz, toHertz, seconds).Decay(seconds / 4);
}

/// Struck metal, ringing at pitches that are no chord.
Sound Clank(float hertz, float seconds) {
    const Sound blow = synth::Noise(seconds).Decay(seconds / 6).LowPass(kHighest).Faded(0.003f, 0.01f);
    return blow.BandPass(hertz, 14).Mix(blow.BandPass(hertz * 1.72f, 18)).Mix(blow.BandPass(hertz * 2.9f, 18), 0, 0.6f);
}

Sound Hiss(float hertz, float q, int seed) {
    return synth::Noise(kLoopSeconds, seed).Periodic([=](const Sound& noise) {
        return noise.BandPass(hertz, q).LowPass(2 * hertz);
    });
}

/// A level that wanders between `1 - depth` and 1 about `often` times a second, and comes round with the loop.
std::function<float(float)> Swells(int seed, float often, float depth) {
    Random random(seed);
    std::vector<Vec3> waves;  // cycles round the loop, phase, share
    const int most = std::max(2, RoundToInt(often * kLoopSeconds));
    for (int cycles = 1; cycles <= most; ++cycles)
        waves.push_back({float(cycles), random.Float(0, 2 * kPi), random.Value()});
    const auto sum = [waves](float t) {
        float total = 0;
        for (const Vec3& wave : waves) total += wave.z * std::sin(2 * kPi * wave.x * t / kLoopSeconds + wave.y);
        return total;
    };
    // Spread over the whole of `depth`, however the waves happen to add up.
    float lowest = kInfinity;
    float highest = -kInfinity;
    for (float t = 0; t < kLoopSeconds; t += 0.01f) {
        lowest = std::min(lowest, sum(t));
        highest = std::max(highest, sum(t));
    }
    return [sum, lowest, highest, depth](float t) {
        return 1 - depth * (highest - sum(t)) / std::max(highest - lowest, 1e-6f);
    };
}

/// Strews `grain(0..1)` over a loop.
Sound Strewn(Sound bed, int count, float gain, int seed, const std::function<Sound(float)>& grain) {
    Random random(count * 31 + seed);
    for (int i = 0; i < count; ++i) {
        const Sound one = grain(random.Value());
        const float start = random.Float(0, kLoopSeconds);
        bed.MixAround(one, start, gain * random.Float(0.2f, 1));
    }
    return bed;
}

/// Rubber scrubbing over the ground: a rough band of noise that chatters as the tread sticks and slips, and a squeal
/// that never settles on one note.
Sound Skid(int seed) {
    const Sound chatter = synth::Noise(kLoopSeconds, seed + 40).Periodic([](const Sound& s) { return s.LowPass(35); });
    Sound shake = synth::Generate(kLoopSeconds, [](float) { return 1.0f; });
    float largest = 1e-6f;
    for (const float sample : chatter.samples) largest = std::max(largest, std::abs(sample));
    for (size_t i = 0; i < shake.samples.size(); ++i) shake.samples[i] = 0.55f + 0.45f * chatter.samples[i] / largest;
    Sound scrub = Hiss(1300, 0.9f, seed).Mix(Hiss(650, 1.2f, seed + 10), 0, 0.6f);
    Sound squeal = Hiss(980, 9, seed + 20).Mix(Hiss(1460, 11, seed + 30), 0, 0.5f);
    for (size_t i = 0; i < scrub.samples.size(); ++i) {
        scrub.samples[i] *= shake.samples[i];
        squeal.samples[i] *= shake.samples[(i + shake.samples.size() / 3) % shake.samples.size()];
    }
    return scrub.Mix(squeal, 0, 0.5f).Shaped(Swells(seed, 1.5f, 0.4f)).Periodic([](const Sound& s) {
        return s.LowPass(kHighest);
    });
}

Sound Gravel(int seed) {
    return Strewn(Hiss(110, 0.8f, seed).Mix(Hiss(900, 0.7f, seed + 1), 0, 0.15f), 300, 0.25f, seed,
                  [](float size) {
                      return synth::Noise(0.03f).Decay(0.005f).BandPass(Lerp(700, 3000, size), 3).LowPass(kHighest);
                  })
        .Shaped(Swells(seed, 2, 0.35f));
}

/// Tyres churning wet clay: sucking pops and slaps over a thick slurry, well above the engine's growl.
Sound Mud(int seed) {
    const Sound slurry = Hiss(420, 0.8f, seed).Mix(Hiss(1100, 1.2f, seed + 1), 0, 0.5f);
    return Strewn(slurry.Shaped(Swells(seed, 3, 0.6f)), 110, 0.9f, seed,
                  [](float size) {
                      const float hertz = Lerp(380, 1500, size);
                      return synth::Noise(0.14f, RoundToInt(hertz))
                          .BandPass(hertz, 3)
                          .Faded(0.02f, 0.09f)
                          .Mix(Sweep(hertz / 2, hertz / 4, 0.09f).Decay(0.03f), 0.02f, 0.4f);
                  })
        .Driven(2)  // Thick, not spiky: heard over the engine without a louder peak.
        .Periodic([](const Sound& s) { return s.LowPass(kHighest); });
}

/// Water thrown off the tyres: a rushing that surges with each wave, with drops and gulps in it.
Sound Splash(int seed) {
    const Sound rush = Hiss(1500, 0.6f, seed).Mix(Hiss(350, 1, seed + 1)).Shaped(Swells(seed, 3, 0.7f));
    return Strewn(
               rush, 160, 0.22f, seed,
               [](float size) {
                   return Sweep(Lerp(450, 1500, size), Lerp(750, 2400, size), 0.05f).Decay(0.014f).Faded(0.004f, 0.01f);
               })
        .Periodic([](const Sound& s) { return s.LowPass(6000); });
}

enum class Plays { Once, Always };

void Register(const std::string& path, Plays plays, float peak, const std::function<Sound(int)>& make) {
    RegisterTemplate(path, [=](Node& root) {
        auto& source = root.Add<AudioSource>();
        source.loop = source.playOnAwake = plays == Plays::Always;
        // A bed under the whole vehicle is heard wide, from both sides at once; a knock from one place.
        source.clip = Assets::Cached<AudioClip>(
            path, [&] { return source.loop ? synth::Stereo(make(1), make(2), peak) : make(1).Clip(peak); });
        source.volume = source.loop ? 0 : 1;
        source.spatialBlend = 1;
        source.minDistance = 6;
        source.maxDistance = 40;
    });
}

}  // namespace

void RegisterVehicleSounds() {
    using enum Plays;
    Register("Sounds/GearShift", Once, 0.25f, [](int) {
        return Clank(900, 0.08f)
            .Mix(Thud(150, 80, 0.14f), 0.04f, 0.25f)
            .LowPass(2000)
            .LowPass(2000)
            .LowPass(2000)
            .Faded(0.006f, 0.02f);
    });
    Register("Sounds/Hit", Once, 0.9f, [](int) {
        // Driven hard, so that at the same peak a crash is heard well over the engine.
        return Thud(120, 45, 0.45f)
            .Mix(Clank(330, 0.6f), 0, 7)
            .Mix(Clank(740, 0.25f), 0.07f, 2)
            .Driven(3)
            .LowPass(kHighest)
            .LowPass(kHighest)
            .Faded(0.004f, 0.05f);
    });
    Register("Sounds/WheelBump", Once, 0.45f,
             [](int) { return Thud(95, 50, 0.25f).Mix(Clank(480, 0.16f), 0.01f, 1.5f).LowPass(2500).LowPass(2500); });
    Register("Sounds/Skid", Always, 0.35f, Skid);
    Register("Sounds/Offroad", Always, 0.9f, Gravel);
    Register("Sounds/MudSound", Always, 0.8f, Mud);
    Register("Sounds/WaterSplash", Always, 0.8f, Splash);
}
