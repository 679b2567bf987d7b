// What lies under a finger, and what a tap on it does in each step.
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/editor/level_editor.h"
#include "game/editor/player_route.h"
#include "game/editor/prop.h"

// `farthest` is infinite until the ground turns up, so what is listed ahead of it passes. With the
// ground at 50, the limit is 70: a collider listed later at 65 is kept and one at 80 is dropped.
std::vector<RaycastHit> LevelEditor::HitsAt(Vec2 pixel) const {
    constexpr float kSunkenReach = 20;  // Metres. What is half in the ground counts, and what is behind a hill not.
    std::vector<RaycastHit> seen;
    float farthest = kInfinity;
    for (const RaycastHit& hit : Physics::RaycastAll(mainCamera->ScreenToRay(pixel))) {
        const Node& owner = hit.collider->node;
        const bool onGround = &owner == &terrain().node;
        // Colliders on nodes below the terrain's are skipped, but the terrain's own is not.
        const bool wallOrTrunk = !onGround && owner.IsUnder(terrain().node);
        if (onGround) farthest = hit.distance + kSunkenReach;
        if (!wallOrTrunk && terrain().Covers(hit.point) && hit.distance <= farthest) seen.push_back(hit);
    }
    return seen;
}

// `Surface::Terrain` accepts the terrain alone. The other choice accepts whatever does not belong
// to a route, so a new waypoint is not set on top of a checkpoint's marker. Empty when nothing
// suitable lies under the finger.
std::optional<Vec3> LevelEditor::PointAt(Vec2 pixel, Surface surface) const {
    for (const RaycastHit& hit : HitsAt(pixel)) {
        const Node& owner = hit.collider->node;
        if (surface == Surface::Terrain ? &owner == &terrain().node : !owner.GetInParents<PlayerRoute>())
            return hit.point;
    }
    return std::nullopt;
}

void LevelEditor::OnTouchTap(Vec2 pos, bool fingerMoved, bool doubleTap) {
    using enum LevelCreationStep;
    const LevelCreationStep step = levelCreationStep;
    const bool stamping = terrainModType == TerrainModifyingType::Stamp;
    // Asked before the check for a moved finger, because the lift at the end of a drag is what
    // finishes a drawn path.
    if (step == Modifying && !stamping && TapPath(fingerMoved)) return;
    if (fingerMoved) return;
    // At most one of these runs, as each needs its own step. False means the tap had no use there,
    // for example with a stamp already placed, and `Pick` may then change to another step.
    const bool used =
        (step == Modifying && stamping && TapStamp(pos)) || (step == PlacingObjects && TapToPlaceProp(pos)) ||
        (step == PlacingRoutes && TapRoute(pos, doubleTap)) || (step == AddingMud && TapMud(pos, doubleTap));
    if (!used) Pick(pos);
}

// Starting needs a tap without movement; the next lift ends the drawing, moved or not. Two points
// are too few and are thrown away, three are kept. With a finished path it returns false, which
// leaves the tap to `Pick`.
bool LevelEditor::TapPath(bool fingerMoved) {
    constexpr size_t kFewestPoints = 3;
    if (pathState == PathState::Drawing) {
        pathPositions.size() < kFewestPoints ? RemovePath() : ChangePathState(PathState::FinishedDrawing);
        return true;
    }
    if (pathState != PathState::NotDrawn || fingerMoved) return false;
    ChangePathState(PathState::Drawing);
    return true;
}

bool LevelEditor::TapStamp(Vec2 pos) {
    const auto point = stampState == StampState::NotPlaced ? PointAt(pos, Surface::Terrain) : std::nullopt;
    if (point) PlaceStamp(*point);
    return point.has_value();
}

bool LevelEditor::TapToPlaceProp(Vec2 pos) {
    const auto point = propState == PropPlacementState::Selected ? PointAt(pos, Surface::Scenery) : std::nullopt;
    if (point) PlaceProp(*point);
    return point.has_value();
}

// While a route is selected the tap counts as used even if it hits nothing, so it cannot fall
// through to `Pick` and leave the step. A single tap looks at the first hit alone, so a marker
// listed behind something else is not selected.
bool LevelEditor::TapRoute(Vec2 pos, bool doubleTap) {
    if (routeCreationStep != RouteCreationStep::Selected) return false;
    if (doubleTap) {
        if (const auto point = PointAt(pos, Surface::Scenery)) AddRouteWaypoint(*point);
    } else if (const std::vector<RaycastHit> hits = HitsAt(pos); !hits.empty()) {
        const auto* marker = hits.front().collider->node.GetInParents<PlayerRouteCheckpoint>();
        if (marker) SelectCheckpoint(marker->checkpointID);
    }
    return true;
}

// A tap on another mud stamp selects it. On the selected one it goes on below, so that a double
// tap can add a stamp overlapping it.
bool LevelEditor::TapMud(Vec2 pos, bool doubleTap) {
    const std::vector<RaycastHit> hits = HitsAt(pos);
    if (const int id = hits.empty() ? -1 : MudStampOf(hits.front()); id != -1 && id != selectedMudStampID) {
        SelectMudStamp(id);
        return true;
    }
    const auto point = doubleTap ? PointAt(pos, Surface::Terrain) : std::nullopt;
    if (point) AddMudStamp(*point);
    return point.has_value();
}

// Compares addresses of the marker nodes and returns the index in `mudStamps`, or -1 if the hit is
// no marker.
int LevelEditor::MudStampOf(const RaycastHit& hit) const {
    const auto found =
        std::ranges::find_if(mudStamps, [&](const MudStamp& mud) { return mud.stampIndicator == &hit.collider->node; });
    return found == mudStamps.end() ? -1 : static_cast<int>(found - mudStamps.begin());
}

// Props go first: mud is looked at only when no hit has led to a prop, even if the mud's marker
// comes earlier in the list.
void LevelEditor::Pick(Vec2 pos) {
    const std::vector<RaycastHit> hits = HitsAt(pos);
    for (const RaycastHit& hit : hits) {
        Prop* prop = hit.collider->node.GetInParents<Prop>();
        if (!prop) continue;
        const auto* strewn = prop->node.Get<ExtraObject>();
        // This object was strewn by the preview, and goes when the step change ends it.
        if (strewn && beforePreview_ && beforePreview_->IsNew(*strewn)) continue;
        // Only a strewn object needs room, since adopting it makes one more prop. One that was
        // placed by hand is already counted.
        if (strewn && !HasRoom(LevelEditorTools::PropsParent().ChildCount(), LevelData::kMaxProps, "props on a map"))
            return;
        // First, so that the end of a preview puts the object back on the real ground.
        ChangeLevelCreationStep(LevelCreationStep::PlacingObjects);
        if (strewn) AdoptExtraObject(prop->node);
        return CatchProp(*prop);
    }
    for (const RaycastHit& hit : hits) {
        const int id = MudStampOf(hit);
        if (id == -1) continue;
        // The step change clears the mud selection, so selecting has to come after it.
        ChangeLevelCreationStep(LevelCreationStep::AddingMud);
        return SelectMudStamp(id);
    }
}
