#pragma once

#include <span>

#include "engine/render/mesh.h"
#include "engine/ui/element.h"
#include "engine/ui/typesetting.h"

namespace ui {

/// Triangles in screen pixels, to be blended in order.
struct Batch {
    Mesh mesh;
    const Texture* texture = nullptr;  ///< Null if all is plain colour, as a vertex whose u is below -4 is anyway.
    Rect clip;
};

/// Where the shapes of one element begin among the batches: in batch `batch - 1`, from `vertex` and `index` on, and
/// then in the batches after it. The next start is where they end.
struct PieceStart {
    const void* owner = nullptr;
    size_t batch = 0;  ///< How many batches there were then.
    uint32_t vertex = 0;
    uint32_t index = 0;
};

/// The whole screen, and which element painted what, so that a renderer can keep what has not changed.
struct ScreenPicture {
    std::vector<Batch> batches;
    std::vector<PieceStart> pieces;  ///< In painting order, and one more for the end.
};

/// What a shape is filled with.
struct Brush {
    Brush(Color color = kWhite) : top(color), bottom(color) {}
    Brush(Color top, Color bottom) : top(top), bottom(bottom) {}

    Color top;
    Color bottom;
    const Texture* texture = nullptr;
    Rect uv{{0, 0}, {1, 1}};
};

/// Draws smooth-edged shapes and text in an element's own space. Angles are degrees clockwise from straight up.
class Painter {
public:
    /// Paints into the storage of a picture that is no longer needed, which saves growing it again.
    explicit Painter(ScreenPicture spare = {});

    /// What follows is drawn in this element, with its clipping and alpha, and counts as painted by `owner`.
    void Enter(const Element::Placement& placement, float canvasScale, const void* owner = nullptr);

    /// Lets the rest of this element spill out of any mask around it.
    void Unclip();

    void Box(const Rect& box, const Brush& brush, float radius = 0);
    /// A line just inside the box's edge.
    void Frame(const Rect& box, Color color, float width, float radius = 0);
    /// Fades out over `blur` around the box, and leaves the inside clear.
    void Shadow(const Rect& box, Color color, float blur, float radius = 0);
    /// With hard edges, so that several can meet without a seam.
    void Quad(const Rect& box, const Brush& brush);
    void Disc(Vec2 center, float radius, const Brush& brush);
    /// A piece of a ring whose outer edge is at `radius`; a slice of pie when `width` is as large.
    void Arc(Vec2 center, float radius, float width, float from, float to, const Brush& brush);
    /// The corners of a convex shape, counter-clockwise.
    void Polygon(std::span<const Vec2> corners, const Brush& brush);
    void Line(Vec2 from, Vec2 to, float width, Color color);

    /// `pivot` says which point of the text is at `at`.
    void Label(std::string_view text, Vec2 at, const TextStyle& style, Color color, Vec2 pivot = anchor::kCenter);
    /// `align` is a place in the box. With an `outline`, draws the letters that much fatter, all in `color`.
    void Write(const TextBlock& block, const Rect& box, Vec2 align, Color color, float outline = 0);
    void Icon(const std::string& name, Vec2 center, float size, Color color);

    /// The batches, with where each `Enter` began in them.
    ScreenPicture TakePicture();

private:
    /// A point of an outline, and the way out from it.
    struct EdgePoint {
        Vec2 position;
        Vec2 outwards;
    };
    /// A copy of an outline, moved outwards.
    struct Contour {
        float distance;
        float alpha;
    };

    std::vector<EdgePoint> RoundedOutline(const Rect& box, float radius) const;
    void Sweep(std::span<const EdgePoint> outline, std::initializer_list<Contour> contours, const Brush& brush,
               const Rect& box, bool closed = true);
    void FillOutline(std::span<const EdgePoint> outline, const Brush& brush, const Rect& box);
    void AddVertex(Mesh& mesh, Vec2 point, const Brush& brush, const Rect& box, float alpha) const;
    void DrawGlyph(const Glyph& glyph, Vec2 pen, float size, Color color, float outline);
    Rect Snapped(const Rect& box) const;
    Mesh& MeshFor(const Texture* texture);
    void BeginPlainBatchIfLarge(const Rect& box);
    void BeginBatch(const Texture* texture);
    void AddQuad(const Rect& box, const Brush& brush);
    PieceStart Here(const void* owner) const;

    std::vector<Batch> batches_;  ///< Those from `used_` on are spare.
    size_t used_ = 0;
    std::vector<PieceStart> pieces_;
    Element::Placement place_;
    float canvasScale_ = 1;
    float pixel_ = 1;      ///< The size of one, in the element's units.
    bool upright_ = true;  ///< Neither turned nor scaled, so edges and letters can sit on whole pixels.
};

/// The unit vector at that many degrees clockwise from straight up.
inline Vec2 Bearing(float degrees) {
    return {std::sin(degrees * kDegToRad), std::cos(degrees * kDegToRad)};
}

}  // namespace ui
