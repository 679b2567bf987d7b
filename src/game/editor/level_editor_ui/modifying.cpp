// The window of stamps and paths.
#include "engine/ui/ui.h"
#include "game/editor/level_editor_ui.h"

namespace {

// Runs the window in which terrain is changed by stamps or along paths. A choice made here is
// written to the editor, and `UpdateModTools` then reads the editor again and refreshes marks,
// panels and hints together, so the window keeps no state of its own. Preview, apply and remove
// are shared by both kinds of tool, and `Stamping` decides which of the editor's methods they
// call.
struct ActionTexts {
    const char* name;
    const char* strength;
};

/// By `ModAction`.
constexpr std::array<ActionTexts, 6> kActionTexts{{{"Raising landscape", "Height"},
                                                   {"Lowering landscape", "Height"},
                                                   {"Flattening landscape", "Flattening power"},
                                                   {"Painting pattern", "Paint power"},
                                                   {"Adding extra objects", "Density"},
                                                   {"Cutting extra objects", "Cut power"}}};

// Any type other than `Stamp` is handled as a path.
bool Stamping(const LevelEditor& editor) {
    return editor.terrainModType == TerrainModifyingType::Stamp;
}

}  // namespace

void LevelEditorUI::OnModActionChanged() const {
    const ModAction action = levelEditor->modAction;
    // A new `ModAction` needs its own row in the table, in the same order, or `at` throws here.
    modificationTypeText->text = kActionTexts.at(size_t(action)).name;
    modStrengthText->text = kActionTexts.at(size_t(action)).strength;
    terrainPatternPanel->SetActive(action == ModAction::Painting);
    objectToAddWindow->SetActive(action == ModAction::AddingExtraObjects);
    UpdateModTools();
}

void LevelEditorUI::UpdateModTools() const {
    const LevelEditor& editor = *levelEditor;
    // The pairs hold references, so the button lists are not copied on each refresh.
    const std::pair<const Choice&, int> choices[] = {{modTypeButtons, int(editor.terrainModType)},
                                                     {modActionButtons, int(editor.modAction)},
                                                     {stampButtons, editor.stampTextureID},
                                                     {pathPatternButtons, editor.selectedPathPattern},
                                                     {paintTextureButtons, editor.modPaintTextureID}};
    for (const auto& [buttons, chosen] : choices) Mark(buttons, chosen);

    const bool stamping = Stamping(editor);
    stampSelectorWindow->SetActive(stamping);
    pathSelectorWindow->SetActive(!stamping);
    pathSettingsPanel->SetActive(!stamping);

    // Only a stamp or a path in hand can be worked on. A `Stroke` does not count, so the tools
    // stay disabled during it.
    const bool ready = editor.Holding() == InHand::Stamp || editor.Holding() == InHand::Path;
    modsToolsPanel->interactable = ready;
    applyModText->SetActive(ready);
    tapOnScreenText->SetActive(stamping && !ready);
    // The path hints follow `pathState`: one before anything is drawn, another during the drawing,
    // and neither after that.
    tapTodrawPathText->SetActive(!stamping && editor.pathState == PathState::NotDrawn);
    drawPathText->SetActive(editor.pathState == PathState::Drawing);
}

// The id is stored before the projector is updated, so that the update finds the new one. The
// marks are refreshed by hand, since writing the field raises no event.
void LevelEditorUI::ChangeStampID(int ID) const {
    levelEditor->stampTextureID = ID;
    levelEditor->UpdateStampProjector();
    UpdateModTools();
}

void LevelEditorUI::ChangePathPatternID(int ID) const {
    levelEditor->selectedPathPattern = ID;
    levelEditor->UpdatePathSettings();
    UpdateModTools();
}

// No button is marked for a width, so `UpdateModTools` is not needed.
void LevelEditorUI::ChangePathWidth(float width) const {
    levelEditor->pathWidth = width;
    levelEditor->UpdatePathSettings();
}

void LevelEditorUI::SetPaintTextureID(int id) const {
    levelEditor->ChangeModPaintTextureID(id);
    UpdateModTools();
}

void LevelEditorUI::PreviewMod() const {
    // Option 0, "Trees", gives -1, and option 3 gives kind 2. The dropdown is read at the moment
    // of use, so changing it needs no handler.
    levelEditor->addingExtraObjectID = addingExtraObjectDropdown->Value() - 1;
    Stamping(*levelEditor) ? levelEditor->PreviewStamp() : levelEditor->PreviewPath();
}

void LevelEditorUI::ApplyMod() const {
    // Read again, because the choice may have changed since a preview, or there may have been
    // none.
    levelEditor->addingExtraObjectID = addingExtraObjectDropdown->Value() - 1;
    Stamping(*levelEditor) ? levelEditor->ApplyAndSaveStamp() : levelEditor->ApplyAndSavePath();
}

void LevelEditorUI::RemoveMod() const {
    Stamping(*levelEditor) ? levelEditor->RemoveStamp() : levelEditor->RemovePath();
}
