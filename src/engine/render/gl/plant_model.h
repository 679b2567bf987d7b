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
        /// The same triangles with the corners that meet at a point shared, so that their light is rounded off.
        Mesh rounded;
        /// Copies of the rounded form without detail finer than `kFinestCell` metres, twice that, and so on.
        std::vector<Mesh> coarse;

        /// The rounded form, or the lightest coarse one that loses no detail larger than `metres`.
        const Mesh& Within(float metres) const;
    };
    static constexpr float kFinestCell = 0.125f;

    std::vector<Part> parts;
    int triangles = 0;
    float radius = 0;  ///< About its upright axis.
    float height = 0;
    bool castsShadow = false;
    Material picture{"far_plant"};  ///< Covers -radius..radius and 0..height.

private:
    void MakeLighterForms();
    void TakePicture();
};

}  // namespace gl
