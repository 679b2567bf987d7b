// Choosing, placing and copying props.
#include "game/editor/level_editor.h"
#include "game/editor/prop.h"

using namespace LevelEditorTools;

void LevelEditor::ChangePropState(PropPlacementState newState) {
    propState = newState;
    // Letting go does not remove the prop: it loses its highlight and stays on the map.
    if (newState != PropPlacementState::Placed && PlacedProp) std::exchange(PlacedProp, nullptr)->Highlight(false);
    OnPropStateChanged();
}

void LevelEditor::SelectProp(int propID) {
    selectedPropID = propID;
    // Any prop in hand is let go here, so the next `PlaceProp` creates a new one of this kind.
    ChangePropState(PropPlacementState::Selected);
    OnSelectedPropChanged();
}

void LevelEditor::ResetSelectedProp() {
    selectedPropID = -1;
    OnSelectedPropChanged();
}

void LevelEditor::PlaceProp(Vec3 pos) {
    pos = terrain().OnGround(WithinMap(pos));
    if (!PlacedProp) {
        // Spawn points count towards this limit, as they are children too, though `CountProps`
        // leaves them out. When the map is full, `PlacedProp` stays null, which callers have to
        // expect.
        if (!HasRoom(PropsParent().ChildCount(), LevelData::kMaxProps, "props on a map")) return;
        CatchProp(Prop::Create(selectedPropID));
        PlacedProp->node.SetPosition(pos);
    }
    Prop& prop = *PlacedProp;
    if (alignBySlope) {
        AlignByNormal(terrain(), prop.node, prop.frontSupport, prop.rearSupport);
    } else {
        // Keeps the heading and drops any tilt left from an earlier alignment.
        prop.node.SetRotation(LookRotation(Flat(prop.node.Forward())));
    }
    const bool heldByNeighbour = prop.DoSnapping() && prop.snapPosition;
    // A prop held by a neighbour keeps the height that snapping gave it. Otherwise ground at 12
    // with a lift of 1.5 puts it at 13.5.
    pos.y = heldByNeighbour ? prop.node.Position().y : pos.y + prop.currentLift;
    prop.node.SetPosition(pos);
    // Snapped a second time, because setting the position has just moved it off the place the
    // first snapping found.
    prop.DoSnapping();
}

void LevelEditor::CatchProp(Prop& prop) {
    PlacedProp = prop;
    prop.Highlight(true);
    selectedPropID = prop.propID;
    OnSelectedPropChanged();
    ChangePropState(PropPlacementState::Placed);
}

/// A rebuild removes an object that was taken over only at its very end, so until then each cut makes a random draw for
/// it. An empty stand-in takes those draws here.
void LevelEditor::LeaveStandIn(Node& extraObject) {
    Node& standIn = ExtraObjectsParent().AddChild("Taken", extraObject.LocalPosition());
    standIn.Add<ExtraObject>().ID = extraObject.Require<ExtraObject>().ID;
    standIn.SetSiblingIndex(extraObject.SiblingIndex());
}

void LevelEditor::AdoptExtraObject(Node& object) {
    auto& marker = object.Require<ExtraObject>();
    ignoredExtraObjectIDs.push_back(marker.ID);
    LeaveStandIn(object);
    object.SetParent(&PropsParent());
    marker.DestroyNow();
}

void LevelEditor::ApplyProp() {
    ChangePropState(PropPlacementState::NotSelected);
    ResetSelectedProp();
}

void LevelEditor::RemoveProp() {
    if (!PlacedProp) return;
    // Undone while the prop still exists, as its node is destroyed next.
    PlacedProp->ResetSnapping();
    PlacedProp->node.DestroyNow();
    ApplyProp();
}

void LevelEditor::DuplicateProp() {
    constexpr float kAhead = 20;  // Metres.
    const Prop& model = *PlacedProp;
    const Vec3 ahead = model.node.Position() + model.node.Forward() * kAhead;
    // The joint and its mate are chosen before the copy exists, so the copy cannot take up the
    // joint or be found as a neighbour.
    const SnapPoint* joint = model.ClosestFreeSnapPoint(ahead);
    const int mate = joint ? model.GetSuitableSnapPointID(*joint) : -1;

    // Empties `PlacedProp`, so that `PlaceProp` makes a new prop instead of moving the model.
    // `model` stays valid, since the prop itself remains on the map.
    SelectProp(model.propID);
    PlaceProp(ahead);
    // The map was full. The kind stays selected, with nothing in hand.
    if (!PlacedProp) return;
    Prop& copy = *PlacedProp;
    copy.currentLift = model.currentLift;
    copy.node.SetLocalScale(model.node.LocalScale());
    copy.node.SetRotation(model.node.Rotation());
    copy.ToggleExtra0(model.extra0Enabled);
    copy.ToggleExtra1(model.extra1Enabled);
    // Follows the scale and rotation, which both shift the copy's snap points. With the joint at x
    // = 30 and the mate at x = 26, the copy moves by 4.
    if (mate != -1) copy.node.Move(joint->transform->Position() - copy.snapPoints.at(mate).transform->Position());
    // Placed once more, so that the copied lift takes effect and the copy snaps at its new
    // position.
    PlaceProp(copy.node.Position());
    ChangePropState(PropPlacementState::Placed);
}

void LevelEditor::ResetPropScale() {
    PlacedProp->node.SetLocalScale(Vec3(PlacedProp->defaultScale));
    OnPlacedObjectScaleChanged(1);
}

void LevelEditor::SetAlignBySlope(bool align) {
    alignBySlope = align;
    // The prop in hand takes on the new setting at once; the others keep their rotation until they
    // are placed again.
    if (PlacedProp) PlaceProp(PlacedProp->node.Position());
}

int LevelEditor::CountProps() {
    // With 20 children of which 8 are spawn points, the count is 12.
    return PropsParent().ChildCount() - static_cast<int>(GetSpawnPoints().size());
}

void LevelEditor::PreBakeProps() {
    for (Prop* prop : PropsParent().GetAllInChildren<Prop>()) prop->PreBakeProp();
}

void LevelEditor::CancelPreBakeProps() {
    for (Prop* prop : PropsParent().GetAllInChildren<Prop>()) prop->CancelPreBake();
}
