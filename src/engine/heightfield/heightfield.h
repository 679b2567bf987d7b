// The data of a piece of ground: heights, painted layers and trees. Cells are addressed (x, z).
#pragma once

#include <array>
#include <deque>
#include <memory>
#include <string>

#include "engine/math/color.h"
#include "engine/math/grid.h"

class Texture;
struct Template;

/// One of the tiled pictures that the ground is painted with.
struct TerrainLayer {
    std::string name;
    std::shared_ptr<Texture> texture;
    float tileSize = 8;  ///< Metres.
    float gloss = 0;
};

/// A kind of tree, bush or tuft. The mesh renderers of `model` are drawn for each instance; it never enters the scene.
struct TreePrototype {
    std::shared_ptr<const Template> model;
    float trunkRadius = 0;  ///< 0 for plants that stop nothing.
    float trunkHeight = 0;
    bool brittle = false;  ///< A heavy body knocks it over, as a `Toppling` copy of `model`, instead of stopping at it.
    float drawDistance = kInfinity;  ///< Within the terrain's own limit.
};

struct TreeInstance {
    Vec3 position;  ///< 0..1 of the heightfield's size. The height is kept on the ground.
    int prototypeIndex = 0;
    float widthScale = 1;
    float heightScale = 1;
    float rotation = 0;  ///< Degrees about y.
    Color color;
};

/// Remembers recent edits, so that each reader can catch up on just the cells it has missed.
class EditLog {
public:
    void Add(const GridRect& area);
    /// The cells edited since revision `seen` (-1: never), which is then brought up to date.
    GridRect CatchUp(int& seen, const GridRect& everything) const;
    int Revision() const { return revision_; }

private:
    std::deque<GridRect> recent_;
    int revision_ = 0;
};

class Heightfield {
public:
    static constexpr int kMaxLayers = 8;

    /// Level at height 0, with `resolution` height points a side and one fewer weights.
    explicit Heightfield(int resolution = 513, Vec3 size = {500, 100, 500});

    /// Metres. Heights are fractions of `Size().y`.
    Vec3 Size() const { return size_; }
    void SetSize(Vec3 size);
    int Resolution() const { return heights_.Size().x; }
    /// Levels the ground.
    void SetResolution(int resolution);
    Vec2 CellSize() const { return XZ(size_) / float(Resolution() - 1); }

    /// Each 0..1. Take a piece to edit with `Heights().Cut(area)`.
    const Grid<float>& Heights() const { return heights_; }
    /// Clamps the values, and drops the cells that lie outside.
    void SetHeights(Int2 corner, const Grid<float>& heights);
    const EditLog& HeightEdits() const { return heightEdits_; }

    // Places and results are in metres from the corner; a place outside counts as the nearest edge.
    Vec3 Point(int x, int z) const { return AtHeight(Vec2(x, z) * CellSize(), heights_.Clamped(x, z) * size_.y); }
    Vec3 PointNormal(int x, int z) const;
    std::array<Triangle, 2> CellTriangles(int x, int z) const;
    Triangle TriangleAt(Vec2 place) const;
    float HeightAt(Vec2 place) const;
    /// Blended smoothly between the points.
    Vec3 NormalAt(Vec2 place) const;
    float SteepnessAt(Vec2 place) const { return Angle(NormalAt(place), kUp); }

    const std::vector<TerrainLayer>& Layers() const { return layers_; }
    /// Keeps the weights of the layers that remain. The first layer ever set covers everything.
    void SetLayers(std::vector<TerrainLayer> layers);
    int WeightResolution() const { return weights_.Size().x; }
    /// Paints everything with the first layer.
    void SetWeightResolution(int resolution);
    /// A channel for each layer.
    const Grid<float>& Weights() const { return weights_; }
    void SetWeights(Int2 corner, const Grid<float>& weights);
    const EditLog& WeightEdits() const { return weightEdits_; }
    /// The layer with the most weight.
    int MainLayerAt(Vec2 place) const;

    const std::vector<TreePrototype>& TreePrototypes() const { return treePrototypes_; }
    /// Drops the trees whose kind is gone.
    void SetTreePrototypes(std::vector<TreePrototype> prototypes);
    const std::vector<TreeInstance>& Trees() const { return trees_; }
    /// Drops trees of an unknown kind.
    void SetTrees(std::vector<TreeInstance> trees);
    void AddTree(const TreeInstance& tree);
    /// Moves on whenever a tree is added, removed or moved.
    int TreeRevision() const { return treeRevision_; }

private:
    /// The cell that holds a place, and how far into it the place is.
    std::pair<Int2, Vec2> Locate(Vec2 place) const;
    void SnapTrees(const GridRect& area);
    bool Snap(TreeInstance& tree) const;

    Vec3 size_;
    Grid<float> heights_;
    Grid<float> weights_;
    std::vector<TerrainLayer> layers_;
    std::vector<TreePrototype> treePrototypes_;
    std::vector<TreeInstance> trees_;
    EditLog heightEdits_;
    EditLog weightEdits_;
    int treeRevision_ = 0;
};
