// The leaves and stems of the plants on the shown terrains, as the eye meets them. Nothing collides with them but
// their trunks, so whatever must see past them, or keep out of them, asks here.
#pragma once

#include <optional>

#include "engine/heightfield/terrain.h"
#include "engine/math/geometry.h"
#include "engine/render/view.h"
#include "engine/scene/template.h"

/// The triangles of a kind of plant, in its own space, with its foot at the origin.
class PlantShape {
public:
    /// Built once for each model, and kept.
    static const PlantShape& Of(const TemplatePtr& model);

    float radius = 0;  ///< About its upright axis.
    float height = 0;

    /// Where, from 0 at `from` to 1 at `to`, the segment first meets it, from either side.
    std::optional<float> Crossing(Vec3 from, Vec3 to) const;
    /// Whether a point is within `margin` of its surface, where `place` puts it in the world.
    bool Near(const Mat4& place, Vec3 point, float margin) const;
    /// Whether a point in its own space is closed in by it on every side, as in the middle of a crown.
    bool Encloses(Vec3 point) const;

private:
    std::vector<Triangle> triangles_;
    Bounds bounds_;
};

/// One plant as it stands on its terrain.
struct PlacedPlant {
    const PlantShape* shape;
    Mat4 place;  ///< From its own space to the world.
    Bounds bounds;

    /// Where, from 0 at `from` to 1 at `to`, the segment first meets it.
    std::optional<float> Crossing(Vec3 from, Vec3 to) const;
    /// Whether the point is among its leaves: within `margin` of them, or closed in by them.
    bool Holds(Vec3 point, float margin) const;
};

PlacedPlant Place(const Terrain& terrain, const TreeInstance& tree, const PlantShape& shape);

/// Whether a view from `eye` through `lens`, when it is about a subject, leaves the plant out: one that crowds the eye
/// would fill much of the picture, and one between the eye and any of the subject's sight points would hide it.
bool LeftOutOfView(const PlacedPlant& plant, Vec3 eye, const Lens& lens);

namespace ShownPlants {

/// The plants of the shown terrains that the segment from `from` to `to` passes through, each with where it first
/// meets it (0..1), nearest first.
std::vector<std::pair<PlacedPlant, float>> Along(Vec3 from, Vec3 to);
/// The plants of the shown terrains that hold the point among their leaves (see `PlacedPlant::Holds`).
std::vector<PlacedPlant> Around(Vec3 point, float margin);

}  // namespace ShownPlants
