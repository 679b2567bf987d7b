// The props window and the list that props are chosen from.
#include "engine/ui/ui.h"
#include "game/editor/level_editor_ui.h"
#include "game/editor/prop.h"
#include "game/maps/fields.h"

// Lists the props of a category, hands the chosen one to the editor, and shows the selected and
// the placed prop in the window. Opening the selector rebuilds the list for the category last
// used, and choosing a prop closes it. The extras' toggles act straight on the placed prop, and
// `OnPropStateChanged` reads their values back from it.
void LevelEditorUI::ChangePropCategory(int newCategory) {
    selectedPropCategory = newCategory;
    Mark(propCategoryTabs, newCategory);
    // The old cells go first, or each change of category would add to them.
    propButtonsParent->DestroyChildren();
    // With five tabs, category 4 lists everything and 0 to 3 are compared with `PropType`. The
    // tabs must therefore keep the order of that enum.
    const bool everything = newCategory == std::ssize(propCategoryTabs) - 1;
    const std::vector<PropEntry>& props = editorResources->propsDictionary;
    for (int id = 0; id < std::ssize(props); ++id) {
        // The id is the index in the whole dictionary, not the position in the filtered list.
        if (everything || props[id].propType == PropType(newCategory)) addPropButton(id);
    }
}

void LevelEditorUI::OpenPropSelector() {
    ChangePropCategory(selectedPropCategory);
    propSelectorWindow->SetActive(true);
}

void LevelEditorUI::SelectProp(int propID) const {
    levelEditor->SelectProp(propID);
    propSelectorWindow->SetActive(false);
}

void LevelEditorUI::AddSpawnPoint() const {
    // The step changes before the prop is selected, so the selection is made in the step that
    // places it.
    levelEditor->ChangeLevelCreationStep(LevelCreationStep::PlacingObjects);
    SelectProp(LevelEditorResources::kSpawnPointPropID);
}

void LevelEditorUI::ToggleExtra0(bool on) const {
    // The toggle may be called with no prop placed, and then does nothing.
    if (levelEditor->PlacedProp) levelEditor->PlacedProp->ToggleExtra0(on);
}

void LevelEditorUI::ToggleExtra1(bool on) const {
    if (levelEditor->PlacedProp) levelEditor->PlacedProp->ToggleExtra1(on);
}

void LevelEditorUI::OnSelectedPropChanged() const {
    const int id = levelEditor->selectedPropID;
    // A negative id means no selection and must not reach `at`, which would throw.
    selectedPropNameText->text = id < 0 ? "NONE" : editorResources->propsDictionary.at(id).propName;
    selectedPropImage->texture = id < 0 ? nullptr : editorResources->propsDictionary.at(id).propImage;
}

void LevelEditorUI::OnPropStateChanged() const {
    const PropPlacementState state = levelEditor->propState;
    selectPropText->SetActive(state == PropPlacementState::NotSelected);
    tapToPlacePropText->SetActive(state == PropPlacementState::Selected);
    adjustPropText->SetActive(state == PropPlacementState::Placed);
    propInteractionMenu->interactable = state == PropPlacementState::Placed;

    const Prop* prop = levelEditor->PlacedProp;
    // A toggle shows only when a prop is placed and has that extra.
    extra0Toggle->node.SetActive(prop && prop->extra0);
    extra1Toggle->node.SetActive(prop && prop->extra1);
    if (!prop) return;
    extra0NameText->text = prop->extra0Name;
    extra1NameText->text = prop->extra1Name;
    // Set without notifying, so that showing the prop's state is not taken for a change by the
    // user.
    extra0Toggle->Set(prop->extra0Enabled, ui::Notify::No);
    extra1Toggle->Set(prop->extra1Enabled, ui::Notify::No);
}

void LevelEditorUI::OnPlacedObjectScaleChanged(float newScale) const {
    scaleValueText->text = "Size: " + RoundedText(newScale, 10);
    // Full again on each change, which restarts the fade in `OnFrame`.
    scaleValueText->element.alpha = 1;
}
