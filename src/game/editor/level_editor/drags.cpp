// What the handles on the screen do, and the stroke that draws a path.
#include "engine/input/input.h"
#include "game/editor/level_editor.h"
#include "game/editor/level_editor_ui.h"
#include "game/editor/player_route.h"
#include "game/editor/prop.h"

namespace {

/// Has no handle: it is the finger on the touch pad.
constexpr std::string_view kStroke = "DrawPath";

// Empty for no touch and for two or more, so a drag pauses while a second finger is down.
std::optional<Vec2> OnlyFinger() {
    const std::vector<Touch>& touches = Input::Touches();
    return touches.size() == 1 ? std::optional(touches.front().position) : std::nullopt;
}

/// 0..360.
float Yaw(Vec3 direction) {
    // Zero along +z and growing towards +x: (1, 0, 0) gives 90, and (-1, 0, 0) gives -90, which
    // becomes 270.
    return Repeat(std::atan2(direction.x, direction.z) * kRadToDeg, 360);
}

}  // namespace

// One kind of drag: the button that feeds it, what must be in hand for it, what the finger slides
// over, and the method that gets each frame's movement. `dragging_` keeps views of the button
// names, so they have to be literals or live as long.
struct LevelEditor::Drag {
    std::string_view button;
    InHand subject;
    Surface surface;
    void (LevelEditor::*move)(const Pull&);
};

std::span<const LevelEditor::Drag> LevelEditor::Drags() {
    // Static, since the returned span points into it.
    static constexpr Drag kDrags[] = {
        {kStroke, InHand::Stroke, Surface::Terrain, &LevelEditor::DrawPath},
        {"MoveProp", InHand::Prop, Surface::Terrain, &LevelEditor::MoveProp},
        {"SizeProp", InHand::Prop, Surface::Terrain, &LevelEditor::SizeProp},
        {"MoveStamp", InHand::Stamp, Surface::Terrain, &LevelEditor::MoveStamp},
        {"SizeStamp", InHand::Stamp, Surface::Terrain, &LevelEditor::SizeStamp},
        {"LiftProp", InHand::Prop, Surface::Screen, &LevelEditor::LiftProp},
        {"MoveCheckpoint", InHand::Checkpoint, Surface::Scenery, &LevelEditor::MoveCheckpoint},
        {"MoveMudStamp", InHand::MudStamp, Surface::Terrain, &LevelEditor::MoveMudStamp},
        {"SizeMudStamp", InHand::MudStamp, Surface::Terrain, &LevelEditor::SizeMudStamp}};
    return kDrags;
}

// Input comes first, because the camera holds still or stops panning according to the drags under
// way. The drags come last, so the point under the finger is found with the camera where it now
// stands.
void LevelEditor::OnFrame() {
    DoInput();
    DoCamera();
    for (const Drag& drag : Drags()) {
        if (Dragging(drag.button)) RunDrag(drag);
    }
}

void LevelEditor::DoInput() {
    struct Click {
        const char* button;
        InHand subject;
        void (LevelEditor::*act)();
    };
    static constexpr Click kClicks[] = {{"RemoveStamp", InHand::Stamp, &LevelEditor::RemoveStamp},
                                        {"RemovePath", InHand::Path, &LevelEditor::RemovePath},
                                        {"RemoveProp", InHand::Prop, &LevelEditor::RemoveProp},
                                        {"ApplyCheckpoint", InHand::Checkpoint, &LevelEditor::ApplyCheckpoint},
                                        {"RemoveCheckpoint", InHand::Checkpoint, &LevelEditor::RemoveCheckpoint},
                                        {"RemoveMudStamp", InHand::MudStamp, &LevelEditor::RemoveMudStamp},
                                        {"ApplyMudStamp", InHand::MudStamp, &LevelEditor::ApplyMudStamp}};
    for (const Click& click : kClicks) {
        // What is in hand is asked anew for every button, as an earlier click may have emptied it.
        // `RemoveMudStamp`, for one, leaves no patch selected, and a second act on it would index
        // the list with -1.
        if (Holding() == click.subject && Input::VirtualButtonReleased(click.button)) (this->*click.act)();
    }
    for (const Drag& drag : Drags()) {
        const bool held = drag.button == kStroke ? draggingScreen : Input::VirtualButton(std::string(drag.button));
        // A drag also ends when its subject leaves the hand, even with the button still down. The
        // move methods count on this: they use the prop, checkpoint or patch in hand without
        // checking for it.
        if (!held || Holding() != drag.subject) {
            // `insert` reports true just for a name that was not there yet, so `BeginDrag` runs
            // once, on the first frame of the drag.
            dragging_.erase(drag.button);
        } else if (dragging_.insert(drag.button).second) {
            BeginDrag(drag);
        }
    }
}

void LevelEditor::BeginDrag(const Drag& drag) {
    lookPos_ = SizingPoint();
    // Forgotten, or the first shift would be measured from where an earlier drag ended.
    lastRaycastPos.reset();
    if (const auto finger = OnlyFinger()) {
        lastTouchPos = *finger;
        lastRaycastPos = PointAt(*finger, drag.surface);
    }
}

void LevelEditor::RunDrag(const Drag& drag) {
    const std::optional<Vec2> finger = OnlyFinger();
    if (!finger) return;
    // Stores the new position while taking the difference from the old one.
    Pull pull{.pixels = *finger - std::exchange(lastTouchPos, *finger)};
    if (drag.surface != Surface::Screen) {
        const std::optional<Vec3> point = PointAt(*finger, drag.surface);
        // The last point is kept when the finger is over nothing, so the next hit makes up for the
        // whole gap.
        if (!point) return;
        pull.point = *point;
        // Without an earlier point the shift is zero, and the subject stays where it is.
        pull.shift = *point - std::exchange(lastRaycastPos, point).value_or(*point);
    }
    (this->*drag.move)(pull);
}

// Follows whatever is in hand: the prop first, then the selected patch, otherwise the stamp. The
// sizing drags start from this point and add the finger's shifts to it, so the subject does not
// jump to the finger when touched.
Vec3 LevelEditor::SizingPoint() {
    if (PlacedProp) return PlacedProp->node.Position() + PlacedProp->node.Forward() * ui->RingRadiusOf(*PlacedProp);
    if (const MudStamp* mud = SelectedMudStamp())
        return mud->stampPosition + mud->stampIndicator->Forward() * mud->stampSize;
    return stampPosition + Euler(0, stampRotation, 0) * kForward * stampSize;
}

void LevelEditor::DrawPath(const Pull& pull) {
    if (pathPositions.empty()) {
        pathPositions.assign(2, pull.point);
    } else if (Distance(XZ(pull.point), XZ(pathPositions.back())) > pathWaypointsDistance) {
        AddPathPoint(pull.point);
    }
    DrawPathLine(pull.point);
    // The first point counts twice: with a limit of 100, the stroke ends at 101 entries, which are
    // 100 different points. The state change also redraws the line without its loose end at the
    // finger.
    if (std::ssize(pathPositions) > maxPathWaypoints) ChangePathState(PathState::FinishedDrawing);
}

void LevelEditor::MoveStamp(const Pull& pull) {
    PlaceStamp(stampPosition + Flat(pull.shift));
}

void LevelEditor::SizeStamp(const Pull& pull) {
    // For a stamp at the origin with rotation 0 and size 10, the point starts at (0, 0, 10). A
    // shift of (10, 0, 0) takes it to (10, 0, 10), which gives a rotation of 45 and a size of
    // about 14.1.
    lookPos_ += Flat(pull.shift);
    stampRotation = Yaw(lookPos_ - stampPosition);
    stampSize = Distance(lookPos_, stampPosition);
    UpdateStampProjector();
}

void LevelEditor::MoveProp(const Pull& pull) {
    PlaceProp(PlacedProp->node.Position() + pull.shift);
}

void LevelEditor::SizeProp(const Pull& pull) {
    Prop& prop = *PlacedProp;
    lookPos_ += Flat(pull.shift);
    prop.node.LookAt(lookPos_, prop.node.Up());
    // Turns the ring's radius back into a scale, by taking out the drawer's radius and the prop's
    // own multiplier.
    const float wanted =
        Distance(prop.node.Position(), lookPos_) / ui->currentCircleDrawerRadius / prop.circleDrawerSizeMultiplier;
    // Goes in tenths of the default scale. With a default of 2 and a wanted scale of 2.64 within
    // the limits, 13.2 rounds to 13, the ratio is 1.3 and the scale 2.6.
    const float ratio = Round(10 * Clamp(wanted, prop.minScale, prop.maxScale) / prop.defaultScale) / 10;
    prop.node.SetLocalScale(Vec3(ratio * prop.defaultScale));
    OnPlacedObjectScaleChanged(ratio);
    // Placed again where it stands, to redo its alignment and snapping at the new size.
    PlaceProp(prop.node.Position());
}

void LevelEditor::LiftProp(const Pull& pull) {
    Prop& prop = *PlacedProp;
    // The whole length of the movement counts, and its vertical part just gives the sign: (30, 40)
    // pixels are 50 long, or 1 m at 0.02.
    const float lift = Length(pull.pixels) * Sign(pull.pixels.y) * liftSensevitity;
    prop.currentLift = Clamp(prop.currentLift + lift, prop.minLift, prop.maxLift);
    // `PlaceProp` takes the height from the ground and adds the lift afresh, so passing the lifted
    // position does not add it twice.
    PlaceProp(prop.node.Position());
}

void LevelEditor::MoveCheckpoint(const Pull& pull) {
    Node& checkpoint = *SelectedCheckpoint();
    // The shift keeps its height here, as this drag slides over scenery and not just the terrain.
    checkpoint.SetPosition(WithinMap(checkpoint.Position() + pull.shift));
    SelectedRoute()->AlignCheckpoints();
    // A route with a moved checkpoint gets a new ID, so it no longer goes by the one it had with
    // the old course.
    SelectedRoute()->routeID = LevelEditorTools::RandomName();
}

void LevelEditor::MoveMudStamp(const Pull& pull) {
    MoveSelectedMudStampTo(SelectedMudStamp()->stampPosition + Flat(pull.shift));
}

void LevelEditor::SizeMudStamp(const Pull& pull) {
    MudStamp& mud = *SelectedMudStamp();
    lookPos_ += Flat(pull.shift);
    // `lookPos_` itself is not limited. Pulled out to 60 m with a maximum of 40, the patch starts
    // to shrink after the finger has come back 20 m.
    const Vec3 reach = Flat(lookPos_ - mud.stampPosition);
    mud.stampRotation = Yaw(reach);
    mud.stampSize = Clamp(Length(reach), minMudStampSize, maxMudStampSize);
    // Comes after the new size, which decides how far the patch has to keep from the others.
    MoveSelectedMudStampTo(mud.stampPosition);
}
