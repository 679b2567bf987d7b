#include "content/sounds/vehicle_sounds.h"

#include "engine/audio/synth.h"
#include "engine/math/random.h"
#include "engine/scene/template.h"

namespace {

using synth::Sound;
using synth::Sweep;

constexpr float kLoopSeconds = 2;

Sound Thud(float fromHertz, float toHertz, float seconds) {
    return Sweep(fromHertz, toHertz, seconds).Decay(seconds / 4);
}

/// Struck metal, ringing at pitches that are no chord.
Sound Clank(float hertz, float seconds) {
    const Sound blow = synth::Noise(seconds).Decay(seconds / 6);
    return blow.BandPass(hertz, 14).Mix(blow.BandPass(hertz * 1.72f, 18)).Mix(blow.BandPass(hertz * 2.9f, 18), 0, 0.6f);
}

Sound Hiss(float hertz, float q) {
    return synth::Noise(kLoopSeconds).Periodic([=](const Sound& noise) {
        return noise.BandPass(hertz, q).LowPass(2 * hertz);
    });
}

/// Strews `grain(0..1)` over a loop.
Sound Strewn(Sound bed, int count, float gain, const std::function<Sound(float)>& grain) {
    Random random(count);
    for (int i = 0; i < count; ++i) {
        const Sound one = grain(random.Value());
        const float start = random.Float(0, kLoopSeconds);
        bed.MixAround(one, start, gain * random.Float(0.2f, 1));
    }
    return bed;
}

Sound Skid() {
    return Hiss(820, 28).Mix(Hiss(1230, 30), 0, 0.7f).Mix(Hiss(1700, 24), 0, 0.3f).Mix(Hiss(600, 1), 0, 0.12f);
}

Sound Gravel() {
    return Strewn(Hiss(110, 0.8f).Mix(Hiss(900, 0.7f), 0, 0.15f), 260, 0.25f,
                  [](float size) { return synth::Noise(0.03f).Decay(0.005f).BandPass(Lerp(700, 3000, size), 3); });
}

Sound Mud() {
    return Strewn(Hiss(260, 1), 46, 0.6f, [](float size) {
        const float hertz = Lerp(350, 1100, size);
        return synth::Noise(0.14f, RoundToInt(hertz))
            .BandPass(hertz, 4)
            .Faded(0.03f, 0.1f)
            .Mix(Sweep(hertz / 4, hertz / 2, 0.08f).Decay(0.025f), 0.03f, 0.25f);
    });
}

Sound Splash() {
    return Strewn(Hiss(1500, 0.6f).Mix(Hiss(350, 1)), 120, 0.22f,
                  [](float size) { return Sweep(Lerp(450, 1500, size), Lerp(750, 2400, size), 0.05f).Decay(0.014f); });
}

enum class Plays { Once, Always };

void Register(const std::string& path, Plays plays, float peak, const std::function<Sound()>& make) {
    RegisterTemplate(path, [=](Node& root) {
        auto& source = root.Add<AudioSource>();
        source.clip = Assets::Cached<AudioClip>(path, [&] { return make().Clip(peak); });
        source.loop = source.playOnAwake = plays == Plays::Always;
        source.volume = source.loop ? 0 : 1;
        source.spatialBlend = 1;
        source.minDistance = 6;
        source.maxDistance = 40;
    });
}

}  // namespace

void RegisterVehicleSounds() {
    using enum Plays;
    Register("Sounds/GearShift", Once, 0.25f, [] { return Clank(900, 0.08f).Mix(Thud(150, 80, 0.14f), 0.04f, 0.25f); });
    Register("Sounds/Hit", Once, 0.7f,
             [] { return Thud(120, 45, 0.45f).Mix(Clank(330, 0.6f), 0, 7).Mix(Clank(740, 0.25f), 0.07f, 2); });
    Register("Sounds/WheelBump", Once, 0.45f, [] { return Thud(95, 50, 0.25f).Mix(Clank(480, 0.16f), 0.01f, 1.5f); });
    Register("Sounds/Skid", Always, 0.3f, Skid);
    Register("Sounds/Offroad", Always, 0.9f, Gravel);
    Register("Sounds/MudSound", Always, 0.35f, Mud);
    Register("Sounds/WaterSplash", Always, 0.7f, Splash);
}
