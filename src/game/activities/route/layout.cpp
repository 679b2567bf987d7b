// Placing a route's markers, gates and fences.
#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "game/activities/route.h"

namespace {

constexpr float kLookFrom = 10;  // Metres above a thing, for the ground under it.
constexpr float kWaypointHeight = 1;
constexpr float kRopeWidth = 0.3f;

// The list is emptied before the nodes go, so it holds no destroyed ones. Entries that are already
// gone are skipped.
void DestroyAll(Route::Nodes& nodes) {
    for (Node* node : std::exchange(nodes, {})) {
        if (node) node->DestroyNow();
    }
}

Node& AddRope(Node& parent, Vec3 from, Vec3 to) {
    auto& rope = parent.AddChild("Rope").Add<LineRenderer>();
    rope.points = {from, to};
    rope.material = Assets::Require<Material>("Materials/Rope");
    rope.width = kRopeWidth;
    rope.tileLength = 1;
    return rope.node;
}

}  // namespace

// The waypoints come first because everything after them reads their positions, and the fence
// reads their rotations too.
void Route::UpdateRoute() {
    RedrawRoute();
    PlaceStartMarker();
    PlaceFinishMarker();
    PlaceCheckpointGates();
    PlaceEventMark();
    PlaceRopeFence();
}

// Looks for an existing child before adding one, so laying the route out again reuses the same
// holder.
Node& Route::Holder() {
    if (!CheckpointsHolder) CheckpointsHolder = node.Find("Checkpoints");
    if (!CheckpointsHolder) CheckpointsHolder = node.AddChild("Checkpoints");
    return *CheckpointsHolder;
}

/// So that the lowest point of its mesh rests there. The route's own things are no ground.
void Route::SetOnGround(Node& object) const {
    Vec3 place = object.Position();
    // Starts above the object, so one that has sunk into the ground is lifted out again. The first
    // hit that is not part of the route or the object counts as ground, and without one the height
    // is kept.
    for (const RaycastHit& hit : Physics::RaycastAll({place + kUp * kLookFrom, kDown})) {
        if (hit.collider->node.IsUnder(node) || hit.collider->node.IsUnder(object)) continue;
        place.y = hit.point.y;
        break;
    }
    // With ground at 12, a mesh whose lowest point is -0.5 and a scale of 2, the pivot ends up at
    // 13.
    const auto* model = object.GetInChildren<MeshRenderer>();
    if (model && model->mesh) place.y -= model->mesh->LocalBounds().min.y * object.WorldScale().y;
    object.SetPosition(place);
}

// The parent has to settle first, as moving it carries the children along. Each child then finds
// its own ground, which keeps both towers of a gate standing on a slope.
void Route::SetPartsOnGround(Node& object) const {
    SetOnGround(object);
    for (Node* part : object.Children()) SetOnGround(*part);
}

void Route::RedrawRoute() {
    // All waypoints are settled before any is turned, because each rotation depends on the places
    // of the neighbours. Where there is ground, the height is taken from it anew, so repeated
    // calls do not add up the metre.
    for (Node* waypoint : Waypoints) {
        SetOnGround(*waypoint);
        waypoint->Move(kUp * kWaypointHeight);
    }
    const int last = static_cast<int>(Waypoints.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        const Vec3 here = Waypoint(i).Position();
        // The ends of an open route have a neighbour on one side only, and the missing direction
        // stays zero.
        const Vec3 back = i > 0 || Circuit ? Waypoint(i - 1).Position() - here : Vec3();
        const Vec3 ahead = i < last || Circuit ? Waypoint(i + 1).Position() - here : Vec3();
        // Both directions point away from the waypoint, so a straight measures 180 degrees and a
        // hairpin close to 0. The error is a notice: the waypoint is still turned.
        if (i > 0 && i < last && Angle(back, ahead) < 90)
            Log::Error("Waypoint #{} has acute angle. To avoid bugs please make it obtuse.", i);
        // Square to the mean heading: that is the corner's bisector, and it is still there on a straight.
        Waypoint(i).SetRotation(LookRotation(Cross(kUp, Normalized(Flat(ahead)) - Normalized(Flat(back)))));
    }
}

// Destroys the earlier marker, so that a new layout leaves one of each. The heading is flattened
// to keep the marker upright where the course climbs.
void Route::ReplaceMarker(Ref<Node>& marker, const TemplatePtr& source, Vec3 place, Vec3 heading, Node& parent) {
    if (marker) marker->DestroyNow();
    marker = Instantiate(source, {place, LookRotation(Flat(heading))}, &parent);
    SetPartsOnGround(*marker);
}

void Route::PlaceStartMarker() {
    if (!StartTemplate) return;
    const Vec3 start = Waypoint(0).Position();
    ReplaceMarker(SpawnedStart, StartTemplate, start, Waypoint(1).Position() - start, Holder());
}

void Route::PlaceFinishMarker() {
    // A circuit ends where it starts, and FinishLine() falls back on the start marker.
    if (!FinishTemplate || Circuit) return;
    const Vec3 finish = Waypoint(-1).Position();
    // Index -2 is the last waypoint but one, so the finish faces the way the driver arrives.
    ReplaceMarker(SpawnedFinish, FinishTemplate, finish, finish - Waypoint(-2).Position(), Holder());
}

void Route::PlaceEventMark() {
    if (!EventMarkTemplate) return;
    const Vec3 start = Waypoint(0).Position();
    ReplaceMarker(SpawnedEventMark, EventMarkTemplate, start, Waypoint(1).Position() - start, node);
}

void Route::PlaceCheckpointGates() {
    // The old gates go before the templates are checked, so an empty or faulty list leaves the
    // route without gates.
    DestroyAll(SpawnedCheckpoints);
    if (CheckpointsTemplates.empty()) return;
    if (std::ranges::count(CheckpointsTemplates, nullptr) > 0) return Log::Error("One of waypoints prefabs is null");

    // One more gap than gates, which keeps them off the start and the finish: 2 gates on 300 m
    // stand at 100 and 200.
    const float spacing = Length() / float(CheckpointsNumber + 1);
    for (int i = 1; i <= CheckpointsNumber; ++i) {
        const Vec3 place = PointAt(spacing * float(i));
        // Faces the spot where the next gate goes, or the end of the course for the last gate.
        const Quat facing = LookRotation(Flat(PointAt(spacing * float(i + 1)) - place));
        Node& gate = Instantiate(Random::Shared().Pick(CheckpointsTemplates), {place, facing}, &Holder());
        SetPartsOnGround(gate);
        SpawnedCheckpoints.emplace_back(gate);
    }
}

void Route::CreateFenceForAllWaypoints() {
    if (RopeFencedSegments.empty()) return;
    // The first segment is copied before the call because assign() may not be given a reference
    // into the vector it overwrites. Segments that were set by hand are lost.
    RopeFencedSegments.assign(LegCount(), RopeFencedSegment(RopeFencedSegments.front()));
    for (int leg = 0; leg < LegCount(); ++leg) RopeFencedSegments[leg].StartWaypoint = leg;
    PlaceRopeFence();
}

void Route::PlaceRopeFence() {
    DestroyAll(SpawnedFences);
    DestroyAll(SpawnedRopes);
    for (const RopeFencedSegment& segment : RopeFencedSegments) {
        if (segment.FenceTemplate && segment.StartWaypoint >= 0 && segment.StartWaypoint < std::ssize(Waypoints))
            FenceLeg(segment);
    }
}

void Route::FenceLeg(const RopeFencedSegment& segment) {
    std::vector<Vec3> knots;
    for (const int end : {segment.StartWaypoint, segment.StartWaypoint + 1}) {
        // A waypoint's forward points to the right of the course, so the negative side is the
        // left. A SegmentWidth of 10 puts the two posts 20 m apart.
        for (const float side : {-segment.SegmentWidth, segment.SegmentWidth}) {
            Node& post =
                Instantiate(segment.FenceTemplate, Waypoint(end).WorldPose() * Pose{kForward * side}, &Holder());
            SetOnGround(post);
            SpawnedFences.emplace_back(post);
            // Read after the post has settled, so that the rope is tied at its final height.
            knots.push_back(post.Position());
        }
    }
    // The knots lie as start left, start right, end left, end right. Adding 2 therefore gives the
    // post on the same side at the other end.
    for (const int side : {0, 1}) SpawnedRopes.emplace_back(AddRope(Holder(), knots[side], knots[side + 2]));
}
