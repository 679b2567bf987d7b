// Laying out routes. Any change of a route's course gives it a new id, so that old record times no longer count.
#include "game/editor/level_editor.h"
#include "game/editor/player_route.h"

using LevelEditorTools::RandomName;

// The ID is an index into `routes`, and a negative one means no selection. An index past the end
// throws.
PlayerRoute* LevelEditor::SelectedRoute() const {
    return selectedRouteID < 0 ? nullptr : routes.at(selectedRouteID).Get();
}

Node* LevelEditor::SelectedCheckpoint() const {
    const bool picked = SelectedRoute() && selectedCheckpointID >= 0;
    return picked ? SelectedRoute()->checkpoints.at(selectedCheckpointID).Get() : nullptr;
}

void LevelEditor::CreateNewRoute() {
    if (!HasRoom(routes.size(), LevelData::kMaxRoutes, "routes on a map")) return;
    PlayerRoute& route = *routes.emplace_back(PlayerRoute::Create());
    route.routeName = "New route";
    route.routeID = RandomName();
    // The new route is the last one: with two routes before it, it gets index 2.
    SelectRoute(static_cast<int>(routes.size()) - 1);
    OnRouteCreated();
}

// Takes an index, not the route's `routeID` text. The index is stored before the loop, because
// `SelectedRoute` reads it to tell which route is to be unbaked while the others are baked. With
// -1 that is null, so every route gets baked.
void LevelEditor::SelectRoute(int routeID) {
    selectedRouteID = routeID;
    for (PlayerRoute* route : routes) {
        route->UpdateCheckpointMarkers();
        route == SelectedRoute() ? route->UnBakeRoute() : route->BakeRoute();
    }
    ChangeRouteCreationStep(routeID == -1 ? RouteCreationStep::None : RouteCreationStep::Selected);
}

void LevelEditor::ChangeRouteCreationStep(RouteCreationStep newStep) {
    routeCreationStep = newStep;
    // Any other step forgets the checkpoint. `SelectCheckpoint` can therefore store its index
    // first and change the step after.
    if (newStep != RouteCreationStep::ModifyingCheckpoint) selectedCheckpointID = -1;
    OnRouteCreationStepChanged();
}

void LevelEditor::ChangeCurrentRouteName(const std::string& name) {
    routes.at(selectedRouteID)->routeName = name;
}

// Removal closes the gap in the list, so later routes move down by one and the old index would
// mean another route. Hence the selection is cleared at the end.
void LevelEditor::RemoveCurrentRoute() {
    routes.at(selectedRouteID)->node.DestroyNow();
    DropEmpty(routes);
    SelectRoute(-1);
}

void LevelEditor::AddRouteWaypoint(Vec3 pos) {
    PlayerRoute& route = *routes.at(selectedRouteID);
    if (!HasRoom(route.checkpoints.size(), LevelData::kMaxCheckpoints, "checkpoints in a route")) return;
    route.AddCheckpoint(pos);
    route.UpdateCheckpointMarkers();
    route.routeID = RandomName();
}

void LevelEditor::SelectCheckpoint(int id) {
    selectedCheckpointID = id;
    ChangeRouteCreationStep(RouteCreationStep::ModifyingCheckpoint);
}

void LevelEditor::RemoveCheckpoint() {
    PlayerRoute& route = *routes.at(selectedRouteID);
    route.checkpoints.at(selectedCheckpointID)->DestroyNow();
    // The destroyed checkpoint's entry has to go before the markers are updated, so that they are
    // worked out from the remaining checkpoints.
    DropEmpty(route.checkpoints);
    route.UpdateCheckpointMarkers();
    route.routeID = RandomName();
    ApplyCheckpoint();
}

// Entries are dropped after the loop, since shortening the list inside it would upset the
// iteration. Routes with 3, 1 and 2 checkpoints become two, and the last moves from index 2 to 1,
// so indices kept from before may no longer fit.
void LevelEditor::CheckRoutesLenghts() {
    for (PlayerRoute* route : routes) {
        if (route->checkpoints.size() < 2) route->node.DestroyNow();
    }
    DropEmpty(routes);
}
