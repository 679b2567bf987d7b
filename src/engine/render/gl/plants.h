#pragma once

#include "engine/render/gl/ground_maps.h"
#include "engine/render/gl/plant_model.h"
#include "engine/render/plant_shapes.h"

namespace gl {

/// Private to the renderer: a terrain's trees and grass. The ones that look largest are models, the rest pictures.
class Plants {
public:
    /// True if plants have come or gone.
    bool Update(const Heightfield& data);
    std::vector<GroundMaps::Crown> Crowns() const;
    void AddTo(Stage& stage, const Terrain& terrain);

private:
    struct Kind {
        TemplatePtr source;
        std::shared_ptr<PlantModel> model;
        const PlantShape* shape = nullptr;
        Mesh pictures;  ///< This frame's.
    };
    struct Plant {
        TreeInstance tree;
        Vec3 foot;     ///< From the terrain's corner.
        Vec2 size;     ///< Radius and height.
        float chance;  ///< 0..1, for thinning out evenly.
    };
    /// The trees, or the grass, of one square of ground.
    struct Cell {
        Bounds bounds;
        std::vector<Plant> plants;
    };
    struct Sighting {
        const Plant* plant;
        float distance;
        float scale;  ///< Below 1 near its limit, where it sinks away.
        bool seen;
        bool shadowed;
    };

    /// `inTheWayWithin`: metres from the eye beyond which a plant cannot be in the way of the view's subject.
    void Sight(const Stage& stage, const Terrain& terrain, const Cell& cell, bool grass, float inTheWayWithin);
    void AddModel(Stage& stage, Vec3 foot, const Sighting& sighting, float sun) const;
    void AddPicture(const Stage& stage, Vec3 foot, const Sighting& sighting, float sun);

    std::vector<Kind> kinds_;
    Grid<Cell> cells_;  ///< Trees in channel 0 and grass in channel 1.
    std::vector<Sighting> sightings_;
    int revision_ = -1;
    size_t count_ = 0;
};

}  // namespace gl
