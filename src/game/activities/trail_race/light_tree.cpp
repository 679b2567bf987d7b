/*
 * Lights the start lamps from a single state per lane, and dims them by the camera's distance.
 * LightTree recomputes the brightness in every frame and LightSet applies it to the lamps that the
 * state calls for, so until a main camera exists they stay dark.
 */
#include "game/activities/trail_race/light_tree.h"

#include "engine/render/camera.h"
#include "engine/render/sprite.h"

void LightSet::SetLightState(LightState state) {
    lightState = state;
    UpdateLights();
}

void LightSet::SetBrightness(float brightness) {
    Brightness = brightness;
    UpdateLights();
}

void LightSet::UpdateLights() const {
    using enum LightState;
    // Relies on the order of LightState. At Countdown2 lamps 3 and 2 are lit; at Start the
    // countdown lamps go out.
    const auto light = [this](Glow* lamp, LightState first, LightState last) {
        lamp->brightness = lightState >= first && lightState <= last ? Brightness : 0;
    };
    for (Glow* lamp : PreStageLights) light(lamp, PreStage, Start);
    for (Glow* lamp : StageLights) light(lamp, Stage, Start);
    light(Countdown3Light, Countdown3, Countdown1);
    light(Countdown2Light, Countdown2, Countdown1);
    light(Countdown1Light, Countdown1, Countdown1);
    light(StartLight, Start, Start);
}

void LightTree::OnCreate() {
    Player1Lights.ShutAllLights();
    Player2Lights.ShutAllLights();
}

void LightTree::OnFrame() {
    constexpr float kNearest = 0.1f;  // m
    const Camera* cam = Camera::Main();
    if (!cam) return;
    const float seen = Brightness / std::max(Distance(node.Position(), cam->node.Position()), kNearest);
    Player1Lights.SetBrightness(seen);
    Player2Lights.SetBrightness(seen);
}
