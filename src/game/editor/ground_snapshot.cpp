/*
 * Copies a map's ground before a preview and puts it back afterwards, rewriting heights and
 * weights only where they differ.
 */
#include "game/editor/ground_snapshot.h"

using namespace LevelEditorTools;

GroundSnapshot::GroundSnapshot(const MapGround& ground)
    : heights_(ground.terrain->data->Heights()),
      weights_(ground.terrain->data->Weights()),
      trees_(ground.terrain->data->Trees()),
      lastPlacedExtraObjectID_(ground.lastPlacedExtraObjectID) {}

void GroundSnapshot::Restore(MapGround& ground) const {
    Heightfield& data = *ground.terrain->data;
    if (data.Heights().Values() != heights_.Values()) data.SetHeights({0, 0}, heights_);
    if (data.Weights().Values() != weights_.Values()) data.SetWeights({0, 0}, weights_);
    data.SetTrees(trees_);
    for (Node* object : GetAllChildren(ExtraObjectsParent())) {
        // Objects numbered since the snapshot go; older ones are switched on again, in case the
        // preview hid them.
        IsNew(object->Require<ExtraObject>()) ? object->DestroyNow() : object->SetActive(true);
    }
    // Needs the restored heights, so it follows them.
    CorrectExtraObjectsTransforms(*ground.terrain);
    CorrectCliffsPositions(*ground.terrain);
    ground.lastPlacedExtraObjectID = lastPlacedExtraObjectID_;
}
