/*
 * Builds the window for laying patches of mud: hints and a count above, then the pattern, depth
 * and thickness of a patch. The pattern goes through `LevelEditorUI`, while the two sliders and
 * the removal of all mud call the editor directly.
 */
#include "content/editor/parts.h"

namespace editor_screen {

void AddMudWindow(const kit::Box& canvas, LevelEditorUI& screen, LevelEditor& editor) {
    const StepWindow window(canvas, screen, "Add mud");
    screen.mudStampsCountText = window.header.Number("").FontSize(21).Accent();
    screen.mudWarningMessage = window.Hint("Double-click the ground to add a patch of mud, or click one to change it.");
    screen.adjustMudText = window.Hint("Drag the round handles. It turns into real mud when you drive.");

    const kit::Box settings = window.body.Column().Gap(4);
    Swatches(Setting(settings, "Pattern"),
             Named(LevelEditorTools::editorResources()->mudStampTextures, {"Wallow", "Lane", "Puddles"}),
             screen.mudStampPatterns, [&screen](int id) { screen.ChangeMudStampPattern(id); });
    // Starts at 0.1, so that this slider can't make a patch without depth.
    screen.mudDepthSlider =
        SliderRow(settings, "Depth", 0.1f, 1, "{:.1f} m", [&editor](float depth) { editor.ChangeMudDepth(depth); });
    screen.mudViscositySlider =
        SliderRow(settings, "Thickness", 0, 10, "{:.1f}", [&editor](float drag) { editor.ChangeMudViscosity(drag); });
    // The three settings are kept as one group, so they can be shown or hidden together. The
    // button below is outside it, because it concerns all patches and not a chosen one.
    screen.mudStampSettingsGroup = settings;
    window.Footer().Button("Remove all mud", [&editor] { editor.RemoveAllMudStamps(); }).WithIcon("delete-sweep");
}

}  // namespace editor_screen
