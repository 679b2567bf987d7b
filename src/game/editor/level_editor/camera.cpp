// The camera that orbits a point of the ground.
#include "engine/render/camera.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "game/editor/level_editor.h"
#include "game/editor/level_editor_touch_pad.h"

namespace {

constexpr float kFirstPitch = 45;
constexpr float kLowestPitch = 1;
constexpr float kHighestPitch = 89;
// Dragging pans in proportion to the distance: with a sensitivity of 0.2, an axis value of 1 moves
// the target 0.2 m from 50 m away and 2.4 m from 600 m.
constexpr float kPanDistance = 50;  // Metres: the distance at which the sensitivity is given.
constexpr float kZoomRate = 5;      // For each second.
constexpr float kFollowRate = 8;
constexpr float kGroundClearance = 1.5f;

}  // namespace

void LevelEditor::InitializeCamera() {
    // The followed values and their targets start out equal, so the first frames do not glide in
    // from zero.
    cameraTarget_TargetPos = terrain().node.Position() + terrain().data->Size() / 2.0f;
    cameraTarget->SetPosition(cameraTarget_TargetPos);
    camY = camYTarget = kFirstPitch;
    distance = distanceTarget = maxDistance;
}

// Input changes just the targets; the values in use then follow them a part of the way in each
// frame. It reads `dragging_`, so `DoInput` has to run before it.
void LevelEditor::DoCamera() {
    using Pad = LevelEditorTouchPad;
    Node& eye = mainCamera->node;
    const Vec2 drag(Input::VirtualAxis(Pad::horizontalAxisName), Input::VirtualAxis(Pad::verticalAxisName));
    // Moving a stamp or drawing a path holds the camera still; any other drag only stops it panning.
    const bool still = Dragging("MoveStamp") || Dragging("DrawPath");
    if (twoFingers) {
        if (!still) {
            camXTarget += drag.x * rotateSensevitity;
            camYTarget -= drag.y * rotateSensevitity;
            distanceTarget -= Input::VirtualAxis(Pad::zoomAxisName) * zoomSensevitity;
        }
    } else if (dragging_.empty()) {
        // Flattened, so that looking down does not push the target into the ground. The way is
        // subtracted below, which makes the land follow the finger.
        const Vec3 way = eye.Right() * drag.x + Normalized(Flat(eye.Forward())) * drag.y;
        cameraTarget_TargetPos -= way * (moveSensevitity * distanceTarget / kPanDistance);
    }
    distanceTarget = Clamp(distanceTarget, minDistance, maxDistance);
    // Short of 90 degrees, the view keeps a level part for panning to use.
    camYTarget = Clamp(camYTarget, kLowestPitch, kHighestPitch);
    cameraTarget_TargetPos =
        AtHeight(XZ(WithinMap(cameraTarget_TargetPos)), terrain().OnGround(cameraTarget->Position()).y);

    const float follow = kFollowRate * Time::Delta();
    // A share of what is left, not a fixed step: at 0.02 s a frame, a tenth of the remaining
    // distance.
    distance = Lerp(distance, distanceTarget, kZoomRate * Time::Delta());
    camX = Lerp(camX, camXTarget, follow);
    camY = Lerp(camY, camYTarget, follow);
    cameraTarget->SetPosition(Lerp(cameraTarget->Position(), cameraTarget_TargetPos, follow));

    Vec3 place = cameraTarget->Position() + Euler(camY, camX, 0) * kBack * distance;
    // A hill may stand between the target and the eye's place. The eye is lifted before `LookAt`,
    // so it still faces the target.
    place.y = std::max(place.y, terrain().OnGround(place).y + kGroundClearance);
    eye.SetPosition(place);
    eye.LookAt(cameraTarget->Position());
}
