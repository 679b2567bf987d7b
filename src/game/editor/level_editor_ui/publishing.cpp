// The window that names and uploads the map, and the map's status.
#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/ui/ui.h"
#include "game/editor/level_editor_ui.h"

using LevelEditorTools::GetSpawnPoints;

// Shows the map's name, description and counts, decides whether it may be uploaded, and follows an
// upload or removal to its end. Edits to the fields go to the editor at once, and the upload
// button is then judged by the editor's values, not the fields'. `UploadMap` and `RemoveMap` swap
// the warning for a progress window, which stays until the matching finished event closes it and a
// message tells the result.
void LevelEditorUI::UpdateFinalizingWindow() const {
    mapNameField->Set(levelEditor->mapName, ui::Notify::No);
    mapDescriptionField->Set(levelEditor->mapDescription, ui::Notify::No);
    propsCountText->text = std::to_string(LevelEditor::CountProps());
    spawnPointsCountText->text = fmt::format("{}/{}", GetSpawnPoints().size(), LevelEditor::kSpawnPointsToUpload);
    UpdateUploadButton();
}

void LevelEditorUI::MapMetaChanged() const {
    // Both fields are stored whichever one changed, so one handler serves them both.
    levelEditor->mapName = mapNameField->Value();
    levelEditor->mapDescription = mapDescriptionField->Value();
    UpdateUploadButton();
}

void LevelEditorUI::UpdateUploadButton() const {
    const bool described = !levelEditor->mapName.empty() && !levelEditor->mapDescription.empty();
    // `ssize` keeps the comparison signed. The two conditions have separate warnings, so both can
    // show at once.
    const bool roomForAll = std::ssize(GetSpawnPoints()) >= LevelEditor::kSpawnPointsToUpload;
    metaWarning->SetActive(!described);
    spawnPointsWarning->SetActive(!roomForAll);
    readyToUploadText->SetActive(described && roomForAll);
    uploadButton->interactable = described && roomForAll;
}

void LevelEditorUI::UpdateMapStatus() const {
    const bool uploaded = levelEditor->mapUploaded;
    const bool visible = levelEditor->mapVisible;
    mapUploadStatusText->text = uploaded ? "Uploaded" : "Not uploaded";
    mapUploadStatusText->color = uploaded ? goodColor : badColor;
    // Visibility counts only for an uploaded map, so "Not uploaded" is tested first and hides
    // whatever `mapVisible` holds.
    mapVisiblityStatusText->text = !uploaded ? "Not uploaded" : visible ? "Visible" : "Hidden";
    mapVisiblityStatusText->color = !uploaded ? badColor : visible ? goodColor : hiddenColor;
    mapRemovalButton->interactable = uploaded;
}

void LevelEditorUI::UploadMap(bool makeVisible) const {
    uploadWarningWindow->SetActive(false);
    // Opened before the editor is called: if the call finished at once, `LevelUploadFinished`
    // would close the window first and it would then open for good.
    mapUploadingWindow->SetActive(true);
    levelEditor->UploadMap(makeVisible);
}

void LevelEditorUI::RemoveMap() const {
    // The same order as in `UploadMap`, for the same reason.
    removalWarningWindow->SetActive(false);
    mapRemovalWindow->SetActive(true);
    levelEditor->RemoveMap();
}

void LevelEditorUI::LevelUploadFinished(bool failed) const {
    // Closed on failure as well as success, so the progress window never outlives the upload.
    mapUploadingWindow->SetActive(false);
    failed ? ShowMessage("Error", "An error occurred while uploading")
           : ShowMessage("Success", "Your map was successfully uploaded!");
}

void LevelEditorUI::LevelRemovalFinished(bool failed) const {
    Log::Info("Level removal finished. Failed: {}", text::FromBool(failed));
    mapRemovalWindow->SetActive(false);
    failed ? ShowMessage("Error", "Something went wrong, try again")
           : ShowMessage("Success", "Your map was successfully removed from server!");
}
