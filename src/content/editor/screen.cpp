// The editor's screen around its windows: the touch pad, the handles, the bar of steps and the menu.
#include "content/editor/parts.h"
#include "engine/scene/scene.h"
#include "game/editor/level_editor_touch_pad.h"

namespace editor_screen {
namespace {

using kit::Look;

constexpr float kEdge = 16;
constexpr float kAboveBanner = 24;

// Turns the table into hidden icon buttons and files each in `screen.handles` under its button
// name, which is how other code finds it to show and place it.
void AddHandles(const kit::Box& layer, LevelEditorUI& screen) {
    struct Handle {
        const char* button;
        const char* icon;
        const char* name;
        // Rows of the table that give no look get this one, as "SizeStamp" does.
        Look look = Look::Secondary;
    };
    // The first string serves twice, as the button fed by the handle and as its key in
    // `screen.handles`. It must stay unique, since a repeated key would replace the earlier
    // handle, and a renamed one must be renamed wherever it is looked up.
    constexpr Handle kHandles[] = {{"MoveStamp", "cursor-move", "Move the stamp", Look::Glass},
                                   {"SizeStamp", "rotate-right", "Turn and size the stamp"},
                                   {"RemoveStamp", "close", "Discard the stamp", Look::Danger},
                                   {"RemovePath", "close", "Discard the path", Look::Danger},
                                   {"MoveProp", "cursor-move", "Move the prop"},
                                   {"SizeProp", "rotate-right", "Turn and size the prop"},
                                   {"LiftProp", "swap-vertical", "Lift the prop"},
                                   {"RemoveProp", "delete", "Delete the prop", Look::Danger},
                                   {"MoveCheckpoint", "cursor-move", "Move the gate"},
                                   {"RemoveCheckpoint", "delete", "Delete the gate", Look::Danger},
                                   {"ApplyCheckpoint", "check", "Keep the gate", Look::Primary},
                                   {"MoveMudStamp", "cursor-move", "Move the mud"},
                                   {"SizeMudStamp", "rotate-right", "Turn and size the mud"},
                                   {"RemoveMudStamp", "delete", "Delete the mud", Look::Danger},
                                   {"ApplyMudStamp", "check", "Keep the mud", Look::Primary}};
    for (const Handle& handle : kHandles) {
        const auto button =
            layer.IconButton(handle.icon, handle.name).Feeds(handle.button).Styled(handle.look).Hidden();
        button.node.Require<ui::Image>().shadow = 8;
        button->focusable = false;
        button->element.keepOnScreen = true;
        screen.handles[handle.button] = button->element;
    }
    screen.scaleValueText = layer.Heading("").Outlined().OneLine().Hidden();
}

// Leaving loads the menu scene at once and saves nothing on the way, which is why the question
// spells out what will be lost.
Node& Menu(Node& canvas) {
    const kit::Window window =
        Question(canvas, "Leave the editor?",
                 "A map is saved only by uploading it, under Publish. Whatever you have not uploaded will be lost.",
                 "Keep editing");
    window.Footer().Button("Leave", [] { Scene::Load("Menu"); }).Danger();
    return window;
}

void AddTopBar(const kit::Box& bar, LevelEditorUI& screen, LevelEditor& editor, kit::Action testDrive) {
    // The order must follow `LevelCreationStep` from `Generation` on, without gaps, because a
    // tab's step is worked out from its place here. "Routes" has index 3, so it opens the step
    // numbered `Generation` + 3.
    constexpr std::array<std::array<const char*, 2>, 6> kSteps{{{"terrain", "Terrain"},
                                                                {"brush", "Shape"},
                                                                {"cube-outline", "Props"},
                                                                {"flag-checkered", "Routes"},
                                                                {"water", "Mud"},
                                                                {"cloud-upload", "Publish"}}};
    const kit::Box steps = bar.Row().Named("Steps").Backed().Pad(4).Gap(4);
    // `screen.menu` is read when the button is pressed, not now. `AddScreen` fills it in only
    // after this bar is built, so copying it here would capture it too early.
    steps.IconButton("arrow-left", "Leave the editor", KeyCode::Escape, [&screen] { screen.menu->SetActive(true); })
        .Ghost();
    steps.Divider();
    for (int i = 0; i < std::ssize(kSteps); ++i) {
        const auto step = LevelCreationStep(int(LevelCreationStep::Generation) + i);
        // `step` is copied into the callback, as the loop's own value is gone by the time of a
        // click. The tabs are stored in the same order, so `stepTabs[i]` belongs to `Generation` +
        // i.
        const auto tab = steps.Button(kSteps[i][1], [&editor, step] { editor.ChangeLevelCreationStep(step); });
        screen.stepTabs.emplace_back(*tab.WithIcon(kSteps[i][0]).Pad(16, 0).Ghost());
    }
    // Takes up the free width, which keeps the steps at one end of the bar and the upload status
    // and test drive at the other.
    bar.Spacer();
    screen.mapUploadStatusText = bar.Chip("cloud", "");
    bar.Button("Test drive", std::move(testDrive)).WithIcon("steering").Height(56).Glass();
}

void AddLegend(const kit::Box& legend) {
    constexpr std::array<std::array<const char*, 2>, 3> kControls{
        {{"Drag", "move"}, {"Right drag", "turn"}, {"Wheel", "zoom"}}};
    // The legend lies over the touch pad, so it must let the pointer through for a drag to begin
    // there.
    legend->takesPointer = false;
    legend.Icon("mouse", 20).Muted();
    for (const auto& [gesture, effect] : kControls) {
        const kit::Box pair = legend.Row().Gap(6);
        pair.Caption(gesture).Tint(kit::TheTheme().text);
        pair.Caption(effect);
    }
}

// One window serves for all messages: its caption and text are kept in `screen` to be filled in
// before it is shown. Enter and Escape both close it, just as the button does.
void AddMessageWindow(Node& canvas, LevelEditorUI& screen) {
    const kit::Window window(canvas, "Message");
    screen.messageCaption = window.TitleText();
    screen.messageText = window.Text("");
    window.Footer().Button("OK", {KeyCode::Enter, KeyCode::Escape}, window.Closer()).Primary();
    screen.messageWindow = window.Hidden();
}

}  // namespace

// Creates the pad first, then the handles, the legend and the frame with the windows, and last the
// menu, the message and the busy sign. Keep that order when adding a layer, as it is the order of
// the canvas's children.
void AddScreen(const kit::Box& canvas, LevelEditorUI& screen, LevelEditor& editor, kit::Action testDrive) {
    Node& pad = canvas.Layer("Touch pad");
    pad.Add<ui::PointerArea>();
    pad.Add<LevelEditorTouchPad>().levelEditor = editor;
    AddHandles(canvas.Layer("Handles"), screen);
    AddLegend(canvas.Row().Backed().Pad(16, 8).Gap(16).At(kit::kBottomRight, {kEdge, kAboveBanner}));

    const kit::Box frame = canvas.Layer("Frame").Vertical().Pad(kEdge).Gap(12);
    AddTopBar(frame.Row().Gap(12), screen, editor, std::move(testDrive));
    const kit::Box side = frame.Column().Grow().Aligned(ui::Align::Start);
    // This general window belongs to no tab. The six after it come in the order of the tabs in the
    // bar.
    StepWindow(side, screen, "Map editor").Hint("Choose a step above, or click a prop or a patch of mud to change it.");
    AddGenerationWindow(side, screen, editor);
    AddModifyingWindow(side, screen, editor);
    AddPropsWindow(side, screen, editor);
    AddRoutesWindow(side, screen, editor);
    AddMudWindow(side, screen, editor);
    AddPublishingWindow(side, screen);

    screen.menu = Menu(canvas);
    AddMessageWindow(canvas, screen);
    // A single sign stands behind both fields below, one taking it as the window to show and the
    // other as the text to change.
    const auto processing = BusySign(canvas, "");
    screen.processingTerrainWindow = processing;
    screen.processingTerrainText = processing;
}

}  // namespace editor_screen
