#pragma once

#include "content/world/trail.h"
#include "engine/render/drawable.h"

class Terrain;

/// The wheel tracks that years of traffic have left along a trail, which are finer than a terrain can be painted.
/// They are laid on the terrain's own triangles, near the eye only.
class TrailWear : public Drawable {
public:
    Ref<Terrain> terrain;  ///< With its corner at the world's origin.
    Trail trail;
    std::string layer;  ///< The tracks fade where the ground is painted with any other.

    void OnCreate() override;
    PlacedMesh ShapeFor(const View& view) override;

private:
    void LayAround(Vec3 eye);

    Mesh mesh_;
    Vec3 laidAround_{kInfinity};
};
