/*
 * Builds the window for shaping the land with stamps and paths. The player chooses a shape and an
 * action, places or draws it, adjusts it, and then previews, applies or discards it with the
 * footer's tools. Some choices go straight to `LevelEditor`, others pass through `LevelEditorUI`,
 * which also receives the widgets. Buttons report their index, so the order in which they are
 * listed here is part of their meaning.
 */
#include "content/editor/parts.h"

namespace editor_screen {
namespace {

void AddActions(const kit::Parent& body, LevelEditorUI& screen, LevelEditor& editor) {
    // By `ModAction`.
    constexpr std::array<std::array<const char*, 2>, 6> kActions{{{"arrow-up-bold", "Raise"},
                                                                  {"arrow-down-bold", "Lower"},
                                                                  {"blur", "Smooth"},
                                                                  {"brush", "Paint"},
                                                                  {"pine-tree", "Add"},
                                                                  {"content-cut", "Cut"}}};
    const kit::Box grid = body.Grid(3).Gap(6);
    // The index is cast to `ModAction`, so the table must keep the order of that enum. For
    // example, i = 3 is labelled "Paint" and sends `ModAction(3)`; swapping two entries would make
    // their buttons do each other's work.
    for (int i = 0; i < std::ssize(kActions); ++i) {
        const auto [icon, label] = kActions[i];
        const auto button = grid.Button(label, [&editor, i] { editor.ChangeModAction(ModAction(i)); });
        button.WithIcon(icon).Pad(4, 0).Gap(4);
        // Smaller words, as three buttons with icons have to share the width of a narrow window.
        LabelOf(button).style.size = 19;
        screen.modActionButtons.emplace_back(*button);
    }
}

void AddShapes(const kit::Parent& body, LevelEditorUI& screen, LevelEditor& editor) {
    const auto resources = LevelEditorTools::editorResources();
    // The tab's index is cast to `TerrainModifyingType`, so "Stamp" must stay at 0 and "Path" at
    // 1.
    screen.modTypeButtons =
        TabsOf(body.Tabs({"Stamp", "Path"}, [&editor](int type) { editor.ChangeModType(TerrainModifyingType(type)); }));
    // Both rows are made now and kept apart, one for each tab. The names are matched to the
    // textures by position, so a further texture needs a further name here.
    screen.stampSelectorWindow =
        Swatches(body, Named(resources->stampTextures, {"Dome", "Plateau", "Square", "Peak", "Ring", "Moguls"}),
                 screen.stampButtons, [&screen](int id) { screen.ChangeStampID(id); });
    screen.pathSelectorWindow =
        Swatches(body, Named(resources->pathPatterns, {"Round", "Flat", "Ruts"}), screen.pathPatternButtons,
                 [&screen](int id) { screen.ChangePathPatternID(id); });
}

void AddSettings(const kit::Parent& body, LevelEditorUI& screen, LevelEditor& editor) {
    // The layers after the mud follow from the slope and the water, and would not stay painted.
    const int paints = LevelEditorTools::editorResources()->mudTextureID + 1;
    // The count includes the mud itself: if `mudTextureID` were 5, layers 0 to 5 would be offered.
    // The id that is reported is the layer's index.
    screen.terrainPatternPanel = Swatches(body, LayerSwatches(paints), screen.paintTextureButtons,
                                          [&screen](int id) { screen.SetPaintTextureID(id); });
    // One widget is stored in two fields, once for its choice and once as the thing to show or
    // hide. Its options are filled in later.
    const auto objects = body.Dropdown("Objects", {}, 0);
    screen.addingExtraObjectDropdown = objects;
    screen.objectToAddWindow = objects;

    const kit::Box sliders = body.Column().Gap(0);
    const auto strength =
        SliderRow(sliders, "Strength", 0, 1, "{:.2f}", [&editor](float value) { editor.modStrength = value; });
    screen.modStrengthSlider = strength;
    // The first text in the row is the label "Strength", because `Setting` adds it before the
    // slider and the figures. Keeping it lets the UI reword it.
    screen.modStrengthText = LabelOf(strength);
    const auto width =
        SliderRow(sliders, "Width", 4, 40, "{:.0f} m", [&screen](float value) { screen.ChangePathWidth(value); });
    // A slider row starts at its minimum, here 4, so the editor's present width is put in.
    // `Notify::No` keeps this from calling `ChangePathWidth` as if the player had moved the
    // slider.
    width->Set(editor.pathWidth, ui::Notify::No);
    screen.pathSettingsPanel = width;
}

}  // namespace

void AddModifyingWindow(const kit::Box& canvas, LevelEditorUI& screen, LevelEditor& editor) {
    const StepWindow window(canvas, screen, "Shape the land");
    screen.modificationTypeText = window.header.Caption("").OneLine();
    // These four hints belong to successive moments of the work. All are made here, and the UI
    // holds each one so that it can show the one that fits.
    screen.tapOnScreenText = window.Hint("Choose a shape and an action, then click the ground to place the stamp.");
    screen.tapTodrawPathText = window.Hint("Click the ground once to pick up the pen. Then you can draw.");
    screen.drawPathText = window.Hint("Now hold the button down and drag to draw the path.");
    screen.applyModText = window.Hint("Adjust it, and try it with Preview. Nothing stays until you Apply.");
    AddShapes(window.body, screen, editor);
    window.body.Divider();
    AddActions(window.body, screen, editor);
    AddSettings(window.body, screen, editor);

    // `Footer` stretches its buttons to equal widths. Here the icon button should stay small, so
    // the row is packed from the start and the two growing buttons share the rest.
    const kit::Box tools = window.Footer().Justified(ui::Align::Start);
    tools.IconButton("delete", "Discard", [&screen] { screen.RemoveMod(); });
    tools.Button("Preview", [&screen] { screen.PreviewMod(); }).WithIcon("eye").Pad(8, 0).Grow();
    tools.Button("Apply", KeyCode::Enter, [&screen] { screen.ApplyMod(); }).WithIcon("check").Grow().Primary();
    screen.modsToolsPanel = tools;
}

}  // namespace editor_screen
