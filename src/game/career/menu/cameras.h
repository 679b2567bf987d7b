// The menu's cameras. Angles are degrees, unless they say otherwise.
#pragma once

#include "engine/scene/node.h"

class VehicleSelection;

/// Orbits a point, and is turned by dragging. It eases by the frame, not by the second.
class CameraRotate : public Component {
public:
    static inline Ref<CameraRotate> instance;

    /// Takes off one whole turn, if there is more than one, and then clamps.
    static float ClampAngle(float angle, float min, float max);

    Ref<Node> targetObject;
    Vec3 targetOffset;  ///< Subtracted from the target's position.
    float averageDistance = 5;
    float maxDistance = 20;
    float minDistance = 0.6f;
    float xSpeed = 200;
    float ySpeed = 200;
    float yMinLimit = -80;
    float yMaxLimit = 80;
    float zoomDampening = 5;
    float xDeg = 0;
    float yDeg = 0;

    void OnCreate() override { instance = this; }
    void OnEnable() override { Init(); }
    void OnLateFrame() override;

    void Init();
    void OnBeginDrag() { isDragging = true; }
    void OnEndrag() { isDragging = false; }
    /// Moves to that yaw, pitch and distance in even steps.
    Routine SetPos(float x, float y, float distance);

private:
    float currentDistance = 0;
    float desiredDistance = 0;
    bool isDragging = false;
};

/// Eases to a fixed offset from where a carousel shows its vehicles.
class SelectionCamera : public Component {
public:
    Vec3 offset;
    Vec3 Rot;  ///< Euler angles in radians.
    Ref<VehicleSelection> characterSelection;
    float speed = 5;

    void OnFrame() override;
};
