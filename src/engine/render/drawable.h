#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/listed.h"
#include "engine/scene/node.h"

struct View;

/// A mesh and where it stands in the world. No mesh means nothing to draw.
struct PlacedMesh {
    const Mesh* mesh = nullptr;
    Mat4 model{1};

    Bounds WorldBounds() const { return mesh ? mesh->LocalBounds().Transformed(model) : Bounds(); }
};

/// Whatever a camera shows. Its shape is asked for only when it is drawn, so a game without a window pays nothing.
class Drawable : public Listed<Drawable> {
public:
    MaterialPtr material = Material::Standard();
    Properties overrides;     ///< Hold over the material's, for this renderer alone.
    bool castShadows = true;  ///< Only with an opaque material.

    /// Swaps the shared material for a copy that only this renderer uses, unless it has one already.
    Material& OwnMaterial();
    /// Valid until the next call.
    virtual PlacedMesh ShapeFor(const View& view) = 0;

private:
    std::weak_ptr<Material> own_;
};
