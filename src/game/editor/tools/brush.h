// Where a modification acts, and how strongly. A stamp and a path differ only in this; the actions are the same.
#pragma once

#include "engine/heightfield/terrain.h"
#include "engine/math/random.h"
#include "engine/render/texture.h"
#include "game/maps/records.h"

struct LevelEditorResources;

namespace LevelEditorTools {

/// The places that a terrain's heights, or its weights, stand for. Index i is i / `count` of the way across, so the
/// last height stands just short of the far side.
struct Lattice {
    static Lattice OfHeights(const Terrain& terrain) { return {terrain, terrain.data->Resolution()}; }
    static Lattice OfWeights(const Terrain& terrain) { return {terrain, terrain.data->WeightResolution()}; }
    Lattice(const Terrain& terrain, int count)
        : corner(XZ(terrain.node.Position())), side(terrain.data->Size().x), count(count) {}

    Vec2 corner;
    float side;
    int count;

    Vec2 At(int x, int z) const { return corner + Vec2(x, z) / float(count) * side; }
    /// Its points in a piece of the world, and a few around them.
    GridRect Covering(const Rect& area) const;
};

/// A brush's weights at the points of a lattice. They are 0 outside `area`.
struct Coverage {
    explicit Coverage(const GridRect& area) : area(area), weights(area.Size()) {}

    GridRect area;
    Grid<float> weights;  ///< From `area.min`.

    float& At(int x, int z) { return weights(x - area.min.x, z - area.min.y); }
    /// Calls `visit(x, z, weight)` for each weight that is not 0, with x and z counted from `area.min`.
    template <class Visitor>
    void Visit(Visitor&& visit) const {
        ForEachCell(weights.Area(), [&](int x, int z) {
            if (weights(x, z) != 0) visit(x, z, weights(x, z));
        });
    }
};

class Brush {
public:
    virtual ~Brush() = default;

    ModAction action = ModAction::LandscapeRaising;
    float strength = 0;
    int extraInt = 0;

    /// 0..1, at the world's x and z.
    virtual float Weight(Vec2 place) const = 0;
    /// `Weight` at every point, without visiting those that are out of reach.
    virtual Coverage Cover(const Lattice& lattice) const = 0;
    virtual Vec2 RandomPoint(Random& random) const = 0;
    /// Metres: the measure of how much there is room for.
    virtual float AreaSize() const = 0;
    /// How far smoothing moves a point of that weight towards the mean.
    virtual float Smoothing(float weight) const = 0;
    /// How much paint a point of that weight gets.
    virtual float Paint(float weight) const = 0;
};

/// A square of the world, weighted by the red of a picture.
class StampBrush final : public Brush {
public:
    StampBrush(const Texture& texture, Vec2 center, float rotation, float halfSide);
    StampBrush(const TerrainStamp& stamp, const LevelEditorResources& resources);

    float Weight(Vec2 place) const override;
    Coverage Cover(const Lattice& lattice) const override;
    Vec2 RandomPoint(Random& random) const override;
    float AreaSize() const override { return halfSide_; }
    float Smoothing(float weight) const override { return Clamp01(weight * strength); }
    float Paint(float weight) const override { return weight; }

private:
    const Texture& texture_;
    Vec2 center_;
    Vec2 forward_;
    float halfSide_;
};

/// A chain of strips with a round cap at each point but the last, weighted across by a pattern.
class PathBrush final : public Brush {
public:
    PathBrush(const TerrainPath& path, const LevelEditorResources& resources);

    float Weight(Vec2 place) const override;
    Coverage Cover(const Lattice& lattice) const override;
    Vec2 RandomPoint(Random& random) const override;
    /// The harmonic mean of its length and its width.
    float AreaSize() const override;
    float Smoothing(float) const override { return Clamp01(strength); }
    float Paint(float weight) const override { return weight * strength; }

private:
    struct Segment {
        Segment(Vec2 from, Vec2 to, float halfWidth);
        /// 1 on its middle line, falling to 0 at its border.
        float Nearness(Vec2 place) const;
        /// All that it can reach along the line z = `z`.
        Rect ReachAt(float z) const;

        Vec2 from, to, middle, side;
        float halfWidth;
        float reach;  ///< From the middle to a corner; the strip is cut off by that circle.
    };

    float Pattern(float nearness) const;

    const Texture& pattern_;
    std::vector<Vec3> points_;
    float width_;
    std::vector<Segment> segments_;
};

/// Two changes of height from the same base: of two raises or two cuts the stronger wins, and otherwise they add up.
inline float BlendChanges(float present, float added) {
    if (present < 0 && added < 0) return std::min(present, added);
    if (present > 0 && added > 0) return std::max(present, added);
    return present + added;
}

inline float BlendHeight(float height, float base, float change) {
    return base + BlendChanges(height - base, (base + change) - base);
}

}  // namespace LevelEditorTools
