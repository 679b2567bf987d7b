/*
 * Stores ground as a grid of height fractions, a grid of layer weights and a list of trees, and
 * answers questions about the surface between the points. Setters log the changed cells in an
 * `EditLog`, from which readers fetch what they missed, and height changes also put the trees back
 * on the ground. `HeightAt` finds its cell through `Locate` and uses the same two triangles a cell
 * as `CellTriangles`, so both describe one surface.
 */
#include "engine/heightfield/heightfield.h"

#include <stdexcept>

void EditLog::Add(const GridRect& area) {
    constexpr size_t kRemembered = 256;
    recent_.push_front(area);
    if (recent_.size() > kRemembered) recent_.pop_back();
    ++revision_;
}

GridRect EditLog::CatchUp(int& seen, const GridRect& everything) const {
    const int before = std::exchange(seen, revision_);
    const auto missed = static_cast<size_t>(revision_ - before);
    // With `seen` at 5 and the revision at 8, the three newest areas are joined. A reader that
    // never looked, or is over 256 edits behind, gets the whole grid.
    if (before < 0 || missed > recent_.size()) return everything;
    GridRect area;
    for (size_t i = 0; i < missed; ++i) area = area.Joined(recent_[i]);
    // Areas logged before the grid shrank may reach past its present edge.
    return area.Within(everything);
}

Heightfield::Heightfield(int resolution, Vec3 size) : size_(size) {
    SetResolution(resolution);
    SetWeightResolution(resolution - 1);
}

void Heightfield::SetSize(Vec3 size) {
    size_ = size;
    heightEdits_.Add(heights_.Area());
    ++treeRevision_;
}

void Heightfield::SetResolution(int resolution) {
    // `CellSize` divides by the resolution less one, so there are at least 2 points a side.
    heights_ = Grid<float>(Int2(std::max(resolution, 2)));
    heightEdits_.Add(heights_.Area());
    SnapTrees(heights_.Area());
}

void Heightfield::SetHeights(Int2 corner, const Grid<float>& heights) {
    const GridRect area = heights_.Paste(corner, heights);
    if (area.Empty()) return;
    ForEachCell(area, [this](int x, int z) {
        float& height = heights_(x, z);
        // NaN has no order to clamp by, so it becomes 0.
        height = std::isnan(height) ? 0 : Clamp01(height);
    });
    heightEdits_.Add(area);
    SnapTrees(area);
}

Vec3 Heightfield::PointNormal(int x, int z) const {
    const int last = Resolution() - 1;
    // At an edge the missing neighbour is replaced by the point itself, which leaves a one-sided
    // slope.
    const Vec3 alongX = Point(std::min(x + 1, last), z) - Point(std::max(x - 1, 0), z);
    const Vec3 alongZ = Point(x, std::min(z + 1, last)) - Point(x, std::max(z - 1, 0));
    return Normalized(Cross(alongZ, alongX));
}

std::array<Triangle, 2> Heightfield::CellTriangles(int x, int z) const {
    const Vec3 near = Point(x, z);
    const Vec3 far = Point(x + 1, z + 1);
    return {{{near, Point(x, z + 1), far}, {near, far, Point(x + 1, z)}}};
}

std::pair<Int2, Vec2> Heightfield::Locate(Vec2 place) const {
    const Vec2 inCells = glm::clamp(place / CellSize(), 0.0f, float(Resolution() - 1));
    // The far edge belongs to the last cell: with 33 points, 32 cells in gives cell 31 and 1.0
    // within.
    const Int2 cell = glm::clamp(Int2(inCells), 0, Resolution() - 2);
    return {cell, inCells - Vec2(cell)};
}

Triangle Heightfield::TriangleAt(Vec2 place) const {
    const auto [cell, within] = Locate(place);
    // True picks index 1, the triangle on the x side of the diagonal.
    return CellTriangles(cell.x, cell.y)[within.x > within.y];
}

float Heightfield::HeightAt(Vec2 place) const {
    const auto [cell, within] = Locate(place);
    const float near = heights_(cell.x, cell.y);
    const float far = heights_(cell.x + 1, cell.y + 1);
    // The cell is split along its near-far diagonal. At (0.75, 0.25) the corner at x + 1 is used,
    // and the height fraction is near + 0.75 * (side - near) + 0.25 * (far - side).
    const float side = within.x > within.y ? heights_(cell.x + 1, cell.y) : heights_(cell.x, cell.y + 1);
    const auto [lesser, greater] = std::minmax(within.x, within.y);
    return (near + (side - near) * greater + (far - side) * lesser) * size_.y;
}

Vec3 Heightfield::NormalAt(Vec2 place) const {
    const auto [cell, within] = Locate(place);
    const Vec3 near = Lerp(PointNormal(cell.x, cell.y), PointNormal(cell.x + 1, cell.y), within.x);
    const Vec3 far = Lerp(PointNormal(cell.x, cell.y + 1), PointNormal(cell.x + 1, cell.y + 1), within.x);
    return Normalized(Lerp(near, far, within.y));
}

void Heightfield::SetLayers(std::vector<TerrainLayer> layers) {
    if (layers.size() > kMaxLayers) throw std::length_error("a heightfield has at most 8 layers");
    layers_ = std::move(layers);
    // Moved out first, since `SetWeightResolution` replaces the grid and paints it with the first
    // layer.
    const Grid<float> old = std::move(weights_);
    SetWeightResolution(old.Size().x);
    weights_.Paste({0, 0}, old);
}

void Heightfield::SetWeightResolution(int resolution) {
    weights_ = Grid<float>(Int2(std::max(resolution, 1)), static_cast<int>(layers_.size()));
    if (!layers_.empty()) ForEachCell(weights_.Area(), [this](int x, int z) { weights_(x, z) = 1; });
    weightEdits_.Add(weights_.Area());
}

void Heightfield::SetWeights(Int2 corner, const Grid<float>& weights) {
    weightEdits_.Add(weights_.Paste(corner, weights));
}

int Heightfield::MainLayerAt(Vec2 place) const {
    if (layers_.empty()) return 0;
    const Vec2 cell = place / XZ(size_) * float(WeightResolution());
    const float* weights = &weights_.Clamped(FloorToInt(cell.x), FloorToInt(cell.y));
    // On a tie the lowest layer wins.
    return static_cast<int>(std::max_element(weights, weights + weights_.Channels()) - weights);
}

void Heightfield::SetTreePrototypes(std::vector<TreePrototype> prototypes) {
    treePrototypes_ = std::move(prototypes);
    // Goes through `AddTree` again, which drops trees whose index is now out of range.
    SetTrees(std::move(trees_));
}

void Heightfield::SetTrees(std::vector<TreeInstance> trees) {
    trees_.clear();
    ++treeRevision_;
    for (const TreeInstance& tree : trees) AddTree(tree);
}

void Heightfield::AddTree(const TreeInstance& tree) {
    if (tree.prototypeIndex < 0 || tree.prototypeIndex >= std::ssize(treePrototypes_)) return;
    Snap(trees_.emplace_back(tree));
    ++treeRevision_;
}

bool Heightfield::Snap(TreeInstance& tree) const {
    const float height = HeightAt(XZ(tree.position * size_)) / size_.y;
    return std::exchange(tree.position.y, height) != height;
}

void Heightfield::SnapTrees(const GridRect& area) {
    const auto cells = float(Resolution() - 1);
    // One cell wider each way, as a height point shapes the cells on both sides of it.
    const Rect touched{Vec2(area.min - 1) / cells, Vec2(area.max + 1) / cells};
    bool moved = false;
    for (TreeInstance& tree : trees_) moved |= touched.Contains(XZ(tree.position)) && Snap(tree);
    treeRevision_ += moved;
}
