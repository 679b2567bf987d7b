/*
 * Works out shapes from the present places of the nodes they follow. A Span keeps a fixed, shared
 * mesh and changes just its matrix, so it costs little to move. Strip and Belt instead lay out
 * stations in their own node's space and hand them to Band::Sweep, which builds a four-sided band
 * through them and keeps it until a station moves. The Add functions set up the components and
 * choose cache names, so that equal shapes come from one mesh.
 */
#include "engine/render/followers.h"

#include <fmt/format.h>

#include <array>

#include "engine/scene/assets.h"

namespace {

MeshPtr SharedShape(const std::string& name, const shapes::Look& look, const std::function<Mesh()>& make) {
    // The key must hold whatever `make` depends on: numbers left out of `name` would let different
    // shapes share one mesh.
    const std::string key = fmt::format("Spans/{} {} {} {} {} {} {} {}", name, look.color.r, look.color.g, look.color.b,
                                        look.gloss, look.metal, look.glow, look.tint);
    return Assets::Cached<Mesh>(key, [&] { return shapes::Builder().Add(make(), look).Build(); });
}

Mesh Coil(float radius, float wireRadius, int turns, float length) {
    constexpr int kStepsPerTurn = 8;
    constexpr int kWireSides = 4;
    // 3 turns give 24 steps and 25 points, with z running from 0 to `length`. `turns` must be at
    // least 1, as the loop divides by `steps`.
    const int steps = turns * kStepsPerTurn;
    shapes::Path path;
    for (int i = 0; i <= steps; ++i) {
        const float angle = 2 * kPi * i / kStepsPerTurn;
        path.emplace_back(radius * std::cos(angle), radius * std::sin(angle), length * i / steps);
    }
    return shapes::Creased(shapes::Tube(path, wireRadius, kWireSides), 120);
}

/// The direction of a vector that lies in the plane of a belt, in radians.
float Bearing(Vec3 v) {
    // Measured from +z towards +y, ignoring x; Wrap turns angles back into vectors the same way,
    // with the sine in y and the cosine in z.
    return std::atan2(v.y, v.z);
}

/// The middle line of a belt round circles, each a centre and a radius.
shapes::Path Wrap(std::vector<std::pair<Vec3, float>> circles) {
    constexpr float kArcStep = 30 * kDegToRad;
    const size_t count = circles.size();
    float area = 0;
    // Sums twice the signed area of the loop through the centres. A negative sum means that it
    // runs against growing bearings, and the tangent and turn formulas below need it to run with
    // them.
    for (size_t i = 0; i < count; ++i) area -= Cross(circles[i].first, circles[(i + 1) % count].first).x;
    if (area < 0) std::ranges::reverse(circles);

    // Which way the straight run that leaves a circle faces.
    const auto outwards = [&](size_t i) {
        const auto& [center, radius] = circles[i % count];
        const auto& [next, nextRadius] = circles[(i + 1) % count];
        // With equal radii the slant is 0 and the run faces 90 degrees off its bearing. Radii of
        // 0.5 and 0.3 at distance 0.4 give 0.5, so 60 degrees. The clamp keeps acos defined when
        // one circle lies inside the other.
        const float slant = (radius - nextRadius) / std::max(Distance(center, next), 1e-4f);
        return Bearing(next - center) - std::acos(Clamp(slant, -1, 1));
    };
    shapes::Path path;
    for (size_t i = 0; i < count; ++i) {
        const float arrives = outwards(i + count - 1);
        // Brings the turn into the range from -90 up to 270 degrees, so that a slight backward
        // bend of -20 stays -20 and does not become a lap of 340.
        const float turn = Repeat(outwards(i) - arrives + kPi / 2, 2 * kPi) - kPi / 2;
        // A half turn of 180 degrees gets 6 steps, so 7 points. A backward bend or a zero radius
        // gets a single point, placed at half the turn.
        const int steps = circles[i].second > 0 ? std::max(RoundToInt(turn / kArcStep), 0) : 0;
        for (int step = 0; step <= steps; ++step) {
            const float angle = arrives + turn * (steps ? float(step) / steps : 0.5f);
            path.push_back(circles[i].first + Vec3(0, std::sin(angle), std::cos(angle)) * circles[i].second);
        }
    }
    return path;
}

}  // namespace

PlacedMesh Span::Shape() const {
    if (!from || !to) return {};
    const Vec3 along = to->Position() - from->Position();
    // An up hint nearly parallel to the span would leave its roll undefined, so within about 26
    // degrees of that the forward axis takes over.
    const Vec3 hint = std::abs(Dot(Normalized(along), node.Up())) < 0.9f ? node.Up() : node.Forward();
    const float girth = Length(Vec3(node.Matrix()[0]));
    // A mesh with a rest length of 0.5 between nodes 0.6 apart is scaled by 1.2 along z. The lower
    // bound keeps the matrix invertible when the nodes meet.
    const float stretch = stretches ? std::max(Length(along), 1e-4f) / restLength : girth;
    return {mesh.get(), Compose(from->Position(), LookRotation(along, hint), {girth, girth, stretch})};
}

Span& AddSpan(Node& from, Node& to, MeshPtr mesh, float restLength) {
    auto& span = from.Add<Span>();
    span.from = from;
    span.to = to;
    span.mesh = std::move(mesh);
    span.restLength = restLength;
    return span;
}

Span& AddRod(Node& from, Node& to, float radius, const shapes::Look& look) {
    // One unit long, to match the default `restLength` of AddSpan.
    const auto make = [&] { return shapes::Rod({}, kForward, radius, 10); };
    return AddSpan(from, to, SharedShape(fmt::format("Rod {}", radius), look, make));
}

Span& AddSleeve(Node& from, Node& towards, float radius, float length, const shapes::Look& look) {
    const auto make = [&] { return shapes::Rod({}, kForward * length, radius, 10); };
    Span& span = AddSpan(from, towards, SharedShape(fmt::format("Sleeve {} {}", radius, length), look, make), length);
    span.stretches = false;
    return span;
}

Span& AddCoil(Node& from, Node& to, float radius, float wireRadius, int turns, const shapes::Look& look) {
    constexpr float kLengthStep = 0.05f;
    const float apart = Length(from.InverseTransformPoint(to.Position()));
    // Rounding to steps of 0.05, with 0.1 as the least, lets coils of nearly equal length share a
    // mesh: 0.43 becomes 0.45.
    const float length = std::max(Round(apart / kLengthStep), 2.0f) * kLengthStep;
    const std::string name = fmt::format("Coil {} {} {} {}", radius, wireRadius, turns, length);
    return AddSpan(from, to, SharedShape(name, look, [&] { return Coil(radius, wireRadius, turns, length); }), length);
}

PlacedMesh Band::Sweep(const std::vector<Station>& stations, bool closed) const {
    const auto unmoved = [](const Station& a, const Station& b) {
        // The squared limit lets a centre drift by about 0.0003. Drift adds up, because
        // `stations_` holds the places of the last rebuild, not of the last call.
        return SqrLength(a.center - b.center) < 1e-7f && a.thickness == b.thickness;
    };
    if (std::ranges::equal(stations, stations_, unmoved)) return {&swept_, node.Matrix()};
    stations_ = stations;

    // A closed band repeats its first station at the end.
    const size_t last = stations.size() - 1;
    const auto corner = [&](size_t i, Vec2 side, Vec2 facing) {
        // The last station of a closed band equals the first, so the neighbours across the seam
        // are `last - 1` and 1. Both ends then get the same direction and meet without a gap.
        const Vec3 before = stations[i > 0 ? i - 1 : closed ? last - 1 : i].center;
        const Vec3 after = stations[i < last ? i + 1 : closed ? 1 : i].center;
        const Vec3 along = Normalized(after - stations[i].center) + Normalized(stations[i].center - before);
        const Vec3 up = Normalized(Cross(along, kRight));
        return Vertex{stations[i].center + (kRight * side.x * width + up * side.y * stations[i].thickness) * 0.5f,
                      kRight * facing.x + up * facing.y, Vec2(side.x * 0.5f + 0.5f, stations[i].v)};
    };
    constexpr std::array<Vec2, 5> kSection{{{-1, 1}, {1, 1}, {1, -1}, {-1, -1}, {-1, 1}}};
    Mesh plain;
    for (size_t i = 0; i < last; ++i) {
        for (size_t face = 0; face < 4; ++face) {
            const Vec2& a = kSection[face];
            const Vec2& b = kSection[face + 1];
            // The midpoint of two corners is the face's normal: (-1, 1) and (1, 1) give (0, 1).
            // Corners are not shared between faces, so the edges stay sharp.
            const Vec2 facing = (a + b) * 0.5f;
            plain.AddQuad(corner(i, a, facing), corner(i + 1, a, facing), corner(i + 1, b, facing),
                          corner(i, b, facing));
        }
    }
    swept_ = shapes::Builder().Add(plain, look).Build();
    return {&swept_, node.Matrix()};
}

PlacedMesh Strip::Shape() const {
    if (!start || !middle || !end) return {};
    constexpr int kSegments = 10;
    const Vec3 a = node.InverseTransformPoint(start->Position());
    const Vec3 c = node.InverseTransformPoint(end->Position());
    // How far the middle node lies off the midpoint of the chord.
    const Vec3 bow = node.InverseTransformPoint(middle->Position()) - (a + c) * 0.5f;
    std::vector<Station> stations;
    for (int i = 0; i <= kSegments; ++i) {
        const float t = float(i) / kSegments;
        // This is 0 at both ends and 1 at t = 0.5, so the curve passes exactly through all three
        // nodes.
        const float bulge = 4 * t * (1 - t);
        // With 3 leaves, t = 0.25 has a bulge of 0.75, and the thickness is 1 + 2 * 0.5625 = 2.125
        // times that of the ends.
        stations.push_back({Lerp(a, c, t) + bow * bulge, thickness * Lerp(1, leaves, bulge * bulge), t});
    }
    return Sweep(stations, false);
}

Strip& AddStrip(Node& node, Node& start, Node& middle, Node& end, float width, float thickness,
                const shapes::Look& look) {
    auto& strip = node.Add<Strip>();
    strip.start = start;
    strip.middle = middle;
    strip.end = end;
    strip.width = width;
    strip.thickness = thickness;
    strip.look = look;
    return strip;
}

PlacedMesh Belt::Shape() const {
    std::vector<std::pair<Vec3, float>> circles;
    for (const Wheel& wheel : wheels) {
        if (!wheel.center) return {};
        circles.emplace_back(node.InverseTransformPoint(wheel.center->Position()), wheel.radius);
    }
    if (circles.size() < 2) return {};
    shapes::Path path = Wrap(std::move(circles));
    // Sweep expects a closed band to end on its first station.
    path.push_back(path.front());

    std::vector<Station> stations{{path.front(), thickness}};
    for (size_t i = 1; i < path.size(); ++i)
        stations.push_back({path[i], thickness, stations.back().v + Distance(path[i - 1], path[i])});
    const float length = std::max(stations.back().v, 1e-4f);
    // Until here v is the distance along the loop. Scaling it to a whole number of repeats makes
    // the texture meet itself: a length of 2.1 with tiles of 0.25 is 8.4 repeats, so v ends at 8.
    for (Station& station : stations) station.v *= std::max(Round(length / tileLength), 1.0f) / length;
    return Sweep(stations, true);
}
