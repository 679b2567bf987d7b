#pragma once

#include "engine/scene/node.h"

class Glow;
namespace CustomVP {
class CarController;
}

/// Switches a vehicle's lamps, and sets how bright each glows for the camera: faded from behind, cut by whatever stands
/// in the way, and smaller with distance.
class LightsController : public Component {
public:
    using Lamps = std::vector<Ref<Glow>>;

    // ---- Build. Any lamp may be missing.
    Lamps HeadLights;
    Lamps BrakeLights;
    Lamps RoofLights;
    Lamps PoliceLights;
    Ref<Glow> FLTurnLight;
    Ref<Glow> FRTurnLight;
    Ref<Glow> RLTurnLight;
    Ref<Glow> RRTurnLight;
    std::vector<Ref<Node>> LightBars;  ///< Shown while the lights are on.
    float HeadlightsBrightness = 5;    ///< As seen from 1 m, as are the next three.
    float BrakeBrightness = 5;
    float RooflightsBrightness = 5;
    float TurnlightsBrightness = 5;
    float minSize = 0;  ///< The least that distance leaves of a brightness.

    bool LightsOn = false;
    float remoteSteering = 0;  ///< Degrees. Works the turn signals where there is no car controller.

    float LightsState() const { return LightsOn ? 1 : 0; }
    void SetLightsState(float value) { LightsOn = value == 1; }
    /// Darkens every lamp until the next frame.
    void Shut();

    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void Toggle();
    void Fade(Vec3 eye);
    void Shine(float distance) const;
    void ShowLightBars(bool shown) const;

    Ref<CustomVP::CarController> carController;
    float MasterBrightnessMultiplier = 0;
    float FrontVisiblityMultiplier = 0;
    float RearVisiblityMultiplier = 0;
};
