#pragma once

#include "engine/render/gl/ground_maps.h"
#include "engine/render/gl/stage.h"

namespace gl {

/// Private to the renderer: a terrain's ground as a quadtree of patches, each with the same number of triangles.
class GroundPatches {
public:
    /// Drops the patches that touch these height points.
    void Forget(const GridRect& points);
    /// Adds each part of the ground as finely as its distance needs.
    void AddTo(Stage& stage, const Terrain& terrain, const GroundMaps& maps);

private:
    /// The quads of a patch that show the same layers, or on a processor that draws, all of them.
    struct Piece {
        Mesh mesh;
        Material material{"terrain"};
        std::string defines;
    };
    struct Patch {
        GridRect cells;
        int step = 1;  ///< Cells to a quad.
        Mesh mesh;
        std::vector<Piece> pieces;  ///< Made when it is first seen from near by.
        bool sheer = false;         ///< Has ground too steep for the maps thrown from above.
        int lastUsed = 0;
    };
    struct Job {
        Stage& stage;
        const Terrain& terrain;
        const GroundMaps& maps;
    };

    void Visit(const Job& job, Int2 first, int width);
    static void Paint(Patch& patch, const Job& job);

    std::map<std::tuple<int, int, int>, Patch> patches_;  ///< By first cell and width.
    Material far_{"terrain"};
    int drawings_ = 0;
};

}  // namespace gl
