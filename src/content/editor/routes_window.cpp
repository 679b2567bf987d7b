/*
 * Builds the window in which routes are laid out and hands its changeable parts to `screen`. The
 * buttons call the editor directly, while a typed name goes through `screen.RouteNameChanged`. The
 * route list starts empty and gets its rows through the `addRouteButton` callback. The callbacks
 * keep references to the editor, the screen and the list node, so all three must outlive the
 * window.
 */
#include "content/editor/parts.h"

namespace editor_screen {

void AddRoutesWindow(const kit::Box& canvas, LevelEditorUI& screen, LevelEditor& editor) {
    constexpr int kLongestName = 32;
    const StepWindow window(canvas, screen, "Lay out routes");
    screen.selectRouteText = window.Hint("A route is a race against the clock. Add one, or choose one to change it.");
    screen.tapToPlaceWaypointText =
        window.Hint("Double-click the ground to add a gate; a route needs two. Click a gate to move it.");
    screen.moveCheckpointText = window.Hint("Drag the gate by its handle, and click the tick when it stands well.");
    window.body.Button("Add a route", [&editor] { editor.CreateNewRoute(); }).WithIcon("plus");

    Node& list = window.body.Column().Named("Route list").Gap(6);
    screen.routeButtonsParent = list;
    // A row keeps its own copy of `index`, so the rows must be made again once routes are
    // renumbered, or a click selects the wrong one.
    screen.addRouteButton = [&editor, &list](int index, const std::string& name, bool selected) {
        const auto row = kit::Parent(list).Item(name, [&editor, index] { editor.SelectRoute(index); });
        row.Selected(selected).Icon("flag-checkered").Accent();
        row.Text(name).OneLine().Grow();
    };

    const kit::Box settings = window.Footer().Vertical().Justified(ui::Align::Start);
    settings.Divider();
    screen.routeNameInputField =
        settings.Field("Route name", [&screen](const std::string& name) { screen.RouteNameChanged(name); });
    screen.routeNameInputField->maxLength = kLongestName;
    const kit::Box tools = settings.Row().Justified(ui::Align::Stretch);
    tools.Button("Delete route", [&editor] { editor.RemoveCurrentRoute(); }).WithIcon("delete").Pad(8, 0);
    tools.Button("Done", [&editor] { editor.ApplyRoute(); }).WithIcon("check").Primary();
    screen.routeSettingsWindow = settings;
}

}  // namespace editor_screen
