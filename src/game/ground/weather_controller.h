#pragma once

#include "engine/audio/audio.h"
#include "engine/math/color.h"
#include "engine/math/curve.h"

class ParticleSystem;

/// The weather's tuning, loaded as "WeatherControllerResources". Times are in seconds and chances 0..1.
struct WeatherConrollerResources {
    std::vector<Curve> lightningLightCurves;  ///< What one flash adds to the sun, over time.
    std::vector<ClipPtr> lightningClips;
    float lightningInterval = 0;
    float lightningChance = 0;
    float overcastShadowStrength = 0;
    float rainMaxEmission = 0;
    float snowMaxEmission = 0;
    float weatherChangeRate = 0;
    float rainCheckInterval = 0;
    float rainChance = 0;
};

/// The scene's weather. It rolls for rain now and then, and lets sky, light, rain and lightning follow. Above the snow
/// line the rain is snow.
class WeatherController : public Component {
public:
    static inline Ref<WeatherController> Instance;

    Ref<ParticleSystem> rain;
    Ref<ParticleSystem> snow;
    Ref<AudioSource> rainSound;
    Ref<AudioSource> lightningSource;
    Ref<Node> snowLine;
    Color sunnyWeatherFogColor;
    Color overcastWeatherFogColor;
    float sunnyLightIntensity = 0;
    float overcastLightIntensity = 0;
    float sunnyLutAmount = 0;
    float sunnyBrightness = 1;
    float overcastBrightness = 1;

    bool rainy = false;
    float overcast = 0;  ///< 0..1, on its way to where `rainy` wants it.

    void ChangeRainState(bool r) { rainy = r; }
    void ChangeWeatherImmediately(bool r);

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void UpdateWeather() const;
    void RollForRain();
    void RollForLightning();
    Routine LightningCor();
    void Precipitate();

    std::shared_ptr<const WeatherConrollerResources> res;
    float rainCheckTimer = 0;
    float lightningTimer = 0;
    float snowBlend = 0;
    bool doingLightning = false;
    bool requestWeather = false;  ///< From the room's master, as soon as there is a view to ask through.
};
