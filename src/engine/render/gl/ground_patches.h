#pragma once

#include "engine/render/gl/ground_maps.h"
#include "engine/render/gl/stage.h"

namespace gl {

/// Private to the renderer: a terrain's ground as a quadtree of patches, each with the same number of triangles.
class GroundPatches {
public:
    /// A set of `Side`s of a patch.
    using Sides = unsigned;
    enum Side : Sides { kWest = 1, kEast = 2, kSouth = 4, kNorth = 8 };  ///< Towards -x, +x, -z, +z.

    /// Drops the patches that touch these height points.
    void Forget(const GridRect& points);
    /// Adds each part of the ground as finely as its distance needs.
    void AddTo(Stage& stage, const Terrain& terrain, const GroundMaps& maps);

private:
    using Key = std::tuple<int, int, int>;  ///< First cell and width.

    /// The quads of a patch that show the same layers, or on a processor that draws, all of them.
    struct Piece {
        Mesh mesh;  ///< None if it is all of them, which are drawn as the patch's `Form`.
        Material material{"terrain"};
        std::string defines;
    };
    struct Patch {
        GridRect cells;
        int step = 1;  ///< Cells to a quad.
        Mesh mesh;
        Sides skirted = 0;            ///< Those not on the terrain's edge, whose skirts `mesh` has.
        std::map<Sides, Mesh> forms;  ///< With fewer skirts, as they are asked for.
        std::vector<Piece> pieces;    ///< Made when it is first seen from near by.
        bool sheer = false;           ///< Has ground too steep for the maps thrown from above.
        int lastUsed = 0;

        /// The mesh with only these skirts.
        const Mesh& Form(Sides skirts);
    };
    struct Job {
        Stage& stage;
        const Terrain& terrain;
        const GroundMaps& maps;
    };
    /// A patch to draw, as fine as its distance needs.
    struct Seen {
        Key key;
        Patch* patch;
        Bounds bounds;
        float distance;
    };

    /// Finds the patches to draw under this one.
    void Visit(const Job& job, Int2 first, int width);
    /// The sides that do not meet a patch as wide in view, whose rim has the same points.
    Sides SidesToSkirt(const Seen& seen) const;
    void Add(const Job& job, const Seen& seen, Sides skirts);
    static void Paint(Patch& patch, const Job& job);

    std::map<Key, Patch> patches_;
    std::vector<Seen> seen_;  ///< In the order of their keys, once all are found.
    Material far_{"terrain"};
    int drawings_ = 0;
};

}  // namespace gl
