#pragma once

#include "engine/render/gl/stage.h"
#include "engine/scene/template.h"

namespace gl {

/// Private to the renderer: the meshes of a kind of plant, and the flat picture that stands in for them far away.
struct PlantModel {
    /// Draws the picture, so it must not be called while a stage is being drawn.
    explicit PlantModel(const TemplatePtr& source);

    struct Part {
        Mesh mesh;
        Material material;
    };
    std::vector<Part> parts;
    int triangles = 0;
    float radius = 0;  ///< About its upright axis.
    float height = 0;
    bool castsShadow = false;
    Material picture{"far_plant"};  ///< Covers -radius..radius and 0..height.

private:
    void TakePicture();
};

}  // namespace gl
