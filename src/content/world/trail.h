#pragma once

#include <string>
#include <vector>

#include "engine/math/math.h"

/// The middle line of a trail, on the ground. Distances are metres from its start, as seen from above.
struct Trail {
    /// A smooth, level curve through the places, with points about 2 m apart. A single place gives a single point.
    static Trail Through(const std::vector<Vec2>& places, bool closed = false);

    std::string name;
    float width = 0;
    bool closed = false;       ///< If so, the last point repeats the first.
    std::vector<Vec3> points;  ///< Evenly spaced.
    float spacing = 2;

    float Length() const { return spacing * static_cast<float>(points.size() - 1); }
    /// Beyond the ends a closed trail goes round again, and an open one stops.
    Vec3 PointAt(float distance) const;
    /// Upright and facing along the trail, `right` metres to the side of the line and at its height.
    Pose PoseAt(float distance, float right = 0) const;
    /// Where the trail comes nearest to a place.
    float DistanceAlong(Vec2 place) const;
};
