// Patches of mud. While the map is edited they are only markers.
#include "engine/render/sprite.h"
#include "game/editor/level_editor.h"

using namespace LevelEditorTools;

// Null when none is selected. The pointer leads into the vector, so adding or removing a patch can
// leave it dangling.
MudStamp* LevelEditor::SelectedMudStamp() {
    return selectedMudStampID < 0 ? nullptr : &mudStamps.at(selectedMudStampID);
}

void LevelEditor::AddMudStamp(Vec3 pos) {
    if (std::ssize(mudStamps) >= LevelData::kMaxMudStamps) return;
    MudStamp mud{.stampPosition = pos, .stampSize = 20, .mudDepth = 0.3f, .mudViscosity = 3};
    mud.stampIndicator = CreateMudIndicator(mud, terrain());
    mudStamps.push_back(mud);
    // The patch has to be in the list before it is selected, and selected before it is moved, as
    // both steps go by its index.
    SelectMudStamp(static_cast<int>(mudStamps.size()) - 1);
    MoveSelectedMudStampTo(pos);
}

// Takes an index, or -1 to let go. All patches are seated and coloured again, not just the two
// whose selection changes.
void LevelEditor::SelectMudStamp(int id) {
    selectedMudStampID = id;
    for (MudStamp& mud : mudStamps) {
        // The ground may have been reshaped under it.
        mud.stampPosition = terrain().OnGround(WithinMap(mud.stampPosition));
        UpdateMudIndicator(*mud.stampIndicator, mud, terrain());
        mud.stampIndicator->Require<Projector>().material->Set(
            "_Color", &mud == SelectedMudStamp() ? selectedMudStampColor : deselectedMudStampColor);
    }
    mudStampState = id == -1 ? MudStampState::NotSelected : MudStampState::Selected;
    OnSelectedMudStampChanged();
}

Vec3 LevelEditor::FilterMudStampPosition(Vec3 posAttempt, int mudStampID) const {
    const MudStamp& moved = mudStamps.at(mudStampID);
    for (const MudStamp& other : mudStamps) {
        const float apart = other.boundsRadius() + moved.boundsRadius();
        // A patch that is too near is pushed straight away from the other's centre until the
        // bounds touch: with radii of 20 and 10, one at 12 m ends up at 30 m. Each push starts
        // from where the one before has left the position.
        if (&other != &moved && Distance(other.stampPosition, posAttempt) < apart)
            posAttempt = other.stampPosition + Normalized(posAttempt - other.stampPosition) * apart;
    }
    // Done last, because a push may lead over the edge of the map and leaves the height wrong.
    return terrain().OnGround(WithinMap(posAttempt));
}

void LevelEditor::MoveSelectedMudStampTo(Vec3 pos) {
    MudStamp& mud = mudStamps.at(selectedMudStampID);
    mud.stampPosition = FilterMudStampPosition(pos, selectedMudStampID);
    UpdateMudIndicator(*mud.stampIndicator, mud, terrain());
}

void LevelEditor::ChangeMudStampPattern(int newPatternID) {
    MudStamp* mud = SelectedMudStamp();
    if (!mud) return;
    mud->stampTextureID = newPatternID;
    UpdateMudIndicator(*mud->stampIndicator, *mud, terrain());
}

void LevelEditor::ChangeMudDepth(float depth) {
    // The marker is not updated, as it is for a new pattern; just the record changes.
    if (MudStamp* mud = SelectedMudStamp()) mud->mudDepth = depth;
}

void LevelEditor::ChangeMudViscosity(float viscosity) {
    if (MudStamp* mud = SelectedMudStamp()) mud->mudViscosity = viscosity;
}

void LevelEditor::RemoveMudStamp() {
    // Needs a selected patch. The marker goes first, while the record still points to it; later
    // patches then move down one index, so the selection is dropped.
    mudStamps.at(selectedMudStampID).stampIndicator->DestroyNow();
    mudStamps.erase(mudStamps.begin() + selectedMudStampID);
    SelectMudStamp(-1);
}

void LevelEditor::RemoveAllMudStamps() {
    // Emptied before `SelectMudStamp` runs, which would otherwise update markers that went with
    // their parent.
    mudStamps.clear();
    MudStampsParent().DestroyNow();
    SelectMudStamp(-1);
}
