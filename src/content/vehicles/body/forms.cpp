/*
 * Builds bodywork meshes out of cross-sections, outlines and side views. The solids turn their
 * input into rings of points for `shapes::Loft`, while Sheet gathers faces of the right half and
 * mirrors them at the end. Across mirrors outlines in the same way, so HullRing needs to describe
 * just the right side.
 */
#include "content/vehicles/body/forms.h"

#include <fmt/format.h>

#include <ranges>

#include "engine/storage/yaml.h"

namespace body {
namespace {

// Sums the cross products of a fan from the first point, so a polygon that is not quite flat gets
// an average normal. The winding decides its sign.
Vec3 Facing(const Path& points) {
    Vec3 area;
    for (size_t i = 2; i < points.size(); ++i) area += Cross(points[i - 1] - points[0], points[i] - points[0]);
    return Normalized(area);
}

Path HullRing(const Section& section, float inset, float z) {
    const float w = std::max(section.halfWidth - inset, 0.002f);
    const auto y = [&](float share) { return Lerp(section.bottom + inset, section.top - inset, share); };
    const float top = w * section.taper;
    return Across({{top * 0.45f, y(1), z},
                   {top * 0.9f, y(0.92f), z},
                   {Lerp(top, w, 0.7f), y(0.66f), z},
                   {w, y(0.25f), z},
                   {w * 0.82f, y(0), z}});
}

std::vector<float> Numbers(const Yaml& yaml, size_t least, size_t most) {
    auto numbers = yaml.As<std::vector<float>>();
    if (numbers.size() < least || numbers.size() > most)
        yaml.Fail(fmt::format("expected {} to {} numbers", least, most));
    return numbers;
}

}  // namespace

// Fans out from the first point, which is why the polygon must be convex: four points give the
// triangles 0-1-2 and 0-2-3.
void Sheet::Add(const Path& points, const Look& look) {
    Mesh face;
    for (const Vec3& point : points) face.vertices.push_back({point});
    for (uint32_t i = 2; i < points.size(); ++i) face.indices.insert(face.indices.end(), {0, i - 1, i});
    half_.Add(face, look);
}

void Sheet::Add(Path points, const Look& look, Vec3 outward) {
    if (Dot(Facing(points), outward) < 0) std::ranges::reverse(points);
    Add(points, look);
}

Mesh Sheet::BothHalves(float crease) const {
    Mesh whole = half_.Build();
    // The halves are joined before creasing, so that shading can run on across x = 0.
    whole.Append(half_.Build(), Compose({}, {}, {-1, 1, 1}));
    Mesh creased = shapes::Creased(whole, crease);
    creased.Weld();
    return creased;
}

void Read(const Yaml& yaml, Section& section) {
    const std::vector<float> n = Numbers(yaml, 4, 5);
    section = {n[0], n[1], n[2], n[3]};
    if (n.size() == 5) section.taper = n[4];
}

// Needs at least two sections, or `at` throws. An extra, smaller ring beyond either end rounds it
// off, which makes the solid longer than its sections by one bevel there.
Mesh Hull(const std::vector<Section>& sections) {
    const auto endRing = [](const Section& end, const Section& next) {
        // An end 0.05 in half width and 0.1 high gets min(0.025, 0.02, 0.03) = 0.02, so a thin end
        // is not bevelled away.
        const float bevel = std::min({0.025f, end.halfWidth * 0.4f, (end.top - end.bottom) * 0.3f});
        return HullRing(end, bevel, end.z + Sign(end.z - next.z) * bevel);
    };
    std::vector<Path> rings{endRing(sections.at(0), sections.at(1))};
    for (const Section& section : sections) rings.push_back(HullRing(section, 0, section.z));
    rings.push_back(endRing(sections.back(), sections[sections.size() - 2]));
    return shapes::Loft(rings, shapes::Ends::Capped, 33);
}

void Read(const Yaml& yaml, WingPoint& point) {
    const std::vector<float> n = Numbers(yaml, 4, 4);
    point = {n[0], n[1], n[2], n[3]};
}

Mesh Wing(const std::vector<WingPoint>& path, float thickness, float lip) {
    const auto place = [&](size_t i) { return Vec3(0, path[i].y, path[i].z); };
    std::vector<Path> rings;
    for (size_t i = 0, last = path.size() - 1; i <= last; ++i) {
        // The mean direction of the two neighbouring segments. At either end of the path one
        // difference is a zero vector, and the other segment alone has to set the direction.
        const Vec3 along = Normalized(place(i) - place(i - (i > 0))) + Normalized(place(i + (i < last)) - place(i));
        // Points upwards for a path that runs from front to back; the reverse order would turn the
        // wing upside down.
        const Vec3 up = Normalized(Cross(kRight, along));
        const auto at = [&](float x, float height) { return place(i) + kRight * x + up * height; };
        const float inner = path[i].inner;
        const float outer = path[i].outer;
        const float shoulder = std::min(0.06f, (outer - inner) * 0.4f);
        rings.push_back({at(inner, thickness), at(outer - shoulder, thickness * 0.7f),
                         at(outer, thickness * 0.2f - lip / 2), at(outer, -lip), at(outer - shoulder, -0.004f),
                         at(inner, -0.004f)});
    }
    return shapes::Loft(rings, shapes::Ends::Capped, 42);
}

Mesh Panel(const Path& outline, float thickness) {
    const Vec3 half = Facing(outline) * (thickness / 2);
    std::vector<Path> rings(2, outline);
    for (Vec3& point : rings[0]) point -= half;
    for (Vec3& point : rings[1]) point += half;
    return shapes::Loft(rings);
}

Mesh Pipe(const Path& path, float radius, float bend) {
    return shapes::Tube(shapes::Rounded(path, bend, 2), radius, 6);
}

Path Across(const Path& rightHalf) {
    Path whole;
    for (const Vec3& point : rightHalf | std::views::reverse) {
        // A point on the middle line is kept once: x of 0 and 1 become -1, 0, 1. The test is
        // exact, so 0.001 still gets a twin.
        if (point.x != 0) whole.push_back(Mirrored(point));
    }
    whole.insert(whole.end(), rightHalf.begin(), rightHalf.end());
    return whole;
}

Mesh Drum(float radius, float depth, int sides) {
    return Rod(kBack * (depth / 2), kForward * (depth / 2), radius, sides);
}

Mesh Block(Vec3 min, Vec3 max, float bevel) {
    // The size is taken as absolute, so the corners may come in either order.
    return Builder().Add(Box(glm::abs(max - min), bevel), Compose((min + max) / 2.0f)).Build();
}

Mesh RoundLamp(float r, const Look& housing, const Look& lens) {
    const Quat forward = Euler(90, 0, 0);
    // The lens starts on the very ring where the housing ends, so no gap shows between them.
    return Builder()
        .Add(shapes::Lathe({{0, -r * 0.9f}, {r * 0.8f, -r * 0.65f}, {r, 0}, {r * 0.82f, r * 0.04f}}, 12, 55), housing,
             {}, forward)
        .Add(shapes::Lathe({{r * 0.82f, r * 0.04f}, {0, r * 0.2f}}, 12), lens, {}, forward)
        .Build();
}

Mesh SquareLamp(Vec2 size, const Look& housing, const Look& lens) {
    constexpr float kRim = 0.012f;
    const Vec2 half = size / 2.0f;
    return Builder()
        .Add(Block({-half, -0.05f}, {half, 0}), housing)
        .Add(Block({-half + kRim, 0}, {half - kRim, 0.008f}), lens)
        .Build();
}

}  // namespace body
