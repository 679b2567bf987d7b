/*
 * Bakes a terrain's light on the CPU: hill shadows as a grid of heights, tree shade as a grid of
 * two factors, and from both a relief map, beside a map of averaged layer colours. For a terrain
 * that lights itself, CastShadows must run first, as it fills both grids and stores the sun and
 * cell size that crown shading reads. Replant repairs the tree shade alone and returns an area,
 * which shows once UpdateRelief has rewritten its pixels. A terrain on a larger one samples that
 * one's relief instead, so the larger must be updated first.
 */
#include "engine/render/gl/ground_maps.h"

#include "engine/math/noise.h"

namespace gl {
namespace {

constexpr float kAbyss = -1000;
constexpr float kPenumbra = 2;        ///< Metres of height over which a hill's shadow sets in; also in common.glsl.
constexpr float kPlainBright = 0.8f;  ///< What `relief` stores for ground that is neither darkened nor lightened.

Color AverageColor(const Texture* texture) {
    if (!texture || texture->pixels.Values().empty()) return kWhite;
    constexpr size_t kStride = 7;
    Vec4 sum;
    const std::vector<Color32>& pixels = texture->pixels.Values();
    // With alpha set to 1, sum.w counts the samples, and dividing by it gives their mean. Pixel 0
    // is one of them, so the divisor is not zero.
    for (size_t i = 0; i < pixels.size(); i += kStride) sum += Color(pixels[i]).WithAlpha(1).Vector();
    return Color::From(sum / sum.w);
}

/// How far a point stands above the ground `cells` away from it, as a slope: negative in a hollow.
float Prominence(const Heightfield& data, int x, int z, int cells) {
    const Grid<float>& h = data.Heights();
    const float around =
        h.Clamped(x - cells, z) + h.Clamped(x + cells, z) + h.Clamped(x, z - cells) + h.Clamped(x, z + cells);
    // Heights are fractions of Size().y, so the difference becomes metres before it is divided by
    // the metres to the neighbours. A point 1 m above their mean, with neighbours 2 cells of 0.5 m
    // away, gives 1.
    return (h(x, z) - around / 4) * data.Size().y / (cells * data.CellSize().x);
}

/// True if the map had to be made anew.
bool Fit(Texture& map, Int2 size) {
    // A map that already fits keeps its pixels, which updates of a part rely on.
    if (map.Size() == size) return false;
    map = Texture(size);
    map.wrap = Texture::Wrap::Clamp;
    map.mipmaps = false;
    return true;
}

/// Where a crown's shadow falls, in cells: kind 0 is the sun's, thrown along it, and kind 1 the sky's, straight under.
struct CrownShade {
    Vec2 middle;
    float reach;

    CrownShade(const GroundMaps::Crown& crown, Vec3 sunDirection, Vec2 cellSize, int kind) {
        // A crown 6 m up under a sun direction of (0.6, -0.8, 0) throws its shadow 0.6 * 6 / 0.8 =
        // 4.5 m along x. The floor of 0.3 keeps a low sun from throwing it ever farther, and a
        // level one from dividing by zero.
        const Vec2 thrown = XZ(sunDirection) * (crown.center.y / std::max(-sunDirection.y, 0.3f));
        middle = (XZ(crown.center) + (kind == 0 ? thrown : Vec2())) / cellSize;
        reach = 1.2f * crown.radius / cellSize.x;
    }
    GridRect Cells() const { return GridRect{middle - reach, middle + reach + 1.0f}; }
};

}  // namespace

Vec4 MapTiling(Vec2 first, Vec2 spacing, Int2 pixels) {
    const Vec2 scale = 1.0f / (spacing * Vec2(pixels));
    // Puts `first` at half a pixel. With first 10, spacing 2 and 4 pixels, the scale is 0.125 and
    // the offset -1.125, so x = 10 maps to 0.125, the middle of the first of four pixels.
    return {scale, (spacing * 0.5f - first) * scale};
}

void GroundMaps::CastShadows(const Terrain& terrain, Vec3 sunDirection, const std::vector<Crown>& crowns) {
    corner_ = terrain.node.Position();
    cellSize_ = terrain.data->CellSize();
    sunDirection_ = sunDirection;
    crowns_ = crowns;
    ShadeHills(*terrain.data, sunDirection);
    // Takes its size from the hills' grid, so it has to follow ShadeHills. 1 means that no tree
    // takes any light.
    canopy_ = Grid<Vec2>(shadeHeights_.Size(), 1, Vec2(1));
    for (const Crown& crown : crowns) ShadeUnderCrown(crown, canopy_.Area());
}

GridRect GroundMaps::Replant(const std::vector<Crown>& crowns) {
    const auto byPlace = [](const Crown& a, const Crown& b) {
        return std::tuple(a.center.x, a.center.z, a.center.y, a.radius) <
               std::tuple(b.center.x, b.center.z, b.center.y, b.radius);
    };
    std::vector<Crown> before = std::exchange(crowns_, crowns);
    std::vector<Crown> now = crowns;
    std::ranges::sort(before, byPlace);
    std::ranges::sort(now, byPlace);
    std::vector<Crown> changed;
    // Crowns found in both lists cancel out, and a moved one counts twice, at its old and its new
    // place. The comparison covers all four fields, so a changed radius counts too.
    std::ranges::set_symmetric_difference(before, now, std::back_inserter(changed), byPlace);
    GridRect area;
    // One rectangle around all the changes: two trees at opposite corners cost the whole ground
    // between them.
    for (const Crown& crown : changed) area = area.Joined(Footprint(crown));
    // Every crown that reaches into the area darkens it again, in the order of a whole baking, so that it comes out
    // the same.
    ForEachCell(area, [&](int x, int z) { canopy_(x, z) = Vec2(1); });
    for (const Crown& crown : crowns) {
        if (!Footprint(crown).Within(area).Empty()) ShadeUnderCrown(crown, area);
    }
    return area;
}

/// Sweeps the ground row by row away from the sun: each point takes over the shadow of the row before, a little lower.
void GroundMaps::ShadeHills(const Heightfield& data, Vec3 sunDirection) {
    const int side = data.Resolution();
    shadeHeights_ = Grid<float>(Int2(side));
    const Vec2 travel = XZ(sunDirection) / cellSize_;
    const int axis = std::abs(travel.x) > std::abs(travel.y) ? 0 : 1;
    // How far the light travels while it crosses one row. Under a sun straight overhead the floor
    // makes this 10000, so the drop is huge and no shadow reaches the next row.
    const float perRow = 1 / std::max(std::abs(travel[axis]), 1e-4f);
    const float sideways = travel[1 - axis] * perRow;
    // For direction (0.6, -0.8, 0) and cells of 2 m, travel is 0.3 cells, perRow 3.33, and the
    // shadow sinks 2.67 m with each row.
    const float drop = -sunDirection.y * perRow;

    std::vector<float> before(side, kAbyss);
    std::vector<float> now(side);
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            Int2 cell(column);
            // Rows must run away from the sun, since each one needs the finished shadow of the one
            // nearer to it.
            cell[axis] = travel[axis] > 0 ? row : side - 1 - row;
            // Where the light crossed the row before. `sideways` is at most one cell, because the
            // axis is the one along which the light travels faster. At the last column, `left`
            // stops one short and the fraction becomes 1, so `left + 1` stays in range.
            const float from = Clamp(column - sideways, 0, side - 1);
            const int left = std::min(int(from), side - 2);
            const float shade = Lerp(before[left], before[left + 1], from - left) - drop;
            const float height = corner_.y + data.Heights()(cell.x, cell.y) * data.Size().y;
            // The stored height is lowered so that unshaded ground, and points up to 2 m below it,
            // get full sun from SunAt. The row handed on keeps the full height, since that is what
            // casts the shadow.
            shadeHeights_(cell.x, cell.y) = std::max(shade, height - kPenumbra);
            now[column] = std::max(shade, height);
        }
        std::swap(before, now);
    }
}

void GroundMaps::ShadeUnderCrown(const Crown& crown, const GridRect& area) {
    constexpr Vec2 kDarkest{0.3f, 0.72f};
    for (const int kind : {0, 1}) {
        const CrownShade shade(crown, sunDirection_, cellSize_, kind);
        ForEachCell(shade.Cells().Within(area).Within(canopy_.Area()), [&](int x, int z) {
            float& light = canopy_(x, z)[kind];
            // Each crown moves the light towards the darkest value but never past it. In the
            // middle of one, sunlight goes from 1 to 0.44, and under a second to 0.328, staying
            // above 0.3.
            light = Lerp(light, kDarkest[kind],
                         0.8f * SmoothRamp(shade.reach, 0.3f * shade.reach, Distance(Vec2(x, z), shade.middle)));
        });
    }
}

GridRect GroundMaps::Footprint(const Crown& crown) const {
    const GridRect cells = CrownShade(crown, sunDirection_, cellSize_, 0)
                               .Cells()
                               .Joined(CrownShade(crown, sunDirection_, cellSize_, 1).Cells());
    return cells.Within(canopy_.Area());
}

float GroundMaps::SunAt(Vec3 point) const {
    if (shadeHeights_.Values().empty()) return 1;
    const Vec2 cell = XZ(point - corner_) / cellSize_;
    // Full sun at the shadow's height, fading to none kPenumbra below it: 1 m below gives 0.5.
    return Clamp01((point.y - shadeHeights_.Clamped(RoundToInt(cell.x), RoundToInt(cell.y))) / kPenumbra + 1);
}

float GroundMaps::SunOnGround(Vec3 point) const {
    // Adding a half before the cut to whole numbers picks the nearest height point. The value read
    // is what UpdateRelief last wrote, so a Replant alone does not change it.
    const Int2 cell = XZ(point - corner_) / cellSize_ + 0.5f;
    return Color(relief->pixels.Clamped(cell.x, cell.y)).b;
}

/// Hollows are dark and crests light, and blotches and ledges hide the repeats of the layers.
float GroundMaps::Brightness(const Heightfield& data, int x, int z) const {
    // Tripling the height makes the noise vary faster upwards than sideways, which flattens its
    // features into bands on slopes.
    const Vec3 point = (corner_ + data.Point(x, z)) * Vec3(1, 3, 1);
    const float shape = 0.55f * Prominence(data, x, z, 2) + 0.6f * Prominence(data, x, z, 8);
    const float blotches = 0.2f * Noise(point / 19.0f, 4) + 0.13f * Noise(point / 4.3f, 5);
    const float steepness = 1 - data.PointNormal(x, z).y;
    const float ledges = steepness > 0.1f ? 0.9f * (steepness - 0.1f) * Noise(point / Vec3(9, 7, 9), 6) : 0;
    // Shape may darken by 40% but lighten by only 14%. From 0.8 that gives at most 0.912 before
    // the noise, which leaves room for lighter blotches below 1.
    return kPlainBright * (1 + Clamp(shape, -0.4f, 0.14f) + blotches + ledges) * canopy_(x, z).y;
}

void GroundMaps::UpdateRelief(const Terrain& terrain, const GridRect& edited, const GroundMaps* under) {
    const Heightfield& data = *terrain.data;
    corner_ = terrain.node.Position();
    cellSize_ = data.CellSize();
    const bool resized = Fit(*relief, data.Heights().Size());
    // A map made anew holds nothing yet, so the whole of it is written, whatever was edited.
    const GridRect area = resized ? data.Heights().Area() : edited.Grown(2).Within(data.Heights().Area());
    const Vec4 toUnder = under ? under->ReliefTiling() : Vec4();
    ForEachCell(area, [&](int x, int z) {
        const Vec3 normal = data.PointNormal(x, z);
        const Vec3 point = corner_ + data.Point(x, z);
        Color texel;
        if (under) {
            // Only b and a of this sample survive, as the normal below is the terrain's own. Its
            // own small hollows and crests then adjust the brightness.
            texel = under->relief->Sample(XZ(point) * Vec2(toUnder) + Vec2(toUnder.z, toUnder.w));
            texel.a *= 1 + Clamp(Prominence(data, x, z, 2), -0.45f, 0.2f);
        } else {
            texel.b = SunAt(point) * canopy_(x, z).x;
            texel.a = Brightness(data, x, z);
        }
        // Normal components from -1 to 1 are packed into 0..1, so level ground stores 0.5 in both.
        relief->pixels(x, z) = Color{normal.x * 0.5f + 0.5f, normal.z * 0.5f + 0.5f, texel.b, texel.a};
    });
    Refresh(*relief, area);
    if (!under) UploadHeights(data, area, resized || !heights_);
}

void GroundMaps::UploadHeights(const Heightfield& data, const GridRect& area, bool resized) {
    std::vector<Vec2> texels;
    // The order of the cells must be that of the texture's rows, since the upload reads the texels
    // as one packed block.
    ForEachCell(area, [&](int x, int z) { texels.emplace_back(corner_.y + data.Point(x, z).y, shadeHeights_(x, z)); });
    if (!heights_) glGenTextures(1, &heights_);
    BindHeights(this);
    if (resized) {
        // This only reserves storage with undefined contents, so `area` has to cover the whole
        // grid when `resized` is set.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RG16F, data.Resolution(), data.Resolution(), 0, GL_RG, GL_FLOAT, nullptr);
        SetSampling(GL_CLAMP_TO_EDGE, GL_LINEAR);
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, area.min.x, area.min.y, area.Size().x, area.Size().y, GL_RG, GL_FLOAT,
                    texels.data());
}

void GroundMaps::UpdateBase(const Heightfield& data, const GridRect& area) {
    const Grid<float>& weights = data.Weights();
    Fit(*base, weights.Size());
    // Layer colours are averaged again only when everything is updated. A partial update reuses
    // them, so a full one must come first, and again after the layers change.
    if (area.Size() == weights.Size()) {
        layerColors_.clear();
        for (const TerrainLayer& layer : data.Layers()) layerColors_.push_back(AverageColor(layer.texture.get()));
    }
    ForEachCell(area, [&](int x, int z) {
        Vec4 sum;
        float total = 0;
        for (int i = 0; i < weights.Channels(); ++i) {
            const float squared = weights(x, z, i) * weights(x, z, i);
            // The fourth power lets the strongest layer win: weights of 0.8 and 0.2 become 0.4096
            // and 0.0016, a share of over 99%.
            const float weight = squared * squared;  // As in terrain.glsl.
            sum += layerColors_[i].WithAlpha(data.Layers()[i].gloss).Vector() * weight;
            total += weight;
        }
        // Where no layer has any weight, a matte grey avoids dividing by zero.
        base->pixels(x, z) = total > 0 ? Color::From(sum / total) : Color{0.5f, 0.5f, 0.5f, 0};
    });
    Refresh(*base, area);
}

Vec4 GroundMaps::ReliefTiling() const {
    return MapTiling(XZ(corner_), cellSize_, relief->Size());
}

Vec4 GroundMaps::BindHeights(const GroundMaps* maps) {
    // Made on the first call and shared from then on, so a GL context must be current. Its single
    // texel puts both ground and shadow at kAbyss, and the zero tiling returned for null sends
    // every point to it.
    static GLuint abyss = 0;
    glActiveTexture(GL_TEXTURE0 + kGroundUnit);
    if (!abyss) {
        const Vec2 texel(kAbyss);
        glGenTextures(1, &abyss);
        glBindTexture(GL_TEXTURE_2D, abyss);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RG16F, 1, 1, 0, GL_RG, GL_FLOAT, &texel);
        SetSampling(GL_CLAMP_TO_EDGE, GL_LINEAR);
    }
    glBindTexture(GL_TEXTURE_2D, maps ? maps->heights_ : abyss);
    return maps ? maps->ReliefTiling() : Vec4();
}

}  // namespace gl
