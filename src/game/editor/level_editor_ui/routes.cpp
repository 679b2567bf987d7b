// The routes window.
#include "engine/ui/ui.h"
#include "game/editor/level_editor_ui.h"
#include "game/editor/player_route.h"

void LevelEditorUI::RouteNameChanged(const std::string& routeName) const {
    levelEditor->ChangeCurrentRouteName(routeName);
    UpdateRouteList();
}

void LevelEditorUI::UpdateRouteList() const {
    for (Node* row : routeButtonsParent->Children()) row->SetActive(false);
    routeButtonsParent->DestroyChildren();
    // The last route gets the first row. The cast to int comes before the subtraction, so with no
    // routes the loop starts at -1 and doesn't run; an unsigned size would wrap round instead.
    for (int i = static_cast<int>(levelEditor->routes.size()) - 1; i >= 0; --i)
        addRouteButton(i, levelEditor->routes[i]->routeName, i == levelEditor->selectedRouteID);
}

void LevelEditorUI::OnRouteCreationStepChanged() const {
    const RouteCreationStep step = levelEditor->routeCreationStep;
    const PlayerRoute* route = levelEditor->SelectedRoute();
    UpdateRouteList();
    selectRouteText->SetActive(step == RouteCreationStep::None);
    tapToPlaceWaypointText->SetActive(step == RouteCreationStep::Selected);
    moveCheckpointText->SetActive(step == RouteCreationStep::ModifyingCheckpoint);
    routeSettingsWindow->interactable = step == RouteCreationStep::Selected;
    // Filled without a notification, since the text comes from the route and isn't an edit by the
    // author. Without a selected route the field is emptied.
    routeNameInputField->Set(route ? route->routeName : "", ui::Notify::No);
}
