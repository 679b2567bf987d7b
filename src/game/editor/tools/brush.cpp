/*
 * Turns stamps and paths into weights on a terrain's grid of points. A brush's Cover asks the
 * lattice which points lie within reach and fills a Coverage for them, while Weight answers for a
 * single place and RandomPoint proposes places for objects. A stamp reads its weight straight from
 * a picture; a path first finds how near a place is to its middle line and then looks that up in a
 * pattern. Both keep their picture by reference, so the resources must outlive the brush.
 */
#include "game/editor/tools/brush.h"

#include "game/editor/tools/portable_math.h"
#include "game/maps/level_editor_resources.h"

namespace LevelEditorTools {
namespace {

// Gives zero for a vector too short to have a direction, instead of dividing by almost nothing.
// Segment relies on this to recognise a piece without length.
template <int N>
glm::vec<N, float> Direction(glm::vec<N, float> v) {
    constexpr float kTooShort = 1e-5f;
    const float length = Length(v);
    return length > kTooShort ? v / length : glm::vec<N, float>(0);
}

}  // namespace

GridRect Lattice::Covering(const Rect& area) const {
    const auto index = [this](Vec2 place) {
        // Clamping before the conversion keeps far-off places within the range of int. The lower
        // bound is below 0 so that an area wholly before the first point ends up empty rather than
        // touching point 0.
        return Int2(glm::clamp((place - corner) / side * float(count), -4.0f, float(count)));
    };
    // The upper end is exclusive. With corner 0, side 100 and count 50, the area from 10 to 20 has
    // indices 5 to 10 and gives points 4 to 11.
    const GridRect points = GridRect{index(area.min) - 1, index(area.max) + 2}.Within({{0, 0}, Int2(count)});
    return points.Empty() ? GridRect{} : points;
}

// Rotation 0 points along z, because forward is the sine and then the cosine.
StampBrush::StampBrush(const Texture& texture, Vec2 center, float rotation, float halfSide)
    : texture_(texture),
      center_(center),
      forward_(portable::Sin(rotation), portable::Cos(rotation)),
      halfSide_(halfSide) {}

StampBrush::StampBrush(const TerrainStamp& stamp, const LevelEditorResources& resources)
    : StampBrush(*resources.stampTextures.at(stamp.stampTextureID), stamp.stampPosition, stamp.stampRotation,
                 stamp.stampSize) {
    action = stamp.stampAction;
    strength = stamp.stampStrength;
    extraInt = stamp.extraInt;
}

// Turns the place into the stamp's own axes and reads the picture there. The size test comes
// first, as the pixel lookup divides by halfSide_.
float StampBrush::Weight(Vec2 place) const {
    const Vec2 offset = place - center_;
    const float ahead = offset.x * forward_.x + offset.y * forward_.y;
    const float across = offset.x * forward_.y - offset.y * forward_.x;
    if (halfSide_ <= 0 || std::abs(ahead) > halfSide_ || std::abs(across) > halfSide_) return 0;
    const auto pixel = [this](float metres) {
        // Runs from 0 at one border to the full width at the other, which is one pixel too far and
        // so needs the clamped read. The width serves both axes, so the picture is taken to be
        // square.
        return int((0.5f + metres / halfSide_ * 0.5f) * float(texture_.Size().x));
    };
    return float(texture_.pixels.Clamped(pixel(across), pixel(ahead)).r) / 255;
}

Coverage StampBrush::Cover(const Lattice& lattice) const {
    // Half the side of the upright box around the turned square: halfSide_ itself at rotation 0,
    // about 1.41 times that at 45 degrees. Weight gives 0 in the box's spare corners.
    const float reach = halfSide_ * (std::abs(forward_.x) + std::abs(forward_.y));
    Coverage coverage(lattice.Covering({center_ - reach, center_ + reach}));
    ForEachCell(coverage.area, [&](int x, int z) { coverage.At(x, z) = Weight(lattice.At(x, z)); });
    return coverage;
}

// Picks from a disc, so the corners of the square are never proposed, and the even spread of the
// radius makes places near the centre more likely.
Vec2 StampBrush::RandomPoint(Random& random) const {
    const Vec2 direction = Direction(XZ(random.OnUnitSphere()));
    return center_ + direction * halfSide_ * random.Float(0, 1);
}

PathBrush::Segment::Segment(Vec2 from, Vec2 to, float halfWidth)
    : from(from), to(to), middle((from + to) / 2.0f), halfWidth(halfWidth) {
    const Vec2 along = Direction(to - from);
    side = {-along.y, along.x};
    // A piece 6 long with a half width of 4 reaches 5, the distance from its middle to a corner.
    reach = Distance(middle, to - side * halfWidth);
}

// The larger of the round cap at the start and the strip. With a half width of 4, a place 1 off
// the middle line has a strip value of 0.75.
float PathBrush::Segment::Nearness(Vec2 place) const {
    const float cap = 1 - Distance(place, from) / halfWidth;
    const bool inStrip = side != Vec2() && Distance(place, middle) <= reach;
    const float strip = inStrip ? (halfWidth - std::abs(glm::dot(place - middle, side))) / halfWidth : 0;
    return std::max({0.0f, cap, strip});
}

// Follows the middle line over the rows within the margin. From (0, 0) to (10, 10) with a half
// width of 2, row 5 gives x from -1 to 11. A level piece has no slope to follow and takes its
// whole length.
Rect PathBrush::Segment::ReachAt(float z) const {
    const float margin = halfWidth + 1;
    const bool level = from.y == to.y;
    const float a = level ? from.x : Lerp(from.x, to.x, InverseLerp(from.y, to.y, z - margin));
    const float b = level ? to.x : Lerp(from.x, to.x, InverseLerp(from.y, to.y, z + margin));
    return {{std::min(a, b) - margin, z}, {std::max(a, b) + margin, z}};
}

PathBrush::PathBrush(const TerrainPath& path, const LevelEditorResources& resources)
    : pattern_(*resources.pathPatterns.at(path.pathPattern)), points_(path.pathPositions), width_(path.pathWidth) {
    action = path.pathAction;
    strength = path.pathStrength;
    extraInt = path.extraInt;
    // Segments divide by their half width, so a path without width gets none; nor does a path of
    // one point.
    for (size_t i = 1; i < points_.size() && width_ / 2 > 0; ++i)
        segments_.emplace_back(XZ(points_[i - 1]), XZ(points_[i]), width_ / 2);
}

// Reads from the pattern's border to its middle row: at a height of 64, nearness 0 is row 0 and
// nearness 1 is row 32.
float PathBrush::Pattern(float nearness) const {
    return float(pattern_.pixels.Clamped(0, int(nearness * (float(pattern_.Size().y) * 0.5f))).a) / 255;
}

float PathBrush::Weight(Vec2 place) const {
    float nearness = 0;
    for (const Segment& segment : segments_) nearness = std::max(nearness, segment.Nearness(place));
    return Pattern(nearness);
}

// Finds the joint area first, because the Coverage is sized once. Then it goes row by row, so that
// a slanting piece does not visit its whole box.
Coverage PathBrush::Cover(const Lattice& lattice) const {
    const auto box = [&](const Segment& segment) {
        return lattice.Covering({glm::min(segment.from, segment.to) - segment.halfWidth,
                                 glm::max(segment.from, segment.to) + segment.halfWidth});
    };
    GridRect area;
    for (const Segment& segment : segments_) area = area.Joined(box(segment));
    Coverage coverage(area);
    for (const Segment& segment : segments_) {
        const GridRect rows = box(segment);
        for (int row = rows.min.y; row < rows.max.y; ++row) {
            const GridRect reach = lattice.Covering(segment.ReachAt(lattice.At(0, row).y));
            ForEachCell(reach.Within({{rows.min.x, row}, {rows.max.x, row + 1}}), [&](int x, int z) {
                coverage.At(x, z) = std::max(coverage.At(x, z), segment.Nearness(lattice.At(x, z)));
            });
        }
    }
    // Until here the weights hold nearness. The pattern comes after the maximum is known, since it
    // need not rise towards the middle.
    for (float& weight : coverage.weights.Values()) weight = weight > 0 ? Pattern(weight) : 0;
    return coverage;
}

Vec2 PathBrush::RandomPoint(Random& random) const {
    const int count = static_cast<int>(points_.size());
    const int index = random.Int(0, count);
    const float along = random.Float(0, 1);
    const float across = random.Float(-1, 1) * width_ * 0.5f;
    const Vec3 a = points_.at(index);
    // The last point looks back to the one before it, so the final piece is drawn from twice as
    // often. A single point pairs with itself and is returned unchanged; an empty path throws in
    // the line above.
    const Vec3 b = points_.at(index + 1 < count ? index + 1 : std::max(index - 1, 0));
    return XZ(a + (b - a) * along + Cross(Direction(a - b), kUp) * across);
}

float PathBrush::AreaSize() const {
    float length = 0;
    for (size_t i = 1; i < points_.size(); ++i) length += Distance(points_[i - 1], points_[i]);
    // A length of 30 and a width of 10 give 300 / 20 = 15. The test avoids 0 / 0.
    return length + width_ > 0 ? (length * width_) / ((length + width_) * 0.5f) : 0;
}

}  // namespace LevelEditorTools
