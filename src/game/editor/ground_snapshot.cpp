#include "game/editor/ground_snapshot.h"

using namespace LevelEditorTools;

GroundSnapshot::GroundSnapshot(const MapGround& ground)
    : heights_(ground.terrain->data->Heights()),
      weights_(ground.terrain->data->Weights()),
      trees_(ground.terrain->data->Trees()),
      lastPlacedExtraObjectID_(ground.lastPlacedExtraObjectID) {
    for (const Node* parent : {&ExtraObjectsParent(), &CliffsParent()}) {
        for (Node* object : parent->Children()) poses_.emplace_back(object, object->WorldPose());
    }
}

void GroundSnapshot::Restore(MapGround& ground) const {
    Heightfield& data = *ground.terrain->data;
    if (data.Heights().Values() != heights_.Values()) data.SetHeights({0, 0}, heights_);
    if (data.Weights().Values() != weights_.Values()) data.SetWeights({0, 0}, weights_);
    data.SetTrees(trees_);
    for (Node* object : GetAllChildren(ExtraObjectsParent())) {
        if (IsNew(object->Require<ExtraObject>())) object->DestroyNow();
    }
    for (const auto& [object, pose] : poses_) {
        if (!object || object->Parent() == &PropsParent()) continue;
        object->SetWorldPose(pose);
        object->SetActive(true);
    }
    ground.lastPlacedExtraObjectID = lastPlacedExtraObjectID_;
}
