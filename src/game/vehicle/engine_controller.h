#pragma once

#include "engine/scene/node.h"

class EngineSoundProcessor;
namespace CustomVP {
class CarController;
}

/// A part of the engine that turns: by `Rotation` degrees a frame for a pulley, or to it at full throttle for the
/// valve.
struct Pulley {
    Ref<Node> t;
    Vec3 Rotation;
};

/// A vehicle's engine and gearbox. It follows the driven wheels, or the body's motion where there is no car controller.
class EngineController : public Component {
public:
    static constexpr int kOrder = -9;
    static constexpr float minRpm = 800;
    static constexpr float maxRpm = 6000;
    static constexpr float kStockTopGear = 9;

    std::vector<Pulley> pulleys;
    Pulley ThrottleValve;
    bool Turbo = false;  ///< Its sound has a turbo layer.
    bool TurboFitted = false;
    bool Diesel = false;
    float TopGear = kStockTopGear;  ///< The final drive.
    float FakeRPMTarget = 0;        ///< Above 0, the speed that the dyno holds it at.

    float RPM = 0;
    int Gear = 0;  ///< 0 is first. It keeps its value in neutral and reverse.
    bool NeutralGear = false;
    bool ReverseGear = false;
    float Speed = 0;  ///< Miles an hour, never negative.
    bool Skidding = false;
    bool SkiddingReallyMuch = false;

    int MaxGear() const;
    /// Gear, final drive and low range together.
    float OverallRatio() const;
    void ShiftGear(bool Up);
    bool MovingBack() const;
    /// -2 for reverse, -1 for neutral, and else from 1 up. An automatic box backs in its first gear, and shows reverse.
    int ShownGear() const;
    void SetDiesel(bool isDiesel) { Diesel = isDiesel; }

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    int shownGear_ = 0;

    void CalculateSpeed();
    void SimulateEngine();
    float FollowWheels();
    void DoGearShifting();
    void ShiftAutomatically();
    /// Tells the gauge of a change, also one that no shift made.
    void ShowGear();
    bool RoomToShiftDown() const;
    void RotatePulleys();
    void LoadEngineSounds();
    void DoEngineSounds() const;

    Ref<CustomVP::CarController> carController;
    Ref<EngineSoundProcessor> engineSoundProcessor;
    Vec3 lastPos;
    Vec3 ThrottleValveDefaultRotation;
    float revvingSpeed = 0;
    float throttle = 0;
    float smoothThrottle = 0;
    float TimeSinceGearSwitching = 0;
};
