// Edges are smoothed by a fringe one pixel wide that fades out, so a whole screen needs one trivial shader.
#include "engine/ui/painter.h"

#include <array>

#include "engine/render/screen.h"

namespace ui {
namespace {

// Turns shapes and letters into triangles in screen pixels, appended to the last batch in use
// unless the clip or the texture calls for a new one. Enter comes first, because it sets the
// placement, pixel size and upright flag that the drawing methods read. Soft-edged shapes build an
// outline of points with outward directions; Sweep copies it at several distances and alphas to
// make solid bands and fading fringes, and FillOutline closes the middle. Hard-edged boxes and
// letters go through AddQuad instead. TakePicture hands everything over at the end.
constexpr Vec2 kPlainUv{-8, 0};
/// The icon font's square stands this far below the baseline, in font sizes.
constexpr float kIconDescent = 0.125f;
/// Larger letters look the same wherever in a pixel they start.
constexpr int kLargestPhasedGlyph = 32;
/// On a software rasteriser, not reading a texture for this many pixels saves more than another draw costs.
constexpr float kPixelsWorthADraw = 30000;

// A step spans about 64 / sqrt(radius) degrees, which keeps a chord within roughly 0.16 pixels of
// the true arc whatever the radius. A radius of 16 over 90 degrees gives 4 * 90 / 64 = 5.6, hence
// 6 steps.
int ArcSteps(float radiusInPixels, float degrees) {
    return std::max(CeilToInt(std::sqrt(radiusInPixels) * std::abs(degrees) / 64), 1);
}

}  // namespace

// The old batches stay as spares, since `used_` starts at 0 and BeginBatch empties each one as it
// takes it.
Painter::Painter(ScreenPicture spare) : batches_(std::move(spare.batches)), pieces_(std::move(spare.pieces)) {
    pieces_.clear();
}

PieceStart Painter::Here(const void* owner) const {
    if (used_ == 0) return {owner};
    const Mesh& last = batches_[used_ - 1].mesh;
    return {owner, used_, static_cast<uint32_t>(last.vertices.size()), static_cast<uint32_t>(last.indices.size())};
}

ScreenPicture Painter::TakePicture() {
    // The closing entry has to be made before `used_` is reset, because Here measures the last
    // batch in use.
    pieces_.push_back(Here(nullptr));
    batches_.resize(used_);
    used_ = 0;
    return {std::move(batches_), std::move(pieces_)};
}

void Painter::Enter(const Element::Placement& placement, float canvasScale, const void* owner) {
    pieces_.push_back(Here(owner));
    place_ = placement;
    canvasScale_ = canvasScale;
    // At a scale of 2, a pixel is 0.5 units. The lower bound avoids dividing by zero for an
    // element shrunk to nothing.
    pixel_ = 1 / std::max(Length(place_.toScreen[0]), 1e-3f);
    upright_ =
        Distance(place_.toScreen[0], Vec3(canvasScale, 0, 0)) + Distance(place_.toScreen[1], Vec3(0, canvasScale, 0)) <
        1e-4f;
}

void Painter::Unclip() {
    place_.clip = {{}, Screen::Size()};
}

// A null texture fits any batch with the same clip, because plain vertices carry kPlainUv, so a
// box between two letters needs no extra draw. A textured shape cannot join a batch that has no
// texture. The reference holds only until another batch begins, which may move the storage.
Mesh& Painter::MeshFor(const Texture* texture) {
    if (used_ == 0 || batches_[used_ - 1].clip != place_.clip || (texture && batches_[used_ - 1].texture != texture))
        BeginBatch(texture);
    return batches_[used_ - 1].mesh;
}

// Has to run before MeshFor, which would put the plain box into the textured batch. A box of 200
// by 150 pixels still joins that batch; one of 200 by 151 does not.
void Painter::BeginPlainBatchIfLarge(const Rect& box) {
    const Vec2 pixels = box.Size() / pixel_;
    if (pixels.x * pixels.y > kPixelsWorthADraw && used_ > 0 && batches_[used_ - 1].texture) BeginBatch(nullptr);
}

void Painter::BeginBatch(const Texture* texture) {
    if (used_ == batches_.size()) batches_.emplace_back();
    Batch& batch = batches_[used_++];
    // A spare batch still holds what an earlier picture left in it, so mesh, texture and clip are
    // all set anew.
    batch.mesh.Clear();
    batch.texture = texture;
    batch.clip = place_.clip;
}

Rect Painter::Snapped(const Rect& box) const {
    if (!upright_) return box;
    const Vec2 origin(place_.toScreen[2]);
    // Adding 0.501 instead of 0.5 sends an edge that float error left just under a half the same
    // way as one exactly on it. Taking off the origin and multiplying by `pixel_` undoes the
    // placement, which works only because the element is upright.
    const auto snap = [&](Vec2 point) { return (glm::floor(place_.ToScreen(point) + 0.501f) - origin) * pixel_; };
    // A box from 10.0 to 10.3 pixels would snap to nothing, so its far edge is pushed out to 11.
    return {snap(box.min), glm::max(snap(box.max), snap(box.min) + pixel_)};
}

void Painter::AddVertex(Mesh& mesh, Vec2 point, const Brush& brush, const Rect& box, float alpha) const {
    const Vec2 within = (point - box.min) / glm::max(box.Size(), 1e-6f);
    Color color = Lerp(brush.bottom, brush.top, within.y);
    color.a *= alpha * place_.alpha;
    // Fringe points lie outside the box, where `within` leaves 0..1. Clamping keeps them from
    // picking up texels beyond the brush's part of the texture.
    const Vec2 uv = brush.texture ? brush.uv.min + brush.uv.Size() * glm::clamp(within, 0.0f, 1.0f) : kPlainUv;
    mesh.vertices.push_back({.position = {place_.ToScreen(point), 0}, .uv = uv, .color = color});
}

void Painter::AddQuad(const Rect& box, const Brush& brush) {
    Mesh& mesh = MeshFor(brush.texture);
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    for (const Vec2& corner : {box.min, Vec2(box.max.x, box.min.y), box.max, Vec2(box.min.x, box.max.y)}) {
        AddVertex(mesh, corner, brush, box, 1);
    }
    mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

std::vector<Painter::EdgePoint> Painter::RoundedOutline(const Rect& box, float radius) const {
    // A box of 100 by 40 with a radius of 50 gets 20, which makes its short ends half circles.
    radius = std::min({radius, box.Size().x / 2, box.Size().y / 2});
    const int steps = ArcSteps(radius / pixel_, 90);
    std::vector<EdgePoint> outline;
    float angle = 0;
    for (const Vec2& corner : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1), Vec2(-1, 1)}) {
        const Vec2 center = box.Center() + corner * (box.Size() / 2.0f - radius);
        // A square corner is a single point whose direction is the whole diagonal, not a unit
        // vector, so that moving it by some distance moves both adjoining sides by that distance.
        if (radius <= 0) outline.push_back({center, corner});
        for (int step = 0; radius > 0 && step <= steps; ++step) {
            const Vec2 outwards = Bearing(angle + 90 * float(step) / float(steps));
            outline.push_back({center + outwards * radius, outwards});
        }
        angle += 90;
    }
    return outline;
}

// Lays down one ring of vertices per contour, then joins each ring to the next; the fade comes
// from blending alpha across a band. With 8 points, point 3 of the second ring is vertex first +
// 11. A closed outline wraps from its last point to point 0, an open one stops before that.
void Painter::Sweep(std::span<const EdgePoint> outline, std::initializer_list<Contour> contours, const Brush& brush,
                    const Rect& box, bool closed) {
    Mesh& mesh = MeshFor(brush.texture);
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    const auto count = static_cast<uint32_t>(outline.size());
    for (const Contour& contour : contours) {
        for (const EdgePoint& point : outline) {
            AddVertex(mesh, point.position + point.outwards * contour.distance, brush, box, contour.alpha);
        }
    }
    for (uint32_t band = 0; band + 1 < contours.size(); ++band) {
        for (uint32_t i = 0; i < count - (closed ? 0 : 1); ++i) {
            const uint32_t a = first + band * count + i;
            const uint32_t b = first + band * count + (i + 1) % count;
            mesh.indices.insert(mesh.indices.end(), {a, b, b + count, a, b + count, a + count});
        }
    }
}

void Painter::FillOutline(std::span<const EdgePoint> outline, const Brush& brush, const Rect& box) {
    Mesh& mesh = MeshFor(brush.texture);
    // Read before Sweep appends, because the first ring it adds, the solid inner edge, also serves
    // as the rim of the filling.
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    const auto count = static_cast<uint32_t>(outline.size());
    Sweep(outline, {{-pixel_ / 2, 1}, {pixel_ / 2, 0}}, brush, box);
    // Cutting off every other corner, round after round, avoids the long slivers of a fan.
    for (uint32_t stride = 1; 2 * stride < count; stride *= 2) {
        // With 8 points, stride 1 cuts off 0-1-2, 2-3-4, 4-5-6 and 6-7-0, and stride 2 leaves
        // 0-2-4 and 4-6-0. This covers convex outlines only.
        for (uint32_t i = 0; i + stride < count; i += 2 * stride) {
            const uint32_t last = i + 2 * stride < count ? i + 2 * stride : 0;
            mesh.indices.insert(mesh.indices.end(), {first + i, first + i + stride, first + last});
        }
    }
}

void Painter::Box(const Rect& box, const Brush& brush, float radius) {
    if (box.Size().x <= 0 || box.Size().y <= 0 || std::max(brush.top.a, brush.bottom.a) <= 0) return;
    if (!brush.texture) BeginPlainBatchIfLarge(box);
    // Snapped edges of an upright box fall between pixels, so they need no fringe and four
    // vertices are enough.
    if (radius <= 0 && upright_) return Quad(box, brush);
    const Rect snapped = Snapped(box);
    FillOutline(RoundedOutline(snapped, radius), brush, snapped);
}

void Painter::Frame(const Rect& box, Color color, float width, float radius) {
    if (color.a <= 0 || width <= 0) return;
    width = std::max(Round(width / pixel_), 1.0f) * pixel_;
    const float half = pixel_ / 2;
    const std::vector<EdgePoint> outline = RoundedOutline(Snapped(box), radius);
    // A line a pixel wide is fringe alone, with no solid band between its inner and outer edge.
    if (width < 1.5f * pixel_) return Sweep(outline, {{-width - half, 0}, {-half, 1}, {half, 0}}, color, box);
    // For a width of 3 pixels, alpha rises from -3.5 to -2.5, stays full up to -0.5 and is gone at
    // 0.5, which adds up to 3 pixels of ink.
    Sweep(outline, {{-width - half, 0}, {half - width, 1}, {-half, 1}, {half, 0}}, color, box);
}

void Painter::Shadow(const Rect& box, Color color, float blur, float radius) {
    constexpr float kDrop = 0.45f;  // How much further it reaches below, and less above.
    std::vector<EdgePoint> outline = RoundedOutline(Snapped(box), std::max(radius, 1.0f));
    // Directions pointing down grow to 1.45 and those pointing up shrink to 0.55, so a blur of 20
    // reaches 29 below the box and 11 above.
    for (EdgePoint& point : outline) point.outwards *= 1 - kDrop * point.outwards.y;
    Sweep(outline, {{-pixel_ / 2, 1}, {blur * 0.25f, 0.48f}, {blur * 0.55f, 0.14f}, {blur, 0}}, color, box);
}

void Painter::Quad(const Rect& box, const Brush& brush) {
    AddQuad(Snapped(box), brush);
}

void Painter::Disc(Vec2 center, float radius, const Brush& brush) {
    const Rect box{center - radius, center + radius};
    // With the radius at half the box's side, the straight edges vanish and the four corners form
    // a circle. The box is not snapped, so a moving disc glides between pixels.
    if (radius > 0) FillOutline(RoundedOutline(box, radius), brush, box);
}

void Painter::Arc(Vec2 center, float radius, float width, float from, float to, const Brush& brush) {
    if (from == to || radius <= 0) return;
    const int steps = ArcSteps(radius / pixel_, to - from);
    std::vector<EdgePoint> outline;
    for (int step = 0; step <= steps; ++step) {
        const Vec2 outwards = Bearing(Lerp(from, to, float(step) / float(steps)));
        outline.push_back({center + outwards * radius, outwards});
    }
    const Rect box{center - radius, center + radius};
    const float half = pixel_ / 2;
    // Moving the outline inwards by the whole radius puts every point of that contour on the
    // centre, which makes the slice of pie.
    if (width >= radius) return Sweep(outline, {{-radius, 1}, {-half, 1}, {half, 0}}, brush, box, false);
    Sweep(outline, {{-width - half, 0}, {half - width, 1}, {-half, 1}, {half, 0}}, brush, box, false);
}

void Painter::Polygon(std::span<const Vec2> corners, const Brush& brush) {
    constexpr float kBluntestMitre = 0.25f;
    const size_t count = corners.size();
    const auto sideNormal = [&](size_t i) {
        const Vec2 along = Normalized(corners[(i + 1) % count] - corners[i % count]);
        // The right-hand side of the direction of travel, which is outwards only while the corners
        // run counter-clockwise.
        return Vec2(along.y, -along.x);
    };
    std::vector<EdgePoint> outline;
    Rect box{Vec2(kInfinity), Vec2(-kInfinity)};
    for (size_t i = 0; i < count; ++i) {
        const Vec2 mean = (sideNormal(i + count - 1) + sideNormal(i)) / 2.0f;
        // Dividing the mean normal by its squared length moves both sides out by the full
        // distance: at a right angle, (0.5, 0.5) / 0.5 gives (1, 1). The lower bound keeps the
        // spike at a sharp corner to twice the distance at most.
        outline.push_back({corners[i], mean / std::max(SqrLength(mean), kBluntestMitre)});
        box = {glm::min(box.min, corners[i]), glm::max(box.max, corners[i])};
    }
    FillOutline(outline, brush, box);
}

void Painter::Line(Vec2 from, Vec2 to, float width, Color color) {
    const Vec2 along = Normalized(to - from) * (std::max(width, pixel_) / 2);
    const Vec2 left(-along.y, along.x);
    Polygon(std::array{from - left, to - left, to + left, from + left}, color);
}

void Painter::DrawGlyph(const Glyph& glyph, Vec2 pen, float size, Color color, float outline) {
    // An enlarged element gets finer glyphs in whole steps, so that an animation does not fill the atlas.
    const float density = canvasScale_ * std::max(std::ceil(1 / (pixel_ * canvasScale_) - 0.25f), 1.0f);
    // An element's own scale of up to 1.25 keeps the canvas's density; 1.3 already doubles it.
    const int pixelSize = std::max(RoundToInt(size * density), 1);
    int phase = 0;
    if (upright_) {
        const Vec2 pixel = place_.ToScreen(pen);
        const bool phased = pixelSize <= kLargestPhasedGlyph && glyph.font != Font::Icons;
        const Vec2 whole = glm::floor(pixel + Vec2(phased ? 0 : 0.501f, 0.501f));
        // Small letters keep their fraction of a pixel as a phase: at x = 10.6 the pen goes to 10
        // and the image is drawn for the remaining 0.6. Others round to the nearest pixel.
        if (phased) phase = FloorToInt((pixel.x - whole.x) * kGlyphPhases);
        pen += (whole - pixel) * pixel_;
    }
    const GlyphImage image = RenderGlyph(glyph, pixelSize, CeilToInt(outline * density), phase);
    if (image.pixels.Size().x <= 0) return;
    Brush brush(color);
    brush.texture = &GlyphAtlas();
    brush.uv = image.uv;
    AddQuad({pen + image.pixels.min / density, pen + image.pixels.max / density}, brush);
}

void Painter::Write(const TextBlock& block, const Rect& box, Vec2 align, Color color, float outline) {
    const float size = block.style.size;
    const float height = block.LineHeight();
    // Starts half a line above the first line, as the loop steps down before drawing. In a box
    // from 0 to 100, two lines of 20 aligned at 0.5 give 100 - 30 + 10 = 80, so their middles are
    // at 60 and 40.
    float middle = box.max.y - (box.Size().y - block.Size().y) * (1 - align.y) + height / 2;
    for (const TextBlock::Line& line : block.lines) {
        middle -= height;
        const float onScreen = place_.ToScreen({0, middle}).y;
        const float reach = height / pixel_;
        // Height alone decides only for upright text; a turned line may cross the clip elsewhere
        // along its length.
        if (upright_ && (onScreen < place_.clip.min.y - reach || onScreen > place_.clip.max.y + reach)) continue;
        Vec2 pen(box.min.x + (box.Size().x - line.width) * align.x, middle - CapHeight(block.style.font) * size / 2);
        for (const TextBlock::Letter& letter : line.letters) {
            const bool own = letter.color && outline <= 0;
            DrawGlyph(letter.glyph, pen, size, own ? *letter.color * kWhite.WithAlpha(color.a) : color, outline);
            // The pen advances unrounded, since DrawGlyph snaps a copy and rounding errors do not
            // add up along the line.
            pen.x += letter.glyph.advance * size;
        }
    }
}

void Painter::Label(std::string_view text, Vec2 at, const TextStyle& style, Color color, Vec2 pivot) {
    // In a box without size, the alignment shifts the text by that share of its own width and
    // height.
    Write(Typeset(text, style), {at, at}, pivot, color);
}

void Painter::Icon(const std::string& name, Vec2 center, float size, Color color) {
    // At size 32 the pen goes 16 left of the centre and 12 below it, and the square reaches 4
    // further down, so it is centred.
    DrawGlyph(FindIcon(name), center - Vec2(0.5f, 0.5f - kIconDescent) * size, size, color, 0);
}

}  // namespace ui
