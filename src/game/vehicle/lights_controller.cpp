/*
 * Sets the brightness of a vehicle's lamp glows from the camera's place, the light switch, the
 * brakes and the steering. `Fade` moves three multipliers, for lamps facing the eye in front,
 * those behind, and all together, and `Shine` then combines them with distance, so it has to run
 * second. Without a main camera the glows keep their last brightness, while the light bars still
 * follow the switch.
 */
#include "game/vehicle/lights_controller.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/time.h"
#include "game/multiplayer/transform_view.h"
#include "game/vehicle/car_controller.h"

namespace {

constexpr float kFadeRate = 5;  // 1/s
constexpr float kSignalAngle = 15;
constexpr float kPoliceRate = 10;  // Changes of side a second.

void SetBrightness(const LightsController::Lamps& lamps, float brightness) {
    for (const Ref<Glow>& lamp : lamps) {
        if (lamp) lamp->brightness = brightness;
    }
}

/// 1 when the first of the lamps, shining that way, can be seen from `eye`.
float Faces(const LightsController::Lamps& lamps, Vec3 direction, Vec3 eye) {
    // The first lamp answers for its whole group, and an empty group counts as facing away.
    return !lamps.empty() && lamps.front() && Angle(direction, eye - lamps.front()->node.Position()) < 90 ? 1 : 0;
}

bool InSight(const Node& vehicle, Vec3 eye) {
    // The ray ends at the vehicle's origin, so it may strike the vehicle's own body first; that
    // still counts as seen.
    const auto hit = Physics::Raycast({eye, vehicle.Position() - eye}, Distance(vehicle.Position(), eye));
    return !hit || hit->collider->node.IsUnder(vehicle);
}

}  // namespace

void LightsController::OnStart() {
    carController = node.Get<CustomVP::CarController>();
    Shut();
}

void LightsController::OnFrame() {
    if (const Camera* camera = Camera::Main()) {
        const Vec3 eye = camera->node.Position();
        Fade(eye);
        Shine(Distance(eye, node.Position()));
    }
    ShowLightBars(LightsOn);
    // Only a vehicle with a car controller heeds the button.
    if (carController && Input::VirtualButtonPressed("ToggleLights")) Toggle();
}

void LightsController::Toggle() {
    LightsOn = !LightsOn;
    if (const auto* view = node.Get<VantorTransformView>()) view->SendLightsChangingEvent(LightsState());
}

void LightsController::OnDestroy() {
    Shut();
    ShowLightBars(false);
}

void LightsController::Shut() {
    SetBrightness(node.GetAllInChildren<Glow>(Hidden::Include), 0);
}

void LightsController::Fade(Vec3 eye) {
    // At this rate a full fade takes 0.2 s.
    const auto fade = [](float& value, float wanted) { value = MoveTowards(value, wanted, kFadeRate * Time::Delta()); };
    // Roof lights stand in where a vehicle has no headlights.
    fade(FrontVisiblityMultiplier, Faces(HeadLights.empty() ? RoofLights : HeadLights, node.Forward(), eye));
    fade(RearVisiblityMultiplier, Faces(BrakeLights, -node.Forward(), eye));
    fade(MasterBrightnessMultiplier, LightsState());
    // Something in the way cuts the glow at once, and it fades in again when the view clears. The
    // ray is cast only while there is a glow to hide.
    if (MasterBrightnessMultiplier > 0 && !InSight(node, eye)) MasterBrightnessMultiplier = 0;
}

void LightsController::Shine(float distance) const {
    constexpr float kNearest = 0.1f;
    const auto seen = [&](float brightness) {
        // A brightness of 10 seen from 20 m gives 0.5, but never less than `minSize`, so distant
        // lamps stay visible. The least distance avoids dividing by zero.
        return MasterBrightnessMultiplier * std::max(minSize, brightness / std::max(distance, kNearest));
    };
    const float front = FrontVisiblityMultiplier;
    const float rear = RearVisiblityMultiplier;
    SetBrightness(HeadLights, front * seen(HeadlightsBrightness));
    SetBrightness(RoofLights, front * seen(RooflightsBrightness) / 2);
    // Half brightness serves as the tail light and braking raises it to full. Without a car
    // controller it stays at half.
    SetBrightness(BrakeLights,
                  rear * seen(BrakeBrightness) * Lerp(0.5f, 1, carController ? carController->Braking : 0));

    const float steering = carController ? carController->Steering : remoteSteering;
    // Lit from 0.25 to 0.75 of each second.
    const float blink = std::abs(Repeat(Time::Now(), 1) - 0.5f) < 0.25f ? seen(TurnlightsBrightness) : 0;
    // Negative steering is to the left, and within 15 either way neither side blinks.
    const float left = steering < -kSignalAngle ? blink : 0;
    const float right = steering > kSignalAngle ? blink : 0;
    for (const auto& [lamp, brightness] : {std::pair(FLTurnLight, front * left), std::pair(FRTurnLight, front * right),
                                           std::pair(RLTurnLight, rear * left), std::pair(RRTurnLight, rear * right)}) {
        if (lamp) lamp->brightness = brightness;
    }

    // `flash` runs from 0 to 1 and back in 0.2 s. Lamp 0 takes `flash` and lamp 1 takes 1 -
    // `flash`, so one brightens as the other dims.
    const float flash = PingPong(kPoliceRate * Time::Now(), 1);
    for (size_t i = 0; i < PoliceLights.size(); ++i) {
        if (PoliceLights[i]) PoliceLights[i]->brightness = seen(RooflightsBrightness) * std::abs(float(i) - flash);
    }
}

void LightsController::ShowLightBars(bool shown) const {
    for (const Ref<Node>& bar : LightBars) {
        if (bar) bar->SetActive(shown);
    }
}
