#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/listed.h"
#include "engine/scene/node.h"

/// Draws a mesh at its node.
class MeshRenderer : public Listed<MeshRenderer> {
public:
    MeshPtr mesh;
    MaterialPtr material = Material::Standard();
    Properties overrides;  ///< Hold over the material's, for this renderer alone.
    bool castShadows = true;

    /// Swaps the shared material for a copy that only this renderer uses, unless it has one already.
    Material& OwnMaterial();
    Bounds WorldBounds() const { return mesh ? mesh->LocalBounds().Transformed(node.Matrix()) : Bounds(); }

private:
    std::weak_ptr<Material> own_;
};

/// Adds a renderer to `node`; a null material means the standard one.
MeshRenderer& AddMesh(Node& node, MeshPtr mesh, MaterialPtr material = nullptr);
