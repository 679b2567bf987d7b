/*
 * Builds triangle meshes from rings of points. Outlines, profiles and paths become rings, Skin
 * joins neighbouring rings with quads, and Loft also turns the rings the right way round and can
 * close the ends. Skin leaves a placeholder normal in its vertices, so its meshes must go through
 * Creased, which shades them by the angle between faces. A Builder then gathers finished meshes
 * and writes colour and finish into their vertices.
 */
#include "engine/shapes/shapes.h"

#include <array>
#include <map>
#include <numeric>
#include <span>

#include "engine/math/random.h"

namespace shapes {
namespace {

Vec3 Middle(const Path& ring) {
    return std::accumulate(ring.begin(), ring.end(), Vec3()) / float(ring.size());
}

/// Twice the area, along the side from which the ring runs clockwise.
Vec3 AreaVector(const Path& ring) {
    Vec3 area;
    // A fan from the first point. Triangles that turn the other way subtract, so concave rings
    // come out right. The square (0,0), (1,0), (1,1), (0,1) gives 1 + 1 = 2 along z.
    for (size_t i = 1; i + 1 < ring.size(); ++i) area += Cross(ring[i] - ring[0], ring[i + 1] - ring[0]);
    return area;
}

Vec2 OnCircle(int step, int steps) {
    const float angle = 2 * kPi * float(step) / float(steps);
    return {std::cos(angle), std::sin(angle)};
}

/// Quads between the rings, facing out when each ring runs clockwise seen from the next. u runs round, v along.
Mesh Skin(const std::vector<Path>& rings) {
    Mesh mesh;
    const auto around = static_cast<uint32_t>(rings.at(0).size());
    for (uint32_t r = 0; r < rings.size(); ++r) {
        // The first point is repeated with u = 1, so that the last quad does not run the texture
        // backwards.
        for (uint32_t i = 0; i <= around; ++i) {
            mesh.vertices.push_back({rings[r].at(i % around), kUp, {float(i) / around, float(r) / (rings.size() - 1)}});
            if (r == 0 || i == 0) continue;
            // With 4 points around, r = 1 and i = 1 give here = 6 and below = 1: triangles 0 1 6
            // and 0 6 5.
            const uint32_t here = r * (around + 1) + i;
            const uint32_t below = here - around - 1;
            mesh.indices.insert(mesh.indices.end(), {below - 1, below, here, below - 1, here, here - 1});
        }
    }
    return mesh;
}

Outline Inset(const Outline& outline, float distance) {
    Path ring;
    for (const Vec2& point : outline) ring.emplace_back(point, 0);
    const float turn = Sign(AreaVector(ring).z);
    const auto inward = [&](Vec2 from, Vec2 to) { return Normalized(Vec2(from.y - to.y, to.x - from.x)) * turn; };
    Outline inset;
    for (size_t i = 0, count = outline.size(); i < count; ++i) {
        const Vec2 before = inward(outline[(i + count - 1) % count], outline[i]);
        const Vec2 after = inward(outline[i], outline[(i + 1) % count]);
        // Dividing by 1 + dot moves both edges in by the full distance: at a right angle the dot
        // is 0. The floor of 0.5 holds corners sharper than 60 degrees to twice the distance.
        inset.push_back(outline[i] + (before + after) * (distance / std::max(1 + glm::dot(before, after), 0.5f)));
    }
    return inset;
}

}  // namespace

// Faces meet by position and not by index, so caps and texture seams are shaded with their
// neighbours. Each triangle compares those neighbours with its own normal, and a vertex is copied
// where the results differ.
Mesh Creased(const Mesh& mesh, float crease) {
    constexpr float kWeld = 1e-4f;
    struct Corner {
        Vec3 normal;
        float angle;
    };
    const auto keyOf = [&](Vec3 p) {
        return std::array{RoundToInt(p.x / kWeld), RoundToInt(p.y / kWeld), RoundToInt(p.z / kWeld)};
    };
    std::map<std::array<int, 3>, std::vector<Corner>> corners;
    std::vector<Vec3> normals;
    for (int t = 0; t < mesh.TriangleCount(); ++t) {
        const auto [a, b, c] = mesh.TriangleAt(t);
        const Vec3 normal = normals.emplace_back(Triangle{a, b, c}.Normal());
        // Weighted by angle, so that the way a face is split does not count: two corners of 45
        // degrees weigh as much as one of 90.
        corners[keyOf(a)].push_back({normal, Angle(b - a, c - a)});
        corners[keyOf(b)].push_back({normal, Angle(c - b, a - b)});
        corners[keyOf(c)].push_back({normal, Angle(a - c, b - c)});
    }
    const float limit = std::cos(crease * kDegToRad) - 1e-4f;
    Mesh result;
    std::vector<std::vector<uint32_t>> copies(mesh.vertices.size());
    for (size_t i = 0; i < 3 * normals.size(); ++i) {
        if (normals[i / 3] == Vec3()) continue;
        Vertex vertex = mesh.vertices[mesh.indices[i]];
        Vec3 sum;
        for (const Corner& corner : corners[keyOf(vertex.position)]) {
            if (Dot(corner.normal, normals[i / 3]) >= limit) sum += corner.normal * corner.angle;
        }
        vertex.normal = Normalized(sum);
        // Corners are summed in a fixed order, so triangles that accept the same neighbours get
        // identical normals and can share a copy.
        std::vector<uint32_t>& made = copies[mesh.indices[i]];
        auto same = std::ranges::find(made, vertex.normal, [&](uint32_t copy) { return result.vertices[copy].normal; });
        if (same == made.end()) {
            same = made.insert(made.end(), static_cast<uint32_t>(result.vertices.size()));
            result.vertices.push_back(vertex);
        }
        result.indices.push_back(*same);
    }
    return result;
}

Mesh Polygon(const Path& points) {
    const Vec3 normal = Normalized(AreaVector(points));
    const Quat flatten = Inverse(LookRotation(-normal));
    Mesh mesh;
    for (const Vec3& point : points) mesh.vertices.push_back({point, normal, Vec2(flatten * point)});

    // Cuts off one corner after another that holds no other point.
    std::vector<uint32_t> left(points.size());
    std::iota(left.begin(), left.end(), 0);
    const auto turnsIn = [&](uint32_t a, uint32_t b, uint32_t c) {
        return Dot(Cross(points[b] - points[a], points[c] - points[a]), normal);
    };
    for (size_t i = 0, tries = 0; left.size() >= 3; i %= left.size()) {
        const uint32_t a = left[(i + left.size() - 1) % left.size()];
        const uint32_t b = left[i];
        const uint32_t c = left[(i + 1) % left.size()];
        const auto within = [&](uint32_t p) {
            return p != a && p != b && p != c && turnsIn(a, b, p) > 0 && turnsIn(b, c, p) > 0 && turnsIn(c, a, p) >= 0;
        };
        // Counts corners refused in a row. Once as many are refused as are left, the next is cut
        // regardless, so that a crossed outline still ends the loop.
        if ((turnsIn(a, b, c) < 0 || std::ranges::any_of(left, within)) && ++tries <= left.size()) {
            ++i;
            continue;
        }
        mesh.indices.insert(mesh.indices.end(), {a, b, c});
        left.erase(left.begin() + i);
        tries = 0;
    }
    return mesh;
}

Mesh Loft(const std::vector<Path>& givenRings, Ends ends, float crease) {
    std::vector<Path> rings = givenRings;
    float volume = 0;
    for (size_t r = 1; r < rings.size(); ++r) {
        // Positive when the rings face the way they advance: an area vector of (0,0,2) on both
        // rings and a step of 1 up z add 4.
        volume += Dot(AreaVector(rings[r - 1]) + AreaVector(rings[r]), Middle(rings[r]) - Middle(rings[r - 1]));
    }
    if (volume < 0) std::ranges::for_each(rings, std::ranges::reverse);
    Mesh mesh = Skin(rings);
    if (ends == Ends::Capped) {
        // The first ring is reversed to face backwards. Caps join before Creased so that their
        // rims weld to the skin.
        mesh.Append(Polygon({rings.front().rbegin(), rings.front().rend()}));
        mesh.Append(Polygon(rings.back()));
    }
    return Creased(mesh, crease);
}

Mesh Extrude(const Outline& outline, float depth, float bevel) {
    std::vector<Path> rings;
    const auto addRing = [&](const Outline& points, float z) {
        Path& ring = rings.emplace_back();
        for (const Vec2& point : points) ring.emplace_back(point, z);
    };
    // A depth of 1 and a bevel of 0.1 give rings at -0.5, -0.4, 0.4 and 0.5. The bevel must stay
    // below half the depth, or the middle two change places.
    if (bevel > 0) addRing(Inset(outline, bevel), -depth / 2);
    addRing(outline, bevel - depth / 2);
    addRing(outline, depth / 2 - bevel);
    if (bevel > 0) addRing(Inset(outline, bevel), depth / 2);
    return Loft(rings);
}

Mesh Box(Vec3 size, float bevel) {
    const float x = size.x / 2;
    const float y = size.y / 2;
    if (bevel <= 0) return Extrude({{-x, -y}, {x, -y}, {x, y}, {-x, y}}, size.z);
    const float b = std::min(bevel, 0.45f * std::min({size.x, size.y, size.z}));
    const auto ring = [&](float inset, float z) {
        const Vec2 out(x - inset, y - inset);
        const Vec2 in(x - b, y - b);
        return Path{{-in.x, -out.y, z}, {in.x, -out.y, z}, {out.x, -in.y, z}, {out.x, in.y, z},
                    {in.x, out.y, z},   {-in.x, out.y, z}, {-out.x, in.y, z}, {-out.x, -in.y, z}};
    };
    const float z = size.z / 2;
    // With the bevel on, faces and bevels meet at 45 degrees, bevels and corner facets at about
    // 35. A crease of 30 keeps them all flat; the default of 40 would blur the corners.
    return Loft({ring(b, -z), ring(0, b - z), ring(0, z - b), ring(b, z)}, Ends::Capped, 30);
}

Mesh Lathe(const Outline& profile, int sides, float crease) {
    std::vector<Path> rings;
    for (const Vec2& point : profile) {
        Path& ring = rings.emplace_back();
        // Steps backwards round the circle so that a rising profile faces out. Nothing corrects
        // the direction here, as Loft does, and a profile closes itself by reaching radius 0.
        for (int side = 0; side < sides; ++side) ring.push_back(AtHeight(OnCircle(-side, sides) * point.x, point.y));
    }
    return Creased(Skin(rings), crease);
}

Mesh Tube(const Path& path, const std::function<float(float)>& radiusAt, int sides) {
    std::vector<Path> rings;
    Quat frame = LookRotation(path.at(1) - path[0]);
    for (size_t i = 0, last = path.size() - 1; i <= last; ++i) {
        // Sums the directions of the segments on both sides. At either end one difference is zero,
        // which relies on Normalized giving zero for it.
        const Vec3 along = Normalized(path[i] - path[i - (i > 0)]) + Normalized(path[i + (i < last)] - path[i]);
        // Turning the previous frame, instead of making a new one, keeps the rings from twisting
        // against each other.
        frame = FromToRotation(frame * kForward, along) * frame;
        const float radius = radiusAt(float(i) / float(last));
        Path& ring = rings.emplace_back();
        for (int side = 0; side < sides; ++side)
            ring.push_back(path[i] + frame * Vec3(OnCircle(side, sides) * radius, 0));
    }
    return Loft(rings, Ends::Capped, 75);
}

Mesh Tube(const Path& path, float radius, int sides) {
    return Tube(
        path, [radius](float) { return radius; }, sides);
}

Mesh Sphere(float radius, int sides) {
    const int bands = std::max(sides * 2 / 3, 2);
    Outline profile;
    for (int band = 0; band <= bands; ++band) {
        const Vec2 point = OnCircle(band, 2 * bands) * radius;
        // Half a circle from the bottom up. The sine of pi is not quite 0 in floats, so the top is
        // set onto the axis.
        profile.emplace_back(band == bands ? 0 : point.y, -point.x);
    }
    return Lathe(profile, sides, 90);
}

Mesh Rock(Vec3 size, int seed, int sides) {
    constexpr int kCuts = 14;
    Random random(seed);
    Mesh mesh = Sphere(0.66f, sides);
    for (int cut = 0; cut < kCuts; ++cut) {
        const Vec3 normal = random.OnUnitSphere();
        const float reach = random.Float(0.36f, 0.54f);
        // Presses vertices beyond the plane back onto it: one at 0.6 with a reach of 0.4 moves by
        // 0.2. Vertices at one place move alike, so the skin stays closed.
        for (Vertex& vertex : mesh.vertices)
            vertex.position -= normal * std::max(Dot(vertex.position, normal) - reach, 0.0f);
    }
    for (Vertex& vertex : mesh.vertices) vertex.position *= size;
    return Creased(mesh, 22);
}

Path Rounded(const Path& path, float radius, int steps) {
    Path rounded{path.at(0)};
    for (size_t i = 1; i + 1 < path.size(); ++i) {
        const auto towards = [&](Vec3 end) {
            // At most 0.45 of a leg, so that the curves at its two ends cannot overlap: radius 1
            // on a leg of 2 gives 0.9.
            return MoveTowards(path[i], end, std::min(radius, 0.45f * Distance(path[i], end)));
        };
        for (int step = 0; step <= steps; ++step) {
            const float t = float(step) / float(steps);
            rounded.push_back(Lerp(Lerp(towards(path[i - 1]), path[i], t), Lerp(path[i], towards(path[i + 1]), t), t));
        }
    }
    rounded.push_back(path.back());
    return rounded;
}

Builder& Builder::Add(const Mesh& shape, const Look& look, Vec3 position, Quat rotation, Vec3 scale) {
    const Color32 finish = Color{look.gloss, look.metal, look.glow, look.tint};
    const size_t first = mesh_.vertices.size();
    mesh_.Append(shape, Compose(position, rotation, scale));
    for (Vertex& vertex : std::span(mesh_.vertices).subspan(first)) {
        vertex.color = look.color * vertex.color;
        vertex.finish = {finish.r, finish.g, finish.b, finish.a};
    }
    return *this;
}

Builder& Builder::AddPair(const Mesh& shape, const Look& look, Vec3 position, Quat rotation, Vec3 scale) {
    // Placed first and mirrored after, so a shape put at x = 2 gets its twin at x = -2.
    const Mesh placed = Builder().Add(shape, look, position, rotation, scale).Build();
    return Add(placed).Add(placed, Compose({}, {}, {-1, 1, 1}));
}

Builder& Builder::Add(const Mesh& mesh, const Mat4& transform) {
    mesh_.Append(mesh, transform);
    return *this;
}

}  // namespace shapes
