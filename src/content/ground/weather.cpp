/*
 * Gives the scene changing weather: a WeatherController with rain, snow and sounds, and the
 * resources it runs on. The thunder and rain are synthesised from seeded noise rather than read
 * from recordings, so the same seeds give the same sounds. LoadResources combines the numbers in
 * weather.yaml with the thunder clips, and RegisterWeather offers the result as an asset.
 * AddWeather reads the current lighting as it runs, so the scene's fair light must be set before
 * it is called.
 */
#include "content/ground/ground.h"
#include "engine/audio/synth.h"
#include "engine/math/noise.h"
#include "engine/math/random.h"
#include "engine/render/lighting.h"
#include "engine/render/particles.h"
#include "engine/scene/assets.h"
#include "engine/storage/yaml.h"
#include "game/ground/weather_controller.h"

namespace {

constexpr int kThunderClaps = 2;
constexpr Color kStormHaze = Color::Hex(0x8b959e);
constexpr float kStormSunShare = 0.25f;

AudioClip Thunder(int seed) {
    // Swells the rumble unevenly around its normal loudness. The seed goes in here as well as into
    // the noise, so the claps differ in rhythm too.
    const auto rolling = [seed](float t) { return 1 + Noise(Vec2(t * 5, 0.5f), seed); };
    // A four-second low rumble, with a short, brighter crack mixed in at its start that dies away
    // much sooner.
    return synth::Noise(4, seed)
        .LowPass(140)
        .Shaped(rolling)
        .Decay(1.3f)
        .Mix(synth::Noise(1, seed).LowPass(1100).Decay(0.2f), 0, 0.3f)
        .Faded(0.03f, 1)
        .Clip();
}

/// Rain on leaves and on the roof for one ear: a hiss that comes and goes with the wind, and heavy drops in it.
synth::Sound RainSide(int seed) {
    constexpr float kLoop = 8;
    constexpr int kDrops = 500;
    // Swings between 0.3 and 1, as 0.65 is moved by at most 0.2 + 0.15. The two waves make one and
    // three whole turns in kLoop, so the loudness meets itself where the loop joins. The phase
    // depends on the seed, which keeps the ears from swelling together.
    const auto gusts = [seed](float t) {
        const float phase = float(seed) * 1.7f;
        return 0.65f + 0.2f * std::sin(2 * kPi * t / kLoop + phase) +
               0.15f * std::sin(2 * kPi * 3 * t / kLoop + 2 * phase);
    };
    // The noise is made 0.3 s longer than the loop, and Looped takes the same 0.3 s to blend the
    // ends. Change one and the other must follow. Seeds 1 and 2 use 3 and 4 for the low layer, so
    // the ears share no noise.
    synth::Sound rain = synth::Noise(kLoop + 0.3f, seed)
                            .BandPass(3200, 0.5f)
                            .Mix(synth::Noise(kLoop + 0.3f, seed + 2).LowPass(500), 0, 0.8f)
                            .Looped(0.3f)
                            .Shaped(gusts);
    Random random(seed + 10);
    for (int i = 0; i < kDrops; ++i) {
        const float hertz = random.Float(1200, 3800);
        // A drop may start at 7.99 s and last 0.03 s, past the end of the loop, hence MixAround
        // and not Mix. 500 drops in 8 s make about 62 a second for each ear.
        rain.MixAround(synth::Sweep(hertz, hertz * 0.7f, 0.03f).Decay(0.008f).Faded(0.003f, 0.01f),
                       random.Float(0, kLoop), random.Float(0.05f, 0.3f));
    }
    return rain;
}

AudioClip RainNoise() {
    return synth::Stereo(RainSide(1), RainSide(2), 0.3f);
}

WeatherConrollerResources LoadResources() {
    const Yaml yaml = Yaml::Load("weather.yaml");
    WeatherConrollerResources res;
    yaml.Required("lightningLightCurves", res.lightningLightCurves);
    yaml.Required("lightningInterval", res.lightningInterval);
    yaml.Required("lightningChance", res.lightningChance);
    yaml.Required("overcastShadowStrength", res.overcastShadowStrength);
    yaml.Required("rainMaxEmission", res.rainMaxEmission);
    yaml.Required("snowMaxEmission", res.snowMaxEmission);
    yaml.Required("weatherChangeRate", res.weatherChangeRate);
    yaml.Required("rainCheckInterval", res.rainCheckInterval);
    yaml.Required("rainChance", res.rainChance);
    for (int seed = 1; seed <= kThunderClaps; ++seed)
        res.lightningClips.push_back(std::make_shared<AudioClip>(Thunder(seed)));
    return res;
}

/// Falls from a wide box, which the weather keeps ahead of the camera.
ParticleSystem& AddFall(Node& parent, const std::string& name, float speed, float size, Color color) {
    // How far a particle falls in its life at the middle speed. Rain at 17 lives 13 / 17 = 0.76 s
    // and snow at 3 lives 4.3 s, so both cover the same height; the spread in speed varies it from
    // about 11 to 15.
    constexpr float kDrop = 13;
    auto& fall = parent.AddChild(name, {}, LookRotation({0.15f, -1, 0})).Add<ParticleSystem>();
    fall.material = ParticleMaterial(ParticleLook::Dot);
    fall.box = {30, 30, 12};
    fall.spread = 3;
    fall.speed = {speed * 0.85f, speed * 1.15f};
    fall.lifetime = {kDrop / speed};
    fall.size = {size * 0.7f, size * 1.3f};
    fall.color = color;
    fall.fadeOut = 0.1f;
    // With these lifetimes the cap allows a steady 2600 raindrops or 460 flakes a second. Keep it
    // in mind when raising the emission limits in weather.yaml.
    fall.maxParticles = 2000;
    return fall;
}

}  // namespace

WeatherController& AddWeather(std::optional<float> snowLine) {
    const Assembly assembly;
    Node& root = Node::Create("Weather");
    auto& weather = root.Add<WeatherController>();
    const Lighting& fair = Lighting::Current();
    weather.sunnyWeatherFogColor = fair.horizon;
    weather.overcastWeatherFogColor = kStormHaze;
    weather.sunnyLightIntensity = fair.sunIntensity;
    // A quarter of the fair sun: an intensity of 2 drops to 0.5 under full cloud.
    weather.overcastLightIntensity = fair.sunIntensity * kStormSunShare;
    weather.sunnyLutAmount = 0.3f;
    weather.overcastBrightness = 0.95f;

    weather.rain = AddFall(root, "Rain", 17, 0.025f, Color::Hex(0xdce6f0, 0.55f));
    weather.rain->facing = ParticleSystem::Facing::Velocity;
    weather.snow = AddFall(root, "Snow", 3, 0.09f, kWhite);
    weather.snow->flutter = 0.5f;
    // Tests whether a height was given, not whether it is zero, so a snow line at 0 still counts.
    if (snowLine) weather.snowLine = root.AddChild("SnowLine", kUp * *snowLine);

    // Two sources, so that thunder has its own clip and volume and leaves the rain loop alone.
    weather.lightningSource = root.Add<AudioSource>();
    weather.rainSound = root.Add<AudioSource>();
    weather.rainSound->clip = Assets::Cached<AudioClip>("Sounds/Rain", RainNoise);
    weather.rainSound->loop = weather.rainSound->playOnAwake = true;
    // The loop runs from the start but is silent, so a fair opening has no sound of rain.
    weather.rainSound->volume = 0;
    return weather;
}

void RegisterWeather() {
    Assets::Register<WeatherConrollerResources>("WeatherControllerResources", LoadResources);
}
