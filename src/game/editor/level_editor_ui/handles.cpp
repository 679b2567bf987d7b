// The handles that stand around what is in hand, and the ring that they stand on.
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/time.h"
#include "engine/ui/ui.h"
#include "game/editor/circle_drawer.h"
#include "game/editor/level_editor_ui.h"
#include "game/editor/prop.h"

namespace {

// Keeps the ring and the handles around the object in hand, frame by frame. `UpdateCircleDrawer`
// runs before `PoseButtons`, because a prop's handles stand at the radius that the ring has just
// been fitted to. `kHandles` says which handles belong to which kind of object and on which side.
// Each place is worked out in the world, projected to pixels, spread out if too near the middle,
// and moved clear of the windows. A handle being dragged is left out of this and follows the
// touch.
constexpr float kScreenMargin = 20;  // Pixels.
constexpr float kCheckpointRadius = 20;
/// Canvas units. From far away the handles would otherwise cover each other and what they hold.
constexpr float kLeastSpread = 60;

struct HandlePlace {
    const char* button;
    InHand subject;
    Vec3 side;  ///< In the subject's own axes, and in its radii.
};

// Each name must be a key of `handles`, because `PoseButtons` looks it up with `at`, which throws
// if it is absent.
constexpr HandlePlace kHandles[] = {{"MoveStamp", InHand::Stamp, {}},
                                    {"SizeStamp", InHand::Stamp, kForward},
                                    {"RemoveStamp", InHand::Stamp, kBack},
                                    {"RemovePath", InHand::Path, {}},
                                    {"MoveProp", InHand::Prop, kRight},
                                    {"SizeProp", InHand::Prop, kForward},
                                    {"RemoveProp", InHand::Prop, kBack},
                                    {"LiftProp", InHand::Prop, kLeft},
                                    {"MoveCheckpoint", InHand::Checkpoint, kRight},
                                    {"RemoveCheckpoint", InHand::Checkpoint, kLeft},
                                    {"ApplyCheckpoint", InHand::Checkpoint, kForward},
                                    {"MoveMudStamp", InHand::MudStamp, kRight},
                                    {"SizeMudStamp", InHand::MudStamp, kForward},
                                    {"RemoveMudStamp", InHand::MudStamp, kLeft},
                                    {"ApplyMudStamp", InHand::MudStamp, kBack}};

// Negative for a pixel off the screen. On a screen of 1000 by 600, pixel (950, 300) gives 50.
float GetMinEdgeDistance(Vec2 pixel) {
    const Vec2 nearest = glm::min(pixel, Vec2(Screen::Size()) - pixel);
    return std::min(nearest.x, nearest.y);
}

bool PosWithinScreen(Vec3 screenPos) {
    return screenPos.z > 0 && GetMinEdgeDistance(screenPos) >= kScreenMargin;
}

/// Where a ray from a pixel inside the margin meets it.
Vec2 ProjectVectorOnScreenBorders(Vec2 origin, Vec2 dir) {
    // The nearer border wins. On a screen of 1000 by 600, from (500, 300) along (100, 50), x meets
    // 980 after 4.8 and y meets 580 after 5.6, so the result is (980, 540).
    float reach = kInfinity;
    for (const int axis : {0, 1}) {
        const float border = dir[axis] > 0 ? float(Screen::Size()[axis]) - kScreenMargin : kScreenMargin;
        // A zero component never meets its border and would divide by zero. If both are zero,
        // `reach` stays infinite and the origin is returned.
        if (dir[axis] != 0) reach = std::min(reach, (border - origin[axis]) / dir[axis]);
    }
    return std::isfinite(reach) ? origin + dir * reach : origin;
}

}  // namespace

void LevelEditorUI::OnFrame() {
    UpdateCircleDrawer();
    PoseButtons();
    // Fades the size out after `OnPlacedObjectScaleChanged` has set it to full.
    scaleValueText->element.alpha = MoveTowards(scaleValueText->element.alpha, 0, Time::Delta());
}

// With a base of 5, a scale of 2 and a multiplier of 1.5 this gives 15. Just the x scale is read,
// so the prop is taken to be scaled evenly.
float LevelEditorUI::RingRadiusOf(const Prop& prop) const {
    return currentCircleDrawerRadius * prop.node.LocalScale().x * prop.circleDrawerSizeMultiplier;
}

/// A ring that would leave the screen shrinks to fit, so that its handles stay within reach.
void LevelEditorUI::UpdateCircleDrawer() const {
    // A placed prop comes before a selected checkpoint; with neither, the ring is off.
    const Prop* prop = levelEditor->PlacedProp;
    const Node* subject = prop ? &prop->node : levelEditor->SelectedCheckpoint();
    circleDrawer->SetEnabled(subject != nullptr);
    if (!subject) return;
    const Camera& camera = *levelEditor->mainCamera;
    const Vec3 center = subject->Position();
    const Vec3 middle = camera.WorldToScreen(center);
    circleDrawer->node.SetPosition(center);
    // The fitting casts from the middle towards the margin, so it needs the middle in view.
    // Otherwise the ring keeps its last radius.
    if (!PosWithinScreen(middle)) return;

    const float full = prop ? RingRadiusOf(*prop) : kCheckpointRadius;
    float radius = full;
    for (const Vec3& side : {kForward, kBack, kRight, kLeft}) {
        const Vec3 way = subject->TransformDirection(side);
        if (PosWithinScreen(camera.WorldToScreen(center + way * full))) continue;
        // For a side that is out of view, follow its direction on screen to the margin, then cast
        // that pixel back onto the level plane through the centre. If it lands 12 away and the
        // full radius is 20, the ring shrinks to 12. A ray that misses the plane sets no limit.
        const Vec2 border = ProjectVectorOnScreenBorders(middle, camera.WorldToScreen(center + Flat(way)) - middle);
        const Ray ray = camera.ScreenToRay(border);
        if (const auto reach = ray.HitPlane(center, kUp)) radius = std::min(radius, Distance(ray.At(*reach), center));
    }
    // The minimum wins over fitting: a fitted radius of 1.3 becomes 2 by default.
    circleDrawer->radius = std::max(radius, circleDrawerMinRadius);
    circleDrawer->UpdateCircle();
}

LevelEditorUI::Subject LevelEditorUI::HeldSubject() const {
    LevelEditor& editor = *levelEditor;
    const Terrain& terrain = *editor.ground.terrain;
    const auto around = [](const Node& object, float radius) {
        return Subject{object.Position(), Flat(object.Forward()), radius};
    };
    switch (editor.Holding()) {
        case InHand::Stamp:
            return {terrain.OnGround(editor.stampPosition), Euler(0, editor.stampRotation, 0) * kForward,
                    editor.stampSize};
        case InHand::Path: return {terrain.OnGround(editor.pathPositions.back())};
        // The fitted radius, not the full one, so the handles stand on the ring as drawn.
        case InHand::Prop: return around(editor.PlacedProp->node, circleDrawer->radius);
        case InHand::Checkpoint: return around(*editor.SelectedCheckpoint(), kCheckpointRadius);
        case InHand::MudStamp:
            return around(*editor.SelectedMudStamp()->stampIndicator, editor.SelectedMudStamp()->stampSize);
        // No entry of `kHandles` names these two, so the empty subject returned for them places no
        // handle.
        case InHand::Stroke:
        case InHand::Nothing: break;
    }
    return {};
}

Vec2 LevelEditorUI::ClearOfWindows(Vec2 pixel, float handleRadius) const {
    const Rect window = stepWindows.at(size_t(levelEditor->levelCreationStep))->Require<ui::Element>().placed.Bounds();
    // For a window from (0, 200) to (400, 900) and a handle radius of 30, pixel (300, 950) comes
    // down to y 870. That is still beside the window, above 170, so x moves to 430. Pixel (300,
    // 100) is below it and stays.
    pixel.y = std::min(pixel.y, window.max.y - handleRadius);
    if (pixel.y > window.min.y - handleRadius) pixel.x = std::max(pixel.x, window.max.x + handleRadius);
    return pixel;
}

void LevelEditorUI::PoseButtons() const {
    const Camera& camera = *levelEditor->mainCamera;
    const Subject subject = HeldSubject();
    const Vec2 middle = camera.WorldToScreen(subject.center);
    scaleValueText->node.SetActive(levelEditor->Holding() == InHand::Prop);
    scaleValueText->element.PlaceAt(middle);

    for (const HandlePlace& place : kHandles) {
        ui::Element& handle = *handles.at(place.button);
        handle.node.SetActive(place.subject == levelEditor->Holding());
        if (!handle.node.ActiveSelf()) continue;
        if (levelEditor->Dragging(place.button)) {
            // Moves with a single touch only; with more fingers down the handle waits where it is.
            if (Input::Touches().size() == 1 && handle.screenPlace) *handle.screenPlace += Input::Touches()[0].delta;
            continue;
        }
        const Vec3 way = LookRotation(subject.forward) * place.side;
        // A radius below 1 counts as 1, so that the anchor stays apart from the centre and gives a
        // direction.
        const Vec3 anchor = camera.WorldToScreen(subject.center + way * std::max(subject.radius, 1.0f));
        // An anchor behind the camera has no usable pixel, so the handle keeps its last place.
        if (anchor.z <= 0) continue;
        const Vec2 spoke = Vec2(anchor) - middle;
        // At a canvas scale of 2 this is 120 pixels: a spoke of 45 is stretched to 120, and one of
        // 300 is left as it is.
        const float least = kLeastSpread * handle.node.GetInParents<ui::Canvas>()->Scale();
        handle.PlaceAt(ClearOfWindows(middle + Normalized(spoke) * std::max(Length(spoke), least), least / 2));
    }
}
