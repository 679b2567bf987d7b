// The mud window.
#include <fmt/format.h>

#include "engine/ui/ui.h"
#include "game/editor/level_editor_ui.h"

// Passes the chosen pattern to the editor and shows the selected mud stamp's state, or a warning
// when none is selected.
void LevelEditorUI::ChangeMudStampPattern(int ID) const {
    levelEditor->ChangeMudStampPattern(ID);
    OnSelectedMudStampChanged();
}

void LevelEditorUI::OnSelectedMudStampChanged() const {
    const MudStamp* mud = levelEditor->SelectedMudStamp();
    mudWarningMessage->SetActive(!mud);
    adjustMudText->SetActive(mud != nullptr);
    mudStampSettingsGroup->interactable = mud != nullptr;
    mudStampsCountText->text = fmt::format("{}/{}", levelEditor->mudStamps.size(), LevelData::kMaxMudStamps);
    // With no stamp selected, -1 clears the marks, and the sliders below keep their last values.
    Mark(mudStampPatterns, mud ? mud->stampTextureID : -1);
    if (!mud) return;
    mudDepthSlider->Set(mud->mudDepth, ui::Notify::No);
    mudViscositySlider->Set(mud->mudViscosity, ui::Notify::No);
}
