#pragma once

#include "game/editor/level_editor_tools.h"

/// A map's ground as it was before a preview: heights, paint, trees and objects. Poses follow from the heights.
class GroundSnapshot {
public:
    explicit GroundSnapshot(const MapGround& ground);

    /// Undoes what has been applied since with `previewOnly`. It can be used again.
    void Restore(MapGround& ground) const;
    /// Whether an extra object came after the snapshot, and so is only a preview.
    bool IsNew(const ExtraObject& object) const { return object.ID >= lastPlacedExtraObjectID_; }

private:
    Grid<float> heights_;
    Grid<float> weights_;
    std::vector<TreeInstance> trees_;
    int lastPlacedExtraObjectID_;
};
