// The generation window.
#include <fmt/format.h>

#include "engine/math/random.h"
#include "engine/ui/ui.h"
#include "game/editor/level_editor_ui.h"
#include "game/maps/fields.h"

using enum ui::Notify;

// Carries the generation settings between the window's controls and the editor's
// `pendingSettings`. `OnTerrainValuesRandomized` brings values in, and `GenerateTerrain` gathers
// them all again just before it starts the editor. The chosen pattern and the extra object slots
// are kept in members in between, as no single control holds them. A slot is edited in its own
// small window, which `ModifyExtraObject` opens and `SaveExtraObjectChanges` closes.
void LevelEditorUI::ToggleMapGenerationApproach(bool random) const {
    Mark(generationTabs, random ? 0 : 1);
    randomGenerationWindow->SetActive(random);
    advancedGenerationWindow->SetActive(!random);
}

// Moves the slider alone; the editor learns of the seed when `GenerateTerrain` reads it back.
void LevelEditorUI::GenerateRandomSeed() const {
    seedSlider->Set(float(Random::Shared().Int(0, MapSettings::kSeeds)), No);
}

void LevelEditorUI::SetPattern(int id) {
    selectedTerrainPatternID = id;
    Mark(patternImages, id);
}

void LevelEditorUI::GenerateTerrain() const {
    // Replaces the whole struct, so a setting that is not named here falls back to its default.
    // The names must stay in the order of their declaration.
    levelEditor->pendingSettings = {.seed = int(seedSlider->Value()),
                                    .terrainSize = sizeSlider->Value(),
                                    .bumpsStrength = bumpsStrengthSlider->Value(),
                                    .flatCenter = flatCenterToggle->IsOn(),
                                    .treesDensity = treeDensitySlider->Value(),
                                    .treesByEdgesOnly = onlyOnEdgesToggle->IsOn(),
                                    .waterEnabled = enableWaterToggle->IsOn(),
                                    .frozenWater = frozenWaterToggle->IsOn(),
                                    .waterHeight = waterHeightSlider->Value(),
                                    .mainTextureID = selectedTerrainPatternID,
                                    .usedExtraObjects = usedExtraObjects};
    levelEditor->GenerateTerrain(false);
}

void LevelEditorUI::OnTerrainValuesRandomized() {
    const MapSettings& map = levelEditor->pendingSettings;
    seedSlider->Set(float(map.seed), No);
    sizeSlider->Set(map.terrainSize, No);
    bumpsStrengthSlider->Set(map.bumpsStrength, No);
    treeDensitySlider->Set(map.treesDensity, No);
    waterHeightSlider->Set(map.waterHeight, No);
    onlyOnEdgesToggle->Set(map.treesByEdgesOnly, No);
    flatCenterToggle->Set(map.flatCenter, No);
    enableWaterToggle->Set(map.waterEnabled, No);
    // Copied before the buttons are refreshed, since they read this member and not the editor.
    usedExtraObjects = map.usedExtraObjects;
    UpdateExtraObjectsButtons();
}

// A negative `arrayID` means an empty slot and must be tested before the dictionary lookup. There
// must be a button for each of the three slots, or `at` throws.
void LevelEditorUI::UpdateExtraObjectsButtons() const {
    for (size_t i = 0; i < usedExtraObjects.size(); ++i) {
        const ExtraObjectReference& slot = usedExtraObjects[i];
        extraObjectButtons.at(i)->text =
            slot.arrayID < 0 ? "NONE"
                             : fmt::format("{}\nDensity: {}{}",
                                           editorResources->extraObjectsDictionary.at(slot.arrayID).displayedName,
                                           RoundedText(slot.density, 10), slot.onlyByEdges ? ". By edges" : "");
    }
}

void LevelEditorUI::ModifyExtraObject(int objID) {
    const ExtraObjectReference& slot = usedExtraObjects.at(objID);
    // Remembered so that `SaveExtraObjectChanges` writes to the same slot.
    lastExtraObjectSelected = objID;
    ListExtraObjects(*extraObjectDropdown, "NONE");
    // Set after the options are listed. An empty slot, -1, picks option 0, "NONE", and kind 2
    // picks option 3.
    extraObjectDropdown->Set(slot.arrayID + 1, No);
    extraObjectDensitySlider->Set(slot.density, No);
    extraObjectEdgesOnlyToggle->Set(slot.onlyByEdges, No);
    modifyExtraObjectWindow->SetActive(true);
}

void LevelEditorUI::SaveExtraObjectChanges() {
    // The reverse shift: option 0 becomes -1, an empty slot, though its density and edge flag are
    // stored all the same.
    usedExtraObjects.at(lastExtraObjectSelected) = {extraObjectDropdown->Value() - 1, extraObjectDensitySlider->Value(),
                                                    extraObjectEdgesOnlyToggle->IsOn()};
    modifyExtraObjectWindow->SetActive(false);
    UpdateExtraObjectsButtons();
}
