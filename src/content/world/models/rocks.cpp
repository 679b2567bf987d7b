// Rocks: a few shapes, each in every kind of stone.
#include "content/world/models/models.h"
#include "engine/math/random.h"

namespace models {
namespace {

using namespace shapes;

struct Stone {
    const char* name;
    Color foot;
    Color top;
    Color cap;  ///< Moss or snow on what faces up, as thick as its alpha.
};

constexpr Stone kStones[] = {
    {"Granite", Color::Hex(0x77716c), Color::Hex(0xb0a89e), Color::Hex(0xbdb6a8, 0.5f)},
    {"Sandstone", Color::Hex(0x96502f), Color::Hex(0xc98450), Color::Hex(0xd9a56c, 0.6f)},
    {"Basalt", Color::Hex(0x2c2f38), Color::Hex(0x4c505c), Color::Hex(0xf0f4fa)},
    {"Mossy", Color::Hex(0x6e7066), Color::Hex(0x9a9b8e), Color::Hex(0x5f8236, 0.85f)},
};

Mesh Weathered(Mesh rock, const Stone& stone) {
    // Heights are measured from the ground at y = 0, not from the buried foot, so the rock must
    // reach above the ground.
    const float height = rock.LocalBounds().max.y;
    for (Vertex& vertex : rock.vertices) {
        const Color bare = Lerp(stone.foot, stone.top, vertex.position.y / height);
        // Multiplying keeps the beds that `Bedrock` has painted. The cap starts where the normal's
        // y passes 0.6, a slope of about 53 degrees, and is full from 0.8, about 37. There moss
        // covers 85 percent. The alpha is a thickness here, so it is reset to 1 before blending.
        vertex.color = Color(vertex.color) *
                       Lerp(bare, stone.cap.WithAlpha(1), stone.cap.a * SmoothRamp(0.6f, 0.8f, vertex.normal.y));
    }
    return rock;
}

/// With about a third of it under the ground.
Mesh Bedded(Vec3 size, int seed, int sides, Vec2 at = {}) {
    // A rock reaches half its height below its centre; raising it by 0.17 leaves 0.33 of the
    // height buried.
    return Builder().Add(Rock(size, seed, sides), Compose(AtHeight(at, 0.17f * size.y))).Build();
}

/// Rings of uneven radius along a path, in light and dark beds. Each point is (x, y, z, radius).
Mesh Bedrock(const std::vector<Vec4>& spine, int seed) {
    constexpr int kSides = 7;
    Random random(seed);
    std::vector<Path> rings;
    for (size_t i = 0; i < spine.size(); ++i) {
        // Runs from the previous point to the next, so a ring halves the bend at its point. At
        // either end the point itself stands in for the missing neighbour. The spine needs two
        // points or more to give a direction.
        const Vec3 along = Vec3(spine[std::min(i + 1, spine.size() - 1)] - spine[i - (i > 0)]);
        Path& ring = rings.emplace_back();
        for (int side = 0; side < kSides; ++side) {
            // The rings stand across the path. `kForward` serves as the reference because these
            // spines climb straight up in places, where the usual up vector would be parallel to
            // the path; a spine along z would have the same trouble with this one.
            const Vec3 out = LookRotation(along, kForward) * Euler(0, 0, 360.0f * float(side) / kSides) * kUp;
            ring.push_back(Vec3(spine[i]) + out * (spine[i].w * random.Float(0.82f, 1.15f)));
        }
    }
    Mesh rock = Loft(rings, Ends::Capped, 15);
    // Beds depend on height alone, so they run level through both legs of an arch: darkest at 0,
    // lightest at 1.7, dark again at 3.4.
    for (Vertex& vertex : rock.vertices)
        vertex.color = kWhite.Shade(0.86f + 0.14f * PingPong(vertex.position.y / 1.7f, 1));
    return rock;
}

Mesh Spire() {
    return Bedrock({{0, -2, 0, 3.4f},
                    {0, 1.6f, 0, 2.4f},
                    {0.2f, 3.4f, 0, 2.1f},
                    {0.2f, 5.1f, 0.1f, 1.5f},
                    {0.1f, 6.8f, 0, 1.6f},
                    {0.3f, 8.5f, 0, 1.05f},
                    {0.3f, 9.1f, 0, 1.9f},
                    {0.3f, 10.4f, 0, 1.7f},
                    {0.3f, 11, 0, 0.9f}},
                   1);
}

/// Spans x, with room for a trail along z.
Mesh Arch() {
    // At a height of 1.7 the legs leave about 12 metres between them (-9 + 3 to 9.6 - 3.5), before
    // the rings' unevenness, and the crown's underside is near 10.2. The feet go down to -3.
    return Bedrock({{-9.5f, -3, 0, 4},
                    {-9, 1.7f, 0, 3},
                    {-8.4f, 5.1f, 0, 2.4f},
                    {-6.8f, 8.5f, 0.3f, 2.2f},
                    {-3.6f, 10.8f, 0.4f, 1.7f},
                    {0, 11.5f, 0.2f, 1.3f},
                    {3.8f, 10.8f, 0, 1.6f},
                    {7, 8.5f, 0, 2.4f},
                    {8.8f, 5.1f, 0, 2.8f},
                    {9.6f, 1.7f, 0, 3.5f},
                    {10, -3, 0, 4.4f}},
                   2);
}

Mesh Crag() {
    return Builder()
        .Add(Bedded({5.5f, 7.5f, 5}, 11, 8))
        .Add(Bedded({4.4f, 4.4f, 4}, 12, 7, {2.6f, 1}))
        .Add(Bedded({3.2f, 2.4f, 3.4f}, 13, 7, {-2.2f, -1.6f}))
        .Build();
}

Mesh Stones() {
    return Builder()
        .Add(Bedded({0.66f, 0.56f, 0.58f}, 21, 6))
        .Add(Bedded({0.34f, 0.3f, 0.36f}, 23, 5, {0.5f, 0.2f}))
        .Build();
}

}  // namespace

void RegisterRocks() {
    for (const Stone& stone : kStones) {
        const std::string family = std::string("Rocks/") + stone.name + "/";
        // The inner lambda may run after this function has returned. `stone` can be held by
        // reference because `kStones` is static, but `shape` is a parameter and has to be copied.
        const auto in = [&stone](Mesh (*shape)()) { return [&stone, shape] { return Weathered(shape(), stone); }; };
        RegisterSolid(family + "Boulder", in([] { return Bedded({2.2f, 1.7f, 1.9f}, 3, 8); }), Solid::Hull);
        RegisterSolid(family + "Block", in([] { return Bedded({1.9f, 2.3f, 1.6f}, 8, 7); }), Solid::Hull);
        RegisterSolid(family + "Slab", in([] { return Bedded({4.4f, 0.8f, 3.4f}, 5, 9); }), Solid::Hull);
        RegisterSolid(family + "Crag", in(Crag), Solid::Exact);
        RegisterSolid(family + "Spire", in(Spire), Solid::Exact);
        RegisterSolid(family + "Arch", in(Arch), Solid::Exact);
        RegisterBulk(family + "Stones", in(Stones), {.drawDistance = 80, .shadow = false});
    }
}

}  // namespace models
