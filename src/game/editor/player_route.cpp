/*
 * Keeps a route as a row of checkpoint nodes, dresses them with markers and draws a line through
 * them. Stored data comes in through Take; Rebuild then adds markers, aligns the checkpoints as
 * the frame budget allows and bakes the route, while Apply only aligns. Markers have to exist
 * before the alignment, which sets their mesh parts on the ground too. ToggleCheckpoints swaps the
 * markers for the sign at the start, and ShowForEditing switches the line and the tap targets
 * along with them.
 */
#include "game/editor/player_route.h"

#include "engine/core/text.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/frame_budget.h"
#include "game/editor/level_editor_tools.h"

namespace {

enum class MudMarkers { Ignore, StandOn };

// Casts down from 50 above the node and takes the first hit that passes the filters. Parts of a
// route are passed over, or markers would stand on each other. Where nothing qualifies, the node
// stays where it is.
void SetOnGround(Node& node, MudMarkers mud) {
    constexpr float kCastHeight = 50;
    for (const RaycastHit& hit : Physics::RaycastAll({node.Position() + kUp * kCastHeight, kDown})) {
        const Node& ground = hit.collider->node;
        if (ground.GetInParents<PlayerRoute>()) continue;
        if (mud == MudMarkers::Ignore && text::Contains(ground.name, "MudIndicator")) continue;
        return node.SetPosition(hit.point);
    }
}

Vec3 Heading(const Node& from, const Node& to) {
    return Normalized(Flat(to.Position() - from.Position()));
}

}  // namespace

PlayerRoute& PlayerRoute::Create() {
    auto& route = LevelEditorTools::RoutesParent().AddChild("Route").Add<PlayerRoute>();
    route.InitializeLineRenderer(LevelEditorTools::editorResources()->routeMaterial);
    return route;
}

Routine PlayerRoute::Rebuild(RouteRecord record, FrameBudget& budget) {
    Take(record);
    CreateMarkers();
    for (size_t i = 0; i < checkpoints.size(); ++i) {
        co_await budget.Room();
        AlignCheckpoint(i);
    }
    UpdateLineRenderer();
    BakeRoute();
}

void PlayerRoute::InitializeLineRenderer(MaterialPtr material) {
    lineRenderer = node.AddChild("Line renderer").Add<LineRenderer>();
    lineRenderer->material = std::move(material);
    lineRenderer->width = 1;
    lineRenderer->facing = LineRenderer::Facing::Up;
}

void PlayerRoute::UpdateLineRenderer() {
    lineRenderer->points = Record().checkpoints;
}

void PlayerRoute::AddCheckpoint(Vec3 position) {
    checkpoints.emplace_back(node.AddChild("Checkpoint", node.InverseTransformPoint(position)));
    // All are aligned again, because the former last checkpoint now has a successor to turn
    // towards.
    AlignCheckpoints();
}

void PlayerRoute::AlignCheckpoints() {
    for (size_t i = 0; i < checkpoints.size(); ++i) AlignCheckpoint(i);
    UpdateLineRenderer();
}

void PlayerRoute::AlignCheckpoint(size_t index) {
    Node& checkpoint = *checkpoints[index];
    SetOnGround(checkpoint, MudMarkers::Ignore);
    const Vec3 arriving = index > 0 ? Heading(*checkpoints[index - 1], checkpoint) : Vec3();
    const Vec3 leaving = index + 1 < checkpoints.size() ? Heading(checkpoint, *checkpoints[index + 1]) : Vec3();
    // Faces midway between the way in and the way out: arriving along (0, 0, 1) and leaving along
    // (1, 0, 0) gives (1, 0, 1), a turn of 45 degrees. The ends have one heading only. Headings
    // ignore height, so the next checkpoint need not be on the ground yet.
    checkpoint.SetRotation(LookRotation(arriving + leaving));
    // Done after the turn, which moves the parts sideways over other ground.
    for (MeshRenderer* part : checkpoint.GetAllInChildren<MeshRenderer>()) SetOnGround(part->node, MudMarkers::StandOn);
}

void PlayerRoute::UpdateCheckpointMarkers() {
    CreateMarkers();
    AlignCheckpoints();
    if (routeIndicator) routeIndicator->SetActive(false);
}

void PlayerRoute::CreateMarkers() {
    const auto resources = LevelEditorTools::editorResources();
    ToggleCheckpoints(true);
    for (int i = 0; i < std::ssize(checkpoints); ++i) {
        for (Node* old : LevelEditorTools::GetAllChildren(*checkpoints[i])) old->DestroyNow();
        const TemplatePtr& source = i == 0                             ? resources->routeStartTemplate
                                    : i + 1 == std::ssize(checkpoints) ? resources->routeFinishTemplate
                                                                       : resources->routeCheckpointTemplate;
        Node& marker = Instantiate(source, checkpoints[i]);
        marker.Require<PlayerRouteCheckpoint>().checkpointID = i;
        if (i == 0) startCheckpoint = marker;
    }
    // Made after the loop, which destroys the children of the first checkpoint and would take the
    // sign with them.
    if (!checkpoints.empty()) routeIndicator = Instantiate(resources->routeIndicatorTemplate, checkpoints.front());
}

void PlayerRoute::ToggleCheckpoints(bool on) {
    if (routeIndicator) routeIndicator->SetActive(!on);
    // For the first checkpoint only the marker is switched, not its node: the sign is a child of
    // that node and would vanish with it.
    if (startCheckpoint) startCheckpoint->SetActive(on);
    for (size_t i = 1; i < checkpoints.size(); ++i) checkpoints[i]->SetActive(on);
}

void PlayerRoute::ShowForEditing(bool editing) {
    lineRenderer->node.SetActive(editing);
    ToggleCheckpoints(editing);
    // ToggleCheckpoints may just have hidden the markers, so hidden ones are searched too.
    for (PlayerRouteCheckpoint* marker : node.GetAllInChildren<PlayerRouteCheckpoint>(Hidden::Include))
        marker->ToggleTapTarget(editing);
}

float PlayerRoute::RouteLength() const {
    float length = 0;
    for (size_t i = 1; i < checkpoints.size(); ++i) {
        if (checkpoints[i - 1] && checkpoints[i])
            length += Distance(checkpoints[i - 1]->Position(), checkpoints[i]->Position());
    }
    return length;
}

RouteRecord PlayerRoute::Record() const {
    RouteRecord record{routeName, routeID};
    for (const Ref<Node>& checkpoint : checkpoints) record.checkpoints.push_back(checkpoint->Position());
    return record;
}

void PlayerRoute::Apply(const RouteRecord& record) {
    Take(record);
    AlignCheckpoints();
}

void PlayerRoute::Take(const RouteRecord& record) {
    routeName = record.routeName;
    routeID = record.routeID;
    checkpoints.clear();
    for (const Vec3& position : record.checkpoints)
        checkpoints.emplace_back(node.AddChild("Checkpoint", node.InverseTransformPoint(position)));
}
