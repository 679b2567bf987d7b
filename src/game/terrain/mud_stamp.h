#pragma once

#include "engine/scene/node.h"

/// A patch of mud that an author has laid on a map.
struct MudStamp {
    /// The patterns are part of the map format: their number may only grow.
    static constexpr int kPatterns = 3;

    int stampTextureID = 0;
    float stampRotation = 0;
    Vec3 stampPosition;
    float stampSize = 0;  ///< Half the side of its square.
    float mudDepth = 0;
    float mudViscosity = 0;    ///< The drag on a vehicle in it.
    Ref<Node> stampIndicator;  ///< The editor's marker; not stored.

    float boundsRadius() const { return std::sqrt(2 * stampSize * stampSize); }

    /// "pattern|rotation|x/y/z|size|depth|viscosity".
    std::string Serialize() const;
    /// Throws `std::invalid_argument`, and changes nothing, when a field is missing or bad.
    void Deserialize(std::string_view data);
};

bool DoesPointBelongToMudStamp(const MudStamp& mudStamp, Vec3 point);
