/*
 * Turns fingers and sticks into axis values. The wheel and the drone's stick work in two steps:
 * their pointer handlers store an angle or an offset, and OnFrame draws it, feeds the axis and
 * eases a released control back to its middle. Tilt steering reads its stick afresh each frame
 * instead. OnDisable lets the axes go, so that a control that is switched off no longer holds
 * them.
 */
#include "game/hud/touch_controls.h"

#include "engine/render/screen.h"
#include "engine/scene/time.h"
#include "game/vehicle/car_controller.h"

namespace {

constexpr float kWheelDeadRadius = 20;  // Pixels.
constexpr float kFullTilt = 30;         // Degrees.
constexpr float kKnobReturnRate = 10;   // 1/s

/// Clockwise from straight up.
float Bearing(Vec2 way) {
    // With x as the first argument, (0, 1) gives 0 and (1, 0) gives 90.
    return std::atan2(way.x, way.y) * kRadToDeg;
}

}  // namespace

void OnScreenSteeringWheelController::OnCreate() {
    m_SteerAxis.name = "Horizontal";
    auto& area = node.Require<ui::PointerArea>();
    area.down.Add(*this, [this](const Touch& touch) { PressEvent(touch.position); });
    area.dragged.Add(*this, [this](const Touch& touch) { DragEvent(touch.position); });
    area.up.Add(*this, [this](const Touch&) { wheelBeingHeld = false; });
}

Vec2 OnScreenSteeringWheelController::FromCenter(Vec2 finger) const {
    return finger - node.Require<ui::Element>().ScreenRect().Center();
}

void OnScreenSteeringWheelController::PressEvent(Vec2 finger) {
    wheelBeingHeld = true;
    // A press only notes where the finger starts, so the wheel does not jump to it; drags then add
    // their differences.
    wheelPrevAngle = Bearing(FromCenter(finger));
}

void OnScreenSteeringWheelController::DragEvent(Vec2 finger) {
    const Vec2 way = FromCenter(finger);
    // DeltaAngle takes care of the jump at the bottom: from 179 to -179 is a turn of 2 degrees,
    // not of -358. The previous angle moves on even inside the dead radius, so a finger that
    // leaves it causes no leap.
    const float turn = DeltaAngle(std::exchange(wheelPrevAngle, Bearing(way)), Bearing(way));
    if (Length(way) > kWheelDeadRadius)
        wheelAngle = Clamp(wheelAngle + turn, -maximumSteeringAngle, maximumSteeringAngle);
}

void OnScreenSteeringWheelController::OnFrame() {
    if (!wheelBeingHeld) wheelAngle = MoveTowards(wheelAngle, 0, wheelReleasedSpeed * Time::Delta());
    rect->SetAngle(-wheelAngle);
    m_SteerAxis.Set(GetClampedValue());
}

void OnScreenSteeringWheelController::OnDisable() {
    wheelAngle = 0;
    m_SteerAxis.LetGo();
}

void TiltSteering::OnEnable() {
    axis_.name = "Horizontal";
    // Paired with the call in OnDisable, without which the stick would stay borrowed.
    Input::BorrowSteeringStick(true);
}

void TiltSteering::OnFrame() {
    const float tilt = Input::DrivingAxis(PadAxis::LeftX);
    axis_.Set(tilt);
    // Only the gamepad's value goes to the axis; the picture adds the device's own, so it leans
    // for either.
    level->SetAngle(-kFullTilt * (tilt + Input::DeviceAxis("Horizontal")));
}

void TiltSteering::OnDisable() {
    axis_.LetGo();
    Input::BorrowSteeringStick(false);
}

float DroneJoystick::relativeMovementRange() const {
    return float(Screen::Size().x * MovementRange) / 100;
}

void DroneJoystick::OnCreate() {
    Instance = this;
    m_HorizontalVirtualAxis.name = horizontalAxisName;
    m_VerticalVirtualAxis.name = verticalAxisName;
    auto& area = node.Require<ui::PointerArea>();
    area.down.Add(*this, [this](const Touch&) { dragging = true; });
    area.up.Add(*this, [this](const Touch&) { dragging = false; });
    area.dragged.Add(*this, [this, &area](const Touch& touch) {
        // Measured from the middle of the area, not from the first touch. The limit keeps the
        // value in OnFrame within AxisMultiplier.
        offset_ = ClampLength(touch.position - area.element.ScreenRect().Center(), relativeMovementRange());
    });
}

void DroneJoystick::OnFrame() {
    // Each frame takes a share of what is left, so the knob slows as it comes in: a frame of 0.02
    // s takes a fifth.
    if (!dragging) offset_ = Lerp(offset_, Vec2(), kKnobReturnRate * Time::Delta());
    knob->offset = offset_ / knob->PixelsPerUnit();
    const Vec2 value = offset_ / relativeMovementRange() * AxisMultiplier;
    m_HorizontalVirtualAxis.Set(value.x);
    m_VerticalVirtualAxis.Set(value.y);
}

void DroneJoystick::OnDisable() {
    offset_ = {};
    m_HorizontalVirtualAxis.LetGo();
    m_VerticalVirtualAxis.LetGo();
}

void CarRaceInput::OnFrame() {
    if (button) button->yInput = 1;
}
