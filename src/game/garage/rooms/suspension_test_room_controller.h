#pragma once

#include <array>

#include "engine/scene/node.h"

namespace CustomVP {
class CarController;
}

/// Holds a vehicle in place while bumps run under it, to show its suspension at work.
class SuspensionTestRoomController : public Component {
public:
    static inline Ref<SuspensionTestRoomController> Instance;

    Ref<Node> CarPositionPoint;
    /// Two pieces for each pattern. They leapfrog each other, about 50 m apart.
    std::array<std::array<Ref<Node>, 2>, 3> terrains;
    float MoveSpeed = 0;  ///< Metres a second.
    int TerrainPattern = 0;
    bool TestStarted = false;

    void InitializeSuspensionTest(Node& Vehicle);
    void DeinitializeSuspensionTest();
    void StartTest();
    void StopTest();
    void SetPattern(int ID);
    void SetMoveSpeed(float value);

    void OnCreate() override { Instance = this; }
    void OnFrame() override;

private:
    void ShowWheelSpeed(float groundSpeed) const;
    void HoldVehicle() const;

    Ref<CustomVP::CarController> car;
};
