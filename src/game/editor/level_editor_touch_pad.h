#pragma once

#include "engine/input/input.h"
#include "engine/scene/node.h"

class LevelEditor;

/// The free part of the editor's screen, on a node with a `ui::PointerArea`. It turns drags and pinches into the
/// camera's axes, and reports each lift of a finger. The right mouse button drags as two fingers; the wheel pinches.
class LevelEditorTouchPad : public Component {
public:
    // Pixels in this frame.
    static constexpr const char* horizontalAxisName = "Drag X";
    static constexpr const char* verticalAxisName = "Drag Y";
    static constexpr const char* zoomAxisName = "Zoom";

    Ref<LevelEditor> levelEditor;

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    struct Finger {
        int id;
        Vec2 start;
        Vec2 position;
    };
    struct Gesture {
        Vec2 drag;
        float zoom = 0;
        bool twoFingers = false;
    };

    void OnPointerDown(const Touch& touch);
    void OnPointerUp(const Touch& touch);
    Gesture ReadFingers();
    Gesture ReadMouse();

    std::vector<Finger> fingers_;  ///< The first two that came.
    bool tracking_ = false;        ///< From a finger's coming until any one leaves.
    bool orbiting_ = false;        ///< The right button went down on the pad.
    Vec2 lastTapPos;
    float lastTapTime = -kInfinity;
};
