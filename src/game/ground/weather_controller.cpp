/*
 * Keeps one figure for the cloud cover, from 0 to 1, and derives light, fog, grading, rain, snow
 * and thunder from it. `rainy` is the goal, and the cover drifts towards it frame by frame unless
 * it is set at once. In a room the master rolls the dice and passes on the result; the others ask
 * once for the present state and then follow the events hooked up at creation. A flash of
 * lightning borrows the sun's brightness for a while, and the cover stands still until it is over.
 */
#include "game/ground/weather_controller.h"

#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/particles.h"
#include "engine/scene/assets.h"
#include "engine/scene/time.h"
#include "game/multiplayer/transform_view.h"
#include "game/vehicle/player_vehicle.h"

namespace {

constexpr float kRainFrom = 0.5f;   // Overcast.
constexpr float kSleetHeight = 15;  // Metres below the snow line.
constexpr float kCloudOffset = 10;  // Metres above and ahead of the camera.

/// Counts up, and answers true each time the interval has passed.
bool Due(float& timer, float interval) {
    timer += Time::Delta();
    if (timer < interval) return false;
    timer = 0;
    return true;
}

}  // namespace

void WeatherController::OnCreate() {
    Instance = this;
    res = Assets::Require<WeatherConrollerResources>("WeatherControllerResources");
    VantorTransformView::rainSet.Add(*this, [this](bool r) { ChangeRainState(r); });
    VantorTransformView::rainSetAtOnce.Add(*this, [this](bool r) { ChangeWeatherImmediately(r); });
    VantorTransformView::weatherAsked.Add(*this, [this](const VantorTransformView& view, int requester) {
        view.SendCurrentWeatherResponse(rainy, requester);
    });
}

void WeatherController::OnStart() {
    // The request is just noted here, and OnFrame sends it when this player's own view exists.
    requestWeather = Rooms::InRoom() && !Rooms::IsMaster();
    // In a room it starts dry for everyone, so that no player rolls a weather of their own.
    ChangeWeatherImmediately(!Rooms::InRoom() && Random::Shared().Chance(res->rainChance));
}

void WeatherController::ChangeWeatherImmediately(bool r) {
    rainy = r;
    overcast = r ? 1 : 0;
    UpdateWeather();
}

void WeatherController::OnFrame() {
    // The flag is cleared only if there is a view, so the request waits as long as it must and is
    // sent once.
    if (const auto* view = VantorTransformView::Mine(); view && std::exchange(requestWeather, false))
        view->RequestCurrentWeather();
    const float before = overcast;
    // Held still during a flash: a change here would call UpdateWeather below, which would
    // overwrite the sun's brightness in the middle of it.
    if (!doingLightning) overcast = MoveTowards(overcast, rainy ? 1 : 0, res->weatherChangeRate * Time::Delta());
    RollForRain();
    RollForLightning();
    if (overcast != before) UpdateWeather();
    Precipitate();
}

void WeatherController::RollForRain() {
    // For players who are not the master the first test ends it, and their timer does not run.
    if ((Rooms::InRoom() && !Rooms::IsMaster()) || !Due(rainCheckTimer, res->rainCheckInterval)) return;
    rainy = Random::Shared().Chance(res->rainChance);
    if (const auto* view = VantorTransformView::Mine()) view->ChangeWeather(rainy);
}

void WeatherController::RollForLightning() {
    // The cover must be complete, which MoveTowards reaches exactly. Any less starts the wait for
    // thunder afresh.
    if (overcast != 1) {
        lightningTimer = 0;
    } else if (Due(lightningTimer, res->lightningInterval) && Random::Shared().Chance(res->lightningChance)) {
        Start(LightningCor());
    }
}

void WeatherController::UpdateWeather() const {
    Lighting& light = Lighting::Current();
    light.overcast = overcast;
    light.horizon = Lerp(sunnyWeatherFogColor, overcastWeatherFogColor, overcast);
    light.sunIntensity = Lerp(sunnyLightIntensity, overcastLightIntensity, overcast);
    light.shadowStrength = Lerp(1, res->overcastShadowStrength, overcast);
    if (Camera* camera = Camera::Main(); camera && camera->grading.enabled) {
        // The sunny grading fades out as the clouds close, and is gone at full cover.
        camera->grading.amount = Lerp(sunnyLutAmount, 0, overcast);
        camera->grading.brightness = Lerp(sunnyBrightness, overcastBrightness, overcast);
    }
}

Routine WeatherController::LightningCor() {
    if (!lightningSource || res->lightningClips.empty() || res->lightningLightCurves.empty()) co_return;
    doingLightning = true;
    const Curve& flash = Random::Shared().Pick(res->lightningLightCurves);
    // The flash is added to this brightness, not to that of the frame before, so it does not build
    // up.
    const float usual = Lighting::Current().sunIntensity;
    lightningSource->clip = Random::Shared().Pick(res->lightningClips);
    lightningSource->Play();
    // The flash lasts until the time of the curve's last key.
    for (float elapsed = 0; elapsed < flash.Keys().back().time; elapsed += Time::Delta()) {
        Lighting::Current().sunIntensity = usual + flash.Evaluate(elapsed);
        co_await NextFrame();
    }
    doingLightning = false;
    // Puts back the brightness that belongs to the present cover.
    UpdateWeather();
}

void WeatherController::Precipitate() {
    // Nothing falls up to half cover; at 0.75 it falls at half strength.
    const float strength = InverseLerp(kRainFrom, 1, overcast);
    const auto pour = [](ParticleSystem* system, float rate) {
        if (!system) return;
        system->rate = rate;
        // The systems follow the camera, so it rains wherever the player looks. Without a camera
        // they stay where they are.
        if (const Camera* camera = Camera::Main())
            system->node.SetPosition(camera->node.Position() + (kUp + camera->node.Forward()) * kCloudOffset);
    };
    // Rain and snow share one strength: a blend of 0.25 gives three quarters of the rain and one
    // quarter of the snow.
    pour(rain, (1 - snowBlend) * strength * res->rainMaxEmission);
    pour(snow, snowBlend * strength * res->snowMaxEmission);
    if (rain && rainSound) rainSound->volume = (1 - snowBlend) * strength;
    if (const Node* car = PlayerVehicle::Root(); car && snowLine) {
        // Used from the next frame on. A car 15 m or more below the snow line gets pure rain, 7.5
        // m below it half of each, and from the line upwards pure snow. Without a car or a line
        // the last blend stays.
        snowBlend = InverseLerp(-kSleetHeight, 0, car->Position().y - snowLine->Position().y);
    }
}
