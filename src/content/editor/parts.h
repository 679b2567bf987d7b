// What the editor's windows are made of.
#pragma once

#include "content/screens/kit/kit.h"
#include "game/editor/level_editor_ui.h"

namespace editor_screen {

/// The window of one step, at the left of the screen.
struct StepWindow {
    /// Enters it in `stepWindows`, so they are made in the order of the steps.
    StepWindow(const kit::Parent& canvas, LevelEditorUI& screen, const std::string& title);

    kit::Box panel;
    kit::Box header;  ///< The title's row.
    kit::Box hints;   ///< Says what to do now.
    kit::Parent body;

    /// A line of `hints`.
    Node& Hint(const std::string& words) const;
    /// Equally wide buttons under the body, which scrolls without them.
    kit::Box Footer() const;
};

/// A row with a short label.
kit::Box Setting(const kit::Parent& parent, const std::string& label);
/// A narrow slider with its value in figures, which `format` is the pattern of.
kit::Handle<ui::Slider> SliderRow(const kit::Parent& parent, const std::string& label, float min, float max,
                                  std::string format = "{:.2f}", std::function<void(float)> changed = {});
/// The first text in a widget.
ui::Text& LabelOf(const kit::Parent& widget);

struct Swatch {
    std::string name;
    TexturePtr picture;
};
/// A row of picture buttons.
kit::Box Swatches(const kit::Parent& parent, const std::vector<Swatch>& swatches, LevelEditorUI::Choice& buttons,
                  const std::function<void(int)>& chosen);
/// One for each name.
std::vector<Swatch> Named(const std::vector<TexturePtr>& pictures, const std::vector<std::string>& names);
/// The first of the ground's layers.
std::vector<Swatch> LayerSwatches(int count);
/// The buttons of a bar of tabs.
LevelEditorUI::Choice TabsOf(const kit::Parent& bar);

/// A hidden window with a text and a button that closes it. Add the other answers to its footer.
kit::Window Question(Node& canvas, const std::string& title, const std::string& words, const std::string& decline,
                     float width = 480);
/// A hidden pill with a spinner, which blocks the screen without dimming it. The handle is its text's.
kit::Handle<ui::Text> BusySign(Node& canvas, const std::string& words);

// In the order of the steps.
void AddGenerationWindow(const kit::Box& canvas, LevelEditorUI& screen, LevelEditor& editor);
void AddModifyingWindow(const kit::Box& canvas, LevelEditorUI& screen, LevelEditor& editor);
void AddPropsWindow(const kit::Box& canvas, LevelEditorUI& screen, LevelEditor& editor);
void AddRoutesWindow(const kit::Box& canvas, LevelEditorUI& screen, LevelEditor& editor);
void AddMudWindow(const kit::Box& canvas, LevelEditorUI& screen, LevelEditor& editor);
void AddPublishingWindow(const kit::Box& canvas, LevelEditorUI& screen);

/// All that is on the screen while editing.
void AddScreen(const kit::Box& canvas, LevelEditorUI& screen, LevelEditor& editor, kit::Action testDrive);

}  // namespace editor_screen
