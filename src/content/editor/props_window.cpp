/*
 * Builds the window for placing props and the larger selector from which they are chosen. The
 * selector's grid starts empty: the UI is given a function that adds one button for a prop's id,
 * and such a button reports its choice through `SelectProp`. The chosen prop appears in a card in
 * the step's window, with its options below and its tools in the footer. Turning, scaling and
 * duplicating are the editor's work, not done here.
 */
#include "content/editor/parts.h"

namespace editor_screen {
namespace {

Node& PropSelector(Node& canvas, LevelEditorUI& screen) {
    const kit::Window window = kit::Window(canvas, "Props", 880).Closable();
    // The tab's index is the category that `ChangePropCategory` receives, so the order of these
    // names matters.
    screen.propCategoryTabs =
        TabsOf(window.Tabs({"Roads", "Bridges", "Crawling", "Stunts", "Buildings", "General", "All"},
                           [&screen](int tab) { screen.ChangePropCategory(tab); }));
    // The least height keeps the window from shrinking when a category has few props. Seven props,
    // for instance, take two rows of five.
    Node& grid = window.Column().MinSize(0, 376).Grid(5).Gap(12);
    screen.propButtonsParent = grid;
    // Runs long after this function has returned. That works because `grid` is itself a reference,
    // so the capture refers to the node and not to a local variable; the node must still exist
    // when it is called.
    screen.addPropButton = [&screen, &grid](int propID) {
        // The id must be in the dictionary, as `at` doesn't tolerate an unknown one.
        const PropEntry prop = LevelEditorTools::editorResources()->propsDictionary.at(propID);
        const auto cell = kit::Parent(grid).Item(prop.propName, [&screen, propID] { screen.SelectProp(propID); });
        // `Contain` shows the whole picture without distorting it, whatever its proportions.
        cell.Vertical().Gap(4).Picture(prop.propImage, {0, 128})->fit = ui::Image::Fit::Contain;
        cell.Heading(prop.propName).FontSize(20).Centered().OneLine();
    };
    return window.Hidden();
}

void AddPropInHand(const StepWindow& window, LevelEditorUI& screen, LevelEditor& editor) {
    const kit::Box card = window.body.Card().Horizontal().Pad(8).Gap(16);
    // The picture and the name below start empty and are kept for the UI to fill in once a prop is
    // chosen.
    screen.selectedPropImage = card.Picture(nullptr, {88, 88});
    const kit::Box words = card.Column().Gap(2).Grow();
    words.Caption("In hand");
    screen.selectedPropNameText = words.Heading("").OneLine();

    const kit::Box options = window.body.Column().Gap(0);
    screen.alignBySlopeToggle =
        options.Toggle("Follow the slope", false, [&editor](bool on) { editor.SetAlignBySlope(on); });
    const auto extra0 = options.Toggle("First extra", false, [&screen](bool on) { screen.ToggleExtra0(on); });
    const auto extra1 = options.Toggle("Second extra", false, [&screen](bool on) { screen.ToggleExtra1(on); });
    screen.extra0Toggle = extra0;
    screen.extra1Toggle = extra1;
    // "First extra" and "Second extra" are general words. The labels are kept beside their
    // toggles, so that the UI can put in what the prop in hand really offers.
    screen.extra0NameText = LabelOf(extra0);
    screen.extra1NameText = LabelOf(extra1);

    const kit::Box tools = window.Footer().Justified(ui::Align::Start);
    tools.IconButton("arrow-compress", "Reset size", [&editor] { editor.ResetPropScale(); });
    tools.Button("Duplicate", [&editor] { editor.DuplicateProp(); }).WithIcon("content-copy").Pad(8, 0).Grow();
    tools.Button("Done", KeyCode::Enter, [&editor] { editor.ApplyProp(); }).WithIcon("check").Grow().Primary();
    screen.propInteractionMenu = tools;
}

}  // namespace

void AddPropsWindow(const kit::Box& canvas, LevelEditorUI& screen, LevelEditor& editor) {
    const StepWindow window(canvas, screen, "Place props");
    // The 8 is just part of the words, and the publishing window's hint repeats it, so change the
    // two together.
    screen.selectPropText = window.Hint("Choose a prop, or click one on the map. To publish you need 8 spawn points.");
    screen.tapToPlacePropText = window.Hint("Click the ground where it should stand. Zoom in to see it well.");
    screen.adjustPropText = window.Hint("Drag the round handles. Roads and bridges snap together at their ends.");
    const kit::Box choices = window.body.Row().Justified(ui::Align::Stretch);
    choices.Tile("cube-outline", "Choose a prop", [&screen] { screen.OpenPropSelector(); });
    choices.Tile("map-marker-plus", "Add spawn point", [&screen] { screen.AddSpawnPoint(); });
    AddPropInHand(window, screen, editor);
    // The selector hangs on the canvas because, at 880, it is far wider than the step's panel.
    screen.propSelectorWindow = PropSelector(canvas, screen);
}

}  // namespace editor_screen
