/*
 * Builds the last window, where the map is named, described, uploaded or removed. Typing in a
 * field notifies `LevelEditorUI`, which holds the hints, counts and buttons that reflect the map's
 * state. Upload and removal each take two clicks: the first opens a question, and the answer there
 * calls the UI. Each also has a busy sign that blocks the screen while it is shown.
 */
#include "content/editor/parts.h"

namespace editor_screen {
namespace {

// Applies to the name alone; the description gets no limit here.
constexpr int kLongestName = 40;

void AddQuestions(Node& canvas, LevelEditorUI& screen) {
    const kit::Window upload = Question(canvas, "Upload the map",
                                        "A visible map is listed for everyone. A hidden one is listed only for you, so "
                                        "that you can go on with it later.",
                                        "Cancel", 600);
    // Both answers upload the map. The flag alone tells them apart: false keeps it hidden, true
    // lists it for everyone.
    upload.Footer().Button("Keep hidden", [&screen] { screen.UploadMap(false); }).WithIcon("eye-off").Pad(8, 0);
    upload.Footer().Button("Make visible", [&screen] { screen.UploadMap(true); }).WithIcon("eye").Pad(8, 0).Primary();
    screen.uploadWarningWindow = upload;
    // Made hidden and merely stored; the answers above don't show it themselves, so that is left
    // to the UI.
    screen.mapUploadingWindow = BusySign(canvas, "Uploading map...");

    const kit::Window removal = Question(
        canvas, "Remove the map?", "Nobody will be able to play it. It stays open here until you leave.", "Cancel");
    removal.Footer().Button("Remove from server", [&screen] { screen.RemoveMap(); }).Danger();
    screen.removalWarningWindow = removal;
    screen.mapRemovalWindow = BusySign(canvas, "Removing map...");
}

}  // namespace

void AddPublishingWindow(const kit::Box& canvas, LevelEditorUI& screen) {
    const StepWindow window(canvas, screen, "Publish the map");
    screen.metaWarning = window.Hint("Give your map a name and a description.");
    screen.spawnPointsWarning = window.Hint("It needs at least 8 spawn points.");
    screen.readyToUploadText = window.Hint("Ready. Uploading is also how a map is saved.");

    // Serves both fields and ignores the text it is given, so `MapMetaChanged` has to read the
    // fields itself.
    const auto changed = [&screen](const std::string&) { screen.MapMetaChanged(); };
    screen.mapNameField = window.body.Field("Map name", changed);
    screen.mapNameField->maxLength = kLongestName;
    screen.mapDescriptionField = window.body.Field("Description", changed);
    const kit::Box counts = window.body.Card();
    // The counts are made without values, so the UI has to fill them in.
    screen.spawnPointsCountText = counts.Stat("Spawn points");
    screen.propsCountText = counts.Stat("Props");
    screen.mapVisiblityStatusText = counts.Stat("Visibility");
    window.body.Button("Add spawn point", [&screen] { screen.AddSpawnPoint(); }).WithIcon("map-marker-plus");

    const kit::Box tools = window.Footer();
    // The question doesn't exist yet at this point. The callback looks it up in `screen` at the
    // click, so it is enough that `AddQuestions` runs before the window can be used. Capturing the
    // question itself here would capture nothing.
    screen.mapRemovalButton =
        tools.Button("Remove", [&screen] { screen.removalWarningWindow->SetActive(true); }).WithIcon("delete");
    screen.uploadButton = tools.Button("Upload", [&screen] { screen.uploadWarningWindow->SetActive(true); })
                              .WithIcon("cloud-upload")
                              .Primary();
    // The colours are handed over because the UI picks among them as the map's state changes.
    screen.goodColor = kit::TheTheme().good;
    screen.badColor = kit::TheTheme().bad;
    screen.hiddenColor = Color::Hex(0x6cb4ff);
    AddQuestions(canvas, screen);
}

}  // namespace editor_screen
