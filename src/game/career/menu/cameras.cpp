/*
 * Moves the menu's two cameras. The orbit camera keeps wanted angles and a wanted distance, which
 * dragging and `SetPos` change, and `OnLateFrame` eases the node towards them. The selection
 * camera eases its position only and takes its rotation at once.
 */
#include "game/career/menu/cameras.h"

#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "game/career/menu/vehicle_selection.h"

namespace {

/// What the speeds and the damping are multiplied by in each frame.
constexpr float kPerFrame = 0.02f;
constexpr int kGlideFrames = 20;

}  // namespace

float CameraRotate::ClampAngle(float angle, float min, float max) {
    // One turn at most: 400 becomes 40, while 800 becomes 440 and is then clamped.
    if (std::abs(angle) > 360) angle -= Sign(angle) * 360;
    return Clamp(angle, min, max);
}

void CameraRotate::Init() {
    if (!targetObject) {
        targetObject = Node::Create("Cam Target");
        targetObject->SetPosition(node.Position() + node.Forward() * averageDistance);
    }
    isDragging = false;
    currentDistance = desiredDistance = averageDistance;
}

void CameraRotate::OnLateFrame() {
    if (isDragging) {
        xDeg = ClampAngle(xDeg + Input::VirtualAxis("Mouse X") * xSpeed * kPerFrame, -360, 360);
        yDeg -= Input::VirtualAxis("Mouse Y") * ySpeed * kPerFrame;
    }
    // Outside the drag branch, since `SetPos` writes the pitch too.
    yDeg = ClampAngle(yDeg, yMinLimit, yMaxLimit);

    const float ease = zoomDampening * kPerFrame;
    // With a damping of 5, `ease` is 0.1, so the view covers a tenth of the remaining turn per
    // frame while dragged and a fifth otherwise.
    node.SetRotation(Slerp(node.Rotation(), Euler(yDeg, xDeg, 0), isDragging ? ease : 2 * ease));
    desiredDistance = std::max(std::min(desiredDistance, maxDistance), minDistance);
    currentDistance = Lerp(currentDistance, desiredDistance, ease);
    if (targetObject) node.SetPosition(targetObject->Position() - node.Forward() * currentDistance - targetOffset);
}

Routine CameraRotate::SetPos(float x, float y, float distance) {
    // Fixed before the loop so that all three values arrive together: a yaw from 0 to 90 moves 4.5
    // degrees a frame for 20 frames.
    const Vec3 step = glm::abs(Vec3(x - xDeg, y - yDeg, distance - desiredDistance)) / float(kGlideFrames);
    for (int frame = 0; frame < kGlideFrames; ++frame) {
        co_await NextFrame();
        xDeg = MoveTowards(xDeg, x, step.x);
        yDeg = MoveTowards(yDeg, y, step.y);
        desiredDistance = MoveTowards(desiredDistance, distance, step.z);
    }
}

void SelectionCamera::OnFrame() {
    const Vec3 aim = characterSelection->pos->Position() + offset;
    node.SetWorldPose({Lerp(node.Position(), aim, speed * Time::Delta()), Euler(Rot * kRadToDeg)});
}
