/*
 * Builds the window for the step that generates terrain. It has two panes, one with a single
 * button for random terrain and one with all the settings, and the tabs ask `LevelEditorUI` to
 * change between them. The widgets are stored in the UI's fields, and their buttons call the UI or
 * the editor. Two questions, for a slot of strewn objects and for losing earlier work, are made
 * along with it and stay hidden until something opens them.
 */
#include <fmt/format.h>

#include "content/editor/parts.h"

namespace editor_screen {
namespace {

void AddGroundSettings(const kit::Parent& page, LevelEditorUI& screen) {
    Swatches(Setting(page, "Ground"), LayerSwatches(LevelEditorResources::kBaseLayers), screen.patternImages,
             [&screen](int id) { screen.SetPattern(id); });
    // The last seed is `kSeeds - 1`, because seeds count from 0.
    const auto seed = SliderRow(page, "Seed", 0, MapSettings::kSeeds - 1, "{:.0f}");
    seed.IconButton("dice-5", "Random seed", [&screen] { screen.GenerateRandomSeed(); });
    screen.seedSlider = seed;
    screen.sizeSlider = SliderRow(page, "Size", MapSettings::kMinSize, MapSettings::kMaxSize, "{:.0f} m");
    // Without this a slider could stop at 12.4 while its figures, which have no decimals, say 12.
    screen.seedSlider->wholeNumbers = screen.sizeSlider->wholeNumbers = true;
    screen.bumpsStrengthSlider = SliderRow(page, "Hills", 0, 1);
    screen.flatCenterToggle = page.Toggle("Flat centre", false);
    page.Divider();
    screen.treeDensitySlider = SliderRow(page, "Trees", 0, 1);
    screen.onlyOnEdgesToggle = page.Toggle("Trees by the edges only", false);
    page.Divider();
    screen.enableWaterToggle = page.Toggle("Water", false);
    // The range is so narrow that it takes three decimals: with two, the whole slider would show
    // just 11 different values.
    screen.waterHeightSlider = SliderRow(page, "Water level", 0.45f, 0.55f, "{:.3f}");
    screen.frozenWaterToggle = page.Toggle("Frozen", false);
}

void AddObjectSlots(const kit::Parent& page, LevelEditorUI& screen) {
    page.Divider();
    page.Caption("Objects strewn over the map");
    // A default `MapSettings` is made merely to ask how many slots it has, so the rows follow that
    // array if its length changes. The labels count from 1, the indexes from 0.
    for (int i = 0; i < std::ssize(MapSettings().usedExtraObjects); ++i) {
        const auto slot = page.Item(fmt::format("Objects {}", i + 1), [&screen, i] { screen.ModifyExtraObject(i); });
        // What is kept is the empty text inside the row, for the UI to fill in. Its position in
        // the list is the index that `ModifyExtraObject` gets, provided that the list was empty
        // before.
        screen.extraObjectButtons.emplace_back(*slot.Pad(12, 6).Text("").FontSize(15).Grow());
        slot.Icon("pencil", 20).Muted();
    }
}

Node& SlotEditor(Node& canvas, LevelEditorUI& screen) {
    const kit::Window window = Question(canvas, "Strewn objects", "They appear when you next generate.", "Cancel");
    // Starts without options; they have to be filled in before a kind can be chosen.
    screen.extraObjectDropdown = window.Dropdown("Kind", {}, 0);
    screen.extraObjectDensitySlider = window.Slider("Density", 0, 1, 0);
    screen.extraObjectEdgesOnlyToggle = window.Toggle("By the edges only", false);
    window.Footer().Button("Save", kit::kConfirmKeys, [&screen] { screen.SaveExtraObjectChanges(); }).Primary();
    return window;
}

Node& ResetWarning(Node& canvas, LevelEditor& editor) {
    const kit::Window window = Question(canvas, "Start afresh?",
                                        "New terrain removes all your shaping, props, routes and mud.", "Keep my map");
    // One click does two things: the button's own action closes the question, and the listener
    // added below removes the mods and generates.
    const auto reset = window.Footer().Button("Start afresh", window.Closer()).Danger();
    reset->clicked.Add([&editor] { editor.RemoveAllModsAndProceedGeneratingTerrain(); });
    return window;
}

}  // namespace

void AddGenerationWindow(const kit::Box& canvas, LevelEditorUI& screen, LevelEditor& editor) {
    const StepWindow window(canvas, screen, "Generate the terrain");
    window.Hint("Make terrain until you like it. Then work through the steps above, from left to right.");
    const kit::Box tabs =
        window.body.Tabs({"Random", "Advanced"}, [&screen](int tab) { screen.ToggleMapGenerationApproach(tab == 0); });
    // The UI gets the buttons themselves, so that it can reach a tab without a click on it.
    screen.generationTabs = TabsOf(tabs);

    const kit::Box random = window.body.Column();
    random.Tile("dice-5", "Random terrain", [&editor] { editor.GenerateRandomTerrain(); }).Height(112).Primary();
    screen.randomGenerationWindow = random;

    // It has a list of its own, so that the tabs and the button stay in view.
    const kit::Box advanced = window.panel.Column().Hidden();
    const auto page = advanced.List().Pad(8, 0).Gap(4);
    AddGroundSettings(page, screen);
    AddObjectSlots(page, screen);
    advanced.Column()
        .Pad(8, 0)
        .Button("Generate", [&screen] { screen.GenerateTerrain(); })
        .WithIcon("terrain")
        .Primary();
    // Starts hidden, which agrees with "Random" being the first tab.
    screen.advancedGenerationWindow = advanced;

    // Both questions hang on the canvas and not in this window's panel, so their place and width
    // don't depend on it.
    screen.modifyExtraObjectWindow = SlotEditor(canvas, screen);
    screen.modsResetWarningWindow = ResetWarning(canvas, editor);
}

}  // namespace editor_screen
