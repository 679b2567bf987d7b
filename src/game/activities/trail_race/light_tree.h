// The lights at the start of a trail race.
#pragma once

#include <array>

#include "engine/scene/node.h"

class Glow;

enum class LightState { ShutAll, PreStage, Stage, Countdown3, Countdown2, Countdown1, Start };

/// One player's lane of lamps.
struct LightSet {
    float Brightness = 0;  ///< Of a lit lamp.
    LightState lightState = LightState::ShutAll;
    std::array<Ref<Glow>, 2> PreStageLights, StageLights;
    Ref<Glow> Countdown3Light, Countdown2Light, Countdown1Light, StartLight;

    void SetLightState(LightState state);
    void SetBrightness(float brightness);
    void ShutAllLights() { SetLightState(LightState::ShutAll); }
    void UpdateLights() const;
};

/// Two lanes, whose flares keep their size in the world however far away the camera is.
class LightTree : public Component {
public:
    float Brightness = 1;  ///< Of a lit lamp, seen from 1 m.
    LightSet Player1Lights, Player2Lights;

    void OnCreate() override;
    void OnFrame() override;
};
