// Stamps and paths: placing them, previewing them and making them part of the map.
#include "engine/render/line_renderer.h"
#include "engine/render/sprite.h"
#include "game/editor/level_editor.h"
#include "game/editor/stamp_numbering.h"

using LevelEditorTools::ExtraObjectsParent;

// Drops the stamp and the path alike, so that no preview or half-drawn line of the old type stays
// behind. Their own events are raised before `OnModTypeChanged`.
void LevelEditor::ChangeModType(TerrainModifyingType newType) {
    terrainModType = newType;
    RemoveStamp();
    RemovePath();
    OnModTypeChanged();
}

void LevelEditor::ChangeModAction(ModAction newAction) {
    modAction = newAction;
    OnModActionChanged();
}

// ---- The stamp

void LevelEditor::ChangeStampState(StampState newState) {
    stampState = newState;
    UpdateStampProjector();
    OnStampStateChanged();
}

void LevelEditor::PlaceStamp(Vec3 pos) {
    stampPosition = pos;
    ChangeStampState(StampState::Placed);
}

void LevelEditor::UpdateStampProjector() {
    constexpr float kHeight = 20;
    stampProjector->node.SetActive(stampState == StampState::Placed);
    // Hangs above the stamp and looks straight down, turned by the stamp's rotation.
    stampProjector->node.SetWorldPose({stampPosition + kUp * kHeight, Euler(90, stampRotation, 0)});
    stampProjector->orthographicSize = stampSize;
    stampProjector->material->Set("_ShadowTex", editorResources->stampTextures.at(stampTextureID));
}

// Position, rotation and size are kept. `ApplyAndSaveStamp` relies on that: it calls this first
// and then applies the stamp from those values.
void LevelEditor::RemoveStamp() {
    ChangeStampState(StampState::NotPlaced);
    CancelModPreviewChanges();
}

// ---- The path

void LevelEditor::InitializeLineRenderer() {
    // Has to exist before any path method runs, since they use `lineRenderer` without checking it.
    lineRenderer = Node::Create("Line renderer").Add<LineRenderer>();
    lineRenderer->material = pathMaterial;
    lineRenderer->facing = LineRenderer::Facing::Up;
    UpdatePathSettings();
}

void LevelEditor::UpdatePathSettings() {
    lineRenderer->width = pathWidth;
    pathMaterial->Set("_MainTex", editorResources->pathPatterns.at(selectedPathPattern));
}

/// The line lies on the ground, where the path will act, and not at the level of the path's own points.
void LevelEditor::DrawPathLine(std::optional<Vec3> finger) {
    lineRenderer->points.clear();
    for (const Vec3& point : pathPositions) lineRenderer->points.push_back(terrain().OnGround(point));
    if (finger) lineRenderer->points.push_back(*finger);
}

void LevelEditor::ChangePathState(PathState newState) {
    pathState = newState;
    DrawPathLine();
    OnPathStateChanged();
}

void LevelEditor::AddPathPoint(Vec3 point) {
    // Flattened to the first point's height; `DrawPathLine` looks up the ground again for what is
    // shown.
    if (!pathPositions.empty()) point.y = pathPositions.front().y;
    pathPositions.push_back(point);
}

void LevelEditor::RemovePath() {
    CancelModPreviewChanges();
    // Cleared before the state changes, because `ChangePathState` redraws the line from these
    // points.
    pathPositions.clear();
    ChangePathState(PathState::NotDrawn);
}

// ---- Previewing and applying. Both use the record as its text will have it, or a rebuild would differ.

int LevelEditor::ExtraInt() const {
    // The record has one number whose meaning depends on the action: a kind of object, a texture,
    // or 0 when unused.
    if (modAction == ModAction::AddingExtraObjects) return addingExtraObjectID;
    return modAction == ModAction::Painting ? modPaintTextureID : 0;
}

void LevelEditor::ApplyStamp(bool previewOnly) {
    const auto stamp = AsStored(
        TerrainStamp{modAction, stampTextureID, XZ(stampPosition), stampRotation, stampSize, modStrength, ExtraInt()});
    // Read before applying, which moves the counter on; the difference is how many objects the
    // stamp has added.
    const int firstNewID = ground.lastPlacedExtraObjectID;
    LevelEditorTools::ApplyStamp(ground, stamp, previewOnly);
    if (previewOnly) return;
    stamps.push_back(stamp);
    NumberAsTheBuilderWill(firstNewID);
    // The snapshot is out of date once the stamp is part of the map. Kept, it would let the next
    // cancel wipe the stamp from the ground.
    beforePreview_.reset();
}

void LevelEditor::ApplyPath(bool previewOnly) {
    const auto path =
        AsStored(TerrainPath{modAction, pathPositions, pathWidth, modStrength, selectedPathPattern, ExtraInt()});
    LevelEditorTools::ApplyPath(ground, path, previewOnly);
    DrawPathLine();
    if (previewOnly) return;
    paths.push_back(path);
    beforePreview_.reset();
}

// Objects of stamps are numbered ahead of those of paths, but a new stamp's objects have just got
// the highest numbers. If paths start at 10 and the counter goes from 14 to 17, `added` is 3 and
// the paths then start at 13.
void LevelEditor::NumberAsTheBuilderWill(int firstNewID) {
    const StampNumbering numbering{.firstOfPaths = ground.firstPathObjectID,
                                   .firstNew = firstNewID,
                                   .added = ground.lastPlacedExtraObjectID - firstNewID};
    // These refer to objects by the same numbers, so they have to change along with them.
    for (int& id : ignoredExtraObjectIDs) id = numbering.Renumbered(id);
    std::vector<Ref<ExtraObject>> objects = ExtraObjectsParent().GetAllInChildren<ExtraObject>();
    for (ExtraObject* object : objects) object->ID = numbering.Renumbered(object->ID);
    std::ranges::sort(objects, {}, [](const ExtraObject* object) { return object->ID; });
    for (int i = 0; i < std::ssize(objects); ++i) objects[i]->node.SetSiblingIndex(i);
    ground.firstPathObjectID += numbering.added;
}

void LevelEditor::Preview(void (LevelEditor::*apply)(bool)) {
    Start(Process("Building preview...", [this, apply] {
        // Restoring first keeps previews from piling up. The snapshot is taken once and reused, so
        // each further preview starts from the same ground.
        CancelModPreviewChanges();
        if (!beforePreview_) beforePreview_.emplace(ground);
        (this->*apply)(true);
    }));
}

void LevelEditor::PreviewStamp() {
    Preview(&LevelEditor::ApplyStamp);
}

void LevelEditor::PreviewPath() {
    Preview(&LevelEditor::ApplyPath);
}

void LevelEditor::ApplyAndSaveStamp() {
    if (!HasRoom(stamps.size(), LevelData::kMaxStamps, "stamps on a map")) return;
    Start(Process("Applying stamp...", [this] {
        // Comes first, to take the preview off the ground before the real stamp goes on.
        RemoveStamp();
        ApplyStamp(false);
    }));
}

void LevelEditor::ApplyAndSavePath() {
    if (!HasRoom(paths.size(), LevelData::kMaxPaths, "paths on a map")) return;
    Start(Process("Applying path...", [this] {
        CancelModPreviewChanges();
        ApplyPath(false);
        // Comes last, unlike for a stamp, as it clears the points that `ApplyPath` needs. The
        // snapshot is gone by then, so the cancel inside it does not undo the path.
        RemovePath();
    }));
}

void LevelEditor::CancelModPreviewChanges() {
    // The snapshot stays after restoring, so calling this again does no harm; applying for real is
    // what drops it.
    if (beforePreview_) beforePreview_->Restore(ground);
}

void LevelEditor::CacheSplatMaps() {
    beforeTestDrive_.emplace(ground);
}

void LevelEditor::RestoreSplatMaps() {
    if (beforeTestDrive_) beforeTestDrive_->Restore(ground);
    // Dropped after use, so a second call leaves later work on the ground alone.
    beforeTestDrive_.reset();
}
