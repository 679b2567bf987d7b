// The ground's layers: nature's coats first, then shores, trails and mud over them.
#include <fmt/format.h>

#include "content/world/generator/site.h"
#include "content/world/scenery.h"

namespace landscaping {
namespace {

// The kind of noise sets both seed and offset in Site::Noise. 14 stays clear of the land's 0 to 8
// and the mountains' 16 and 17.
constexpr int kFrayNoise = 14;
// Coats count up from here, and the number is raised before use, so the first coat gets 21.
constexpr int kFirstCoatNoise = 20;
constexpr float kChurned = 1.6f;  ///< Metres of bare earth round a bog.

/// A weight for each layer at each point of the site.
class Painter {
public:
    explicit Painter(const Site& site) : site_(site), fray_(site.NewField(0)) {
        // Sampled once and shared by every layer, so the edges of different layers wander
        // together.
        fray_.VisitAll([&](Int2 point, Vec2 place) { fray_[point] = site.Noise(place, 4.3f, kFrayNoise); });
    }

    /// About -0.6..0.6: what keeps edges from looking ruled.
    float Fray(Int2 point) const { return fray_[point]; }

    /// Lays `cover(point, place)`, 0..1, of a layer over what is there.
    template <class Cover>
    void Paint(const std::string& name, const Rect& area, Cover cover) {
        // Looked up before the visit, as a new name adds a field to `weights_`. The layer is added
        // even if `cover` turns out to be 0 everywhere.
        const size_t layer = IndexOf(name);
        fray_.Visit(area, [&](Int2 point, Vec2 place) {
            const float amount = cover(point, place);
            if (amount <= 0) return;
            // What is there shrinks by as much as the layer gains, so the sum at a point stays 1:
            // a lone weight of 1 under an amount of 0.25 becomes 0.75 and 0.25.
            for (Field& weights : weights_) weights[point] *= 1 - amount;
            weights_[layer][point] += amount;
        });
    }

    void Disc(const std::string& name, Vec2 center, float radius) {
        const float wander = std::min(0.3f * radius, 3.0f);
        // Cover ends at most about a metre past the radius: with a fray of -0.6 and a wander of 3,
        // at radius + 0.7 + 0.3. Hence the 2 metres added to the diameter.
        Paint(name, Rect::Around(center, Vec2(2 * radius + 2)), [&](Int2 point, Vec2 place) {
            return SmoothRamp(0.7f, -0.7f, Distance(place, center) - radius + wander * (0.5f + Fray(point)));
        });
    }

    /// Weights lie between the points, so each is the mean of four.
    void CopyTo(Heightfield& data) const {
        // The layers go in before the weights are fetched, as each channel of the grid is filled
        // from the field with the same index.
        data.SetLayers(layers_);
        Grid<float> weights = data.Weights();
        for (int layer = 0; layer < weights.Channels(); ++layer) {
            const Grid<float>& at = weights_[layer].values;
            ForEachCell(weights.Area(), [&](int x, int z) {
                // Reads one point beyond the cell both ways, so a field needs one more point a
                // side than the grid of weights.
                weights(x, z, layer) = (at(x, z) + at(x + 1, z) + at(x, z + 1) + at(x + 1, z + 1)) / 4;
            });
        }
        data.SetWeights({0, 0}, weights);
    }

private:
    size_t IndexOf(const std::string& name) {
        const size_t index = std::ranges::find(layers_, name, &TerrainLayer::name) - layers_.begin();
        if (index < layers_.size()) return index;
        if (index == Heightfield::kMaxLayers) {
            throw std::runtime_error(fmt::format("\"{}\" is one ground layer too many for a landscape", name));
        }
        layers_.push_back(GroundLayer(name));
        // The first layer starts at 1 everywhere, whatever its own cover, so no point is left
        // without ground. Later ones start at 0 and take their share from those below.
        weights_.push_back(site_.NewField(index == 0 ? 1 : 0));
        return index;
    }

    const Site& site_;
    Field fray_;
    std::vector<TerrainLayer> layers_;
    std::vector<Field> weights_;
};

Rect Whole(const Site& site) {
    return {{}, Vec2(site.recipe.size + 1)};
}

// `x` is where cover starts and `y` where it is full, so a range may also run downwards. No range
// means no limit.
float Ramp(const std::optional<Vec2>& range, float value) {
    return range ? SmoothRamp(range->x, range->y, value) : 1;
}

void PaintCoats(const Site& site, const Heightfield& data, Painter& painter) {
    Field slopes = site.NewField(0);
    // Degrees from level, read from the normals of `data`, which must hold the finished heights by
    // now.
    slopes.VisitAll(
        [&](Int2 point, Vec2) { slopes[point] = std::acos(data.PointNormal(point.x, point.y).y) * kRadToDeg; });
    int noise = kFirstCoatNoise;
    for (const Coat& coat : site.recipe.ground) {
        // Each coat has its own noise by its place in the list, so putting one in between changes
        // the patches of those after it.
        ++noise;
        painter.Paint(coat.layer, Whole(site), [&](Int2 point, Vec2 place) {
            const float fray = painter.Fray(point);
            const float height = site.ground[point];
            // Multiplied, so one condition that fails rules the coat out. The fray shifts each
            // limit, by up to about 3.6 degrees for slopes.
            float cover = Ramp(coat.slope, slopes[point] + 6 * fray) * Ramp(coat.height, height + 5 * fray) *
                          Ramp(coat.trail, site.trailEdge[point] + 3 * fray);
            if (cover <= 0) return cover;
            // Stripes that repeat every `bands` metres of height. With 4, cover is 0 at height 0,
            // full at 2 and 0 again at 4.
            if (coat.bands > 0) cover *= SmoothRamp(0.35f, 0.95f, PingPong(2 * height / coat.bands, 1));
            return cover * site.Patches(place + 5 * fray, coat.patch, coat.cover, noise);
        });
    }
}

/// Paints the stretch between two distances along a trail.
void PaintStretch(const Site& site, Painter& painter, const Trail& trail, const std::string& layer, Vec2 stretch) {
    Field edge = site.NewField(Site::kFar);
    for (float along = stretch.x; along <= stretch.y; ++along) {
        // A disc at each metre along the trail. A reach of 2 is enough, as even a fray of -0.6
        // carries the paint only about 1.2 metres past the edge.
        edge.MeasureFrom(XZ(trail.PointAt(along)), trail.width / 2, 2);
    }
    painter.Paint(layer, Whole(site),
                  [&](Int2 point, Vec2) { return SmoothRamp(0.4f, -0.3f, edge[point] + 1.3f * painter.Fray(point)); });
}

void PaintTrails(const Site& site, Painter& painter) {
    // The first trail is the main one, so it goes on top.
    for (size_t i = site.trails.size(); i-- > 0;) {
        const Trail& trail = site.trails[i];
        PaintStretch(site, painter, trail, site.recipe.trails[i].layer, {0, trail.Length()});
        for (const TrailFeature& feature : site.recipe.trails[i].features) {
            if (feature.kind != TrailFeature::Kind::Surface) continue;
            // `at` is the middle: 50 with a length of 20 covers 40 to 60. It lies over its own
            // trail, but under the trails painted after it.
            PaintStretch(site, painter, trail, feature.layer, feature.at + Vec2(-0.5f, 0.5f) * feature.length);
        }
    }
}

void PaintBeds(const Site& site, Painter& painter) {
    for (const Pool& pool : site.pools) {
        const bool frozen = pool.kind == WaterRecipe::Kind::Ice;
        const float beach = frozen ? 0 : 1.8f;
        painter.Paint(frozen ? "Ice" : site.recipe.shoreLayer, pool.area, [&](Int2 point, Vec2) {
            // The shore layer ends about 1.8 metres from the water, or 0.7 to 2.9 with the fray.
            // For ice `beach` is 0, which cancels the fray too, so its edge follows the shore
            // exactly.
            return SmoothRamp(0.7f, -0.7f, pool.shore[point] - beach * (1 + painter.Fray(point)));
        });
    }
}

}  // namespace

// Each step paints over the ones before, so their order decides what shows. The churned earth goes
// under the trails and the mud over them, so a bog in a trail still shows, with a rim of earth
// only where no trail crosses it.
void PaintGround(const Site& site, Heightfield& data) {
    if (site.recipe.ground.empty()) throw std::runtime_error("a landscape needs at least one ground layer");
    Painter painter(site);
    PaintCoats(site, data, painter);
    for (const Clearing& clearing : site.recipe.clearings) {
        if (!clearing.layer.empty()) painter.Disc(clearing.layer, clearing.at, clearing.radius);
    }
    for (const MudPatch& mud : site.recipe.mud)
        painter.Disc(site.recipe.trailStyle.layer, mud.at, mud.radius + kChurned);
    PaintTrails(site, painter);
    PaintBeds(site, painter);
    for (const MudPatch& mud : site.recipe.mud) painter.Disc(site.recipe.mudLayer, mud.at, mud.radius);
    painter.CopyTo(data);
}

}  // namespace landscaping
