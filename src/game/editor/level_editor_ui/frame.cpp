// The step tabs, and the windows that belong to no one step.
#include "engine/ui/ui.h"
#include "game/editor/level_editor_ui.h"
#include "game/foundation/game_state.h"

// Connects the editor's screen to the `LevelEditor` on its node and decides which windows are
// visible at each creation step. `OnCreate` has to run first, since it finds the editor and the
// resources that the other methods read, and `InitializeUI` then fills the controls from the
// editor's state. After that the editor raises events, and the handlers bound here copy its
// current state into windows, texts and marks. A change of step goes through one method that swaps
// the window, closes what lay over it and refreshes the texts.
void LevelEditorUI::OnCreate() {
    editorResources = LevelEditorTools::editorResources();
    levelEditor = node.Require<LevelEditor>();
    LevelEditor& editor = *levelEditor;
    // `bind_front` supplies `this`, so a handler takes just the event's own arguments:
    // `OnPlacedObjectScaleChanged`, for one, gets the new scale.
    const auto listen = [this](auto& event, auto handler) { event.Add(*this, std::bind_front(handler, this)); };
    listen(editor.OnCreationStepChanged, &LevelEditorUI::OnLevelCreationStepChanged);
    listen(editor.OnTerrainValuesRandomized, &LevelEditorUI::OnTerrainValuesRandomized);
    listen(editor.OnModActionChanged, &LevelEditorUI::OnModActionChanged);
    listen(editor.OnModTypeChanged, &LevelEditorUI::UpdateModTools);
    listen(editor.OnStampStateChanged, &LevelEditorUI::UpdateModTools);
    listen(editor.OnPathStateChanged, &LevelEditorUI::UpdateModTools);
    listen(editor.OnSelectedPropChanged, &LevelEditorUI::OnSelectedPropChanged);
    listen(editor.OnPropStateChanged, &LevelEditorUI::OnPropStateChanged);
    listen(editor.OnPlacedObjectScaleChanged, &LevelEditorUI::OnPlacedObjectScaleChanged);
    listen(editor.OnRouteCreationStepChanged, &LevelEditorUI::OnRouteCreationStepChanged);
    listen(editor.OnSelectedMudStampChanged, &LevelEditorUI::OnSelectedMudStampChanged);
    listen(editor.OnLevelUploadFinished, &LevelEditorUI::LevelUploadFinished);
    listen(editor.OnLevelRemovalFinished, &LevelEditorUI::LevelRemovalFinished);
    // Undoes the lock that `InitializeUI` puts on the later steps until there is ground to work
    // on.
    editor.OnTerrainGenerated.Add(*this, [this] { LockStepTabs(false); });
    editor.OnModsResetWarning.Add(*this, [this] { modsResetWarningWindow->SetActive(true); });
    editor.OnProcessingTerrainFinished.Add(*this, [this] { processingTerrainWindow->SetActive(false); });
    editor.OnProcessingTerrainStarted.Add(*this, [this](const std::string& text) {
        processingTerrainText->text = text;
        processingTerrainWindow->SetActive(true);
    });
}

void LevelEditorUI::InitializeUI() {
    OnTerrainValuesRandomized();
    // `OnTerrainValuesRandomized` leaves this toggle and the pattern alone, so both are set here.
    frozenWaterToggle->Set(levelEditor->pendingSettings.frozenWater, ui::Notify::No);
    SetPattern(levelEditor->pendingSettings.mainTextureID);
    ToggleMapGenerationApproach(true);

    modStrengthSlider->Set(levelEditor->modStrength, ui::Notify::No);
    ListExtraObjects(*addingExtraObjectDropdown, "Trees");
    levelEditor->ChangeModAction(ModAction::LandscapeRaising);

    alignBySlopeToggle->Set(levelEditor->alignBySlope, ui::Notify::No);
    propCategoryTabs.back()->node.SetActive(GameState::devRights());
    selectedPropCategory = 0;

    LockStepTabs(true);
    // Called directly, so that the window of the current step shows without waiting for an event.
    OnLevelCreationStepChanged();
}

// Starts at 1 because tab 0, `Generation`, must stay usable: generating is what unlocks the
// others.
void LevelEditorUI::LockStepTabs(bool locked) const {
    for (size_t i = 1; i < stepTabs.size(); ++i) stepTabs[i]->interactable = !locked;
}

void LevelEditorUI::OnLevelCreationStepChanged() const {
    const int step = int(levelEditor->levelCreationStep);
    // Windows are indexed by step, but tabs start at `Generation`. An earlier step gives a
    // negative index, which marks no tab.
    Mark(stepTabs, step - int(LevelCreationStep::Generation));
    for (int i = 0; i < std::ssize(stepWindows); ++i) stepWindows[i]->SetActive(i == step);
    // These open on top of a step's window and would otherwise stay up over the next one.
    for (Node* window : {propSelectorWindow, modsResetWarningWindow, modifyExtraObjectWindow, uploadWarningWindow,
                         removalWarningWindow})
        window->SetActive(false);
    UpdateModTools();
    UpdateFinalizingWindow();
    UpdateMapStatus();
}

void LevelEditorUI::ShowMessage(const std::string& caption, const std::string& body) const {
    messageCaption->text = caption;
    messageText->text = body;
    messageWindow->SetActive(true);
}

// An index outside the list, such as -1, clears every mark.
void LevelEditorUI::Mark(const Choice& buttons, int chosen) {
    for (int i = 0; i < std::ssize(buttons); ++i) buttons[i]->selected = i == chosen;
}

// The options keep the dictionary's order, because callers turn the chosen index back into a kind
// by subtracting 1.
void LevelEditorUI::ListExtraObjects(ui::Dropdown& dropdown, const std::string& none) const {
    std::vector<std::string> options{none};
    for (const ExtraObjectArray& kind : editorResources->extraObjectsDictionary) options.push_back(kind.displayedName);
    dropdown.SetOptions(std::move(options));
}
