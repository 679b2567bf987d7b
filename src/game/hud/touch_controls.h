// The controls that turn a moving finger or a stick into virtual axes. Each feeds its axes only while it is shown.
#pragma once

#include "engine/ui/control.h"

namespace CustomVP {
class CarController;
}

/// A wheel that is turned by dragging round its middle, and centres itself. Its node has a `ui::PointerArea`.
class OnScreenSteeringWheelController : public Component {
public:
    static constexpr int kOrder = -20;

    Ref<ui::Element> rect;  ///< The picture that turns.
    float maximumSteeringAngle = 200;
    float wheelReleasedSpeed = 200;  ///< Degrees a second.
    float wheelAngle = 0;            ///< Clockwise.

    float GetClampedValue() const { return wheelAngle / maximumSteeringAngle; }

    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void PressEvent(Vec2 finger);
    void DragEvent(Vec2 finger);
    Vec2 FromCenter(Vec2 finger) const;

    float wheelPrevAngle = 0;
    bool wheelBeingHeld = false;
    ui::AxisFeed m_SteerAxis;
};

/// Steers as a tilted phone would, with the gamepad's left stick for the tilt.
class TiltSteering : public Component {
public:
    static constexpr int kOrder = -20;

    Ref<ui::Element> level;  ///< Leans with the steering.

    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    ui::AxisFeed axis_;
};

/// The stick that flies the drone. Its knob glides back when let go. Its node has a `ui::PointerArea`.
class DroneJoystick : public Component {
public:
    static constexpr int kOrder = -20;
    static inline Ref<DroneJoystick> Instance;

    Ref<ui::Element> knob;
    int MovementRange = 5;  ///< Percent of the screen's width.
    std::string horizontalAxisName = "Horizontal";
    std::string verticalAxisName = "Vertical";
    float AxisMultiplier = 1;
    bool dragging = false;

    /// In pixels.
    float relativeMovementRange() const;

    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    Vec2 offset_;  ///< Of the knob, in pixels.
    ui::AxisFeed m_HorizontalVirtualAxis;
    ui::AxisFeed m_VerticalVirtualAxis;
};

/// Holds a car's throttle input at full.
class CarRaceInput : public Component {
public:
    Ref<CustomVP::CarController> button;

    void OnFrame() override;
};
