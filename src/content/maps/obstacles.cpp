// Jumps and crawling obstacles.
#include "content/maps/props.h"
#include "content/world/models/models.h"

namespace map_props {
namespace {

using namespace shapes;
using models::Untinted;

constexpr Look kPackedEarth = Untinted(0x9c7248);

/// A bank of earth with sloping sides, whose top follows (z, y) points. Where wheels run it is worn darker.
Mesh Earthwork(const Outline& profile, float halfWidth) {
    // The sides go down a further 0.1 m below this, to -0.7, so the foot stays buried on uneven
    // ground.
    constexpr float kFoot = -0.6f;
    std::vector<Path> rings;
    for (const Vec2& point : profile) {
        // The sides run out 1.1 m for each metre of height. A top at 2.5 m with a half width of
        // 3.4 m stands on a foot about 6.8 m to either side.
        const float spread = halfWidth + 1.1f * (point.y - kFoot);
        Path& ring = rings.emplace_back(Path{{spread, kFoot - 0.1f, point.x}, {-spread, kFoot - 0.1f, point.x}});
        // The same seven points go across the top of each ring, plus the two at the foot, so that
        // the loft can join ring to ring. The shares of 0.35 mark the wheel tracks.
        for (const float share : {-1.0f, -0.7f, -0.35f, 0.0f, 0.35f, 0.7f, 1.0f})
            ring.emplace_back(share * halfWidth, point.y, point.x);
    }
    Mesh bank = Builder().Add(Loft(rings, Ends::Capped, 30), kPackedEarth).Build();
    for (Vertex& vertex : bank.vertices) {
        // Finds out from the finished vertex where it lay in its ring: beyond 1 is the foot, 0.35
        // a wheel track. The small margins absorb rounding. If the track's share changes above, it
        // has to change here too.
        const float across = std::abs(vertex.position.x) / halfWidth;
        vertex.color = kPackedEarth.color.Shade(across > 1.01f                     ? 0.8f
                                                : std::abs(across - 0.35f) < 0.01f ? 0.78f
                                                                                   : 1.05f);
    }
    return bank;
}

/// Striped stakes on both sides of each (z, y) point.
Mesh Staked(const Mesh& obstacle, float x, const Outline& places) {
    Builder staked;
    staked.Add(obstacle);
    for (const Vec2& place : places) {
        // The white stake runs from 0.3 m below the point to 0.9 m above it. The red cap starts at
        // 0.875 m and is a little thicker, so it covers the stake's end.
        staked.AddPair(Box({0.12f, 1.2f, 0.12f}), models::kWhitewash, {x, place.y + 0.3f, place.x})
            .AddPair(Box({0.14f, 0.35f, 0.14f}), models::kSignalRed, {x, place.y + 1.05f, place.x});
    }
    return staked.Build();
}

}  // namespace

Mesh BigRamp() {
    constexpr int kPanels = 10;
    constexpr float kLength = 14;
    constexpr float kHalfWidth = 3;
    const auto top = [](int panel, float x) {
        const float t = float(panel) / kPanels;
        // The curve steepens along the ramp: it starts at -0.1 m, just under the ground, and ends
        // 3.6 m up, while z runs from -7 to 7.
        return Vec3(x, 2.4f * t * t + 1.3f * t - 0.1f, (t - 0.5f) * kLength);
    };
    const Look steel = Untinted(0x2f6fa8, 0.3f);
    Builder ramp;
    for (int panel = 0; panel < kPanels; ++panel) {
        const Vec3 from = top(panel, 0);
        const Vec3 to = top(panel + 1, 0);
        const Look deck = panel == kPanels - 1 ? Untinted(0xf0b030) : Untinted(panel % 2 ? 0xc9a671 : 0xb8945f);
        // A flat box laid between two points of the curve. Its length is the slanted distance, not
        // the step in z, so neighbouring panels meet.
        ramp.Add(Box({2 * kHalfWidth, 0.12f, Distance(from, to)}), deck, (from + to) / 2.0f, LookRotation(to - from))
            .AddPair(models::Beam(top(panel, kHalfWidth), top(panel + 1, kHalfWidth), 0.26f), steel);
        // The first three panels lie too low for legs. After them the odd ones get a set, panels
        // 3, 5, 7 and 9, so the last stands right under the lip.
        if (panel < 3 || panel % 2 == 0) continue;
        const Vec3 head = top(panel + 1, kHalfWidth) + kDown * 0.1f;
        const Vec3 foot{kHalfWidth, -0.8f, head.z};
        // An upright, a strut running back to the deck two points earlier, and a brace to the head
        // on the other side. As the brace is added as a pair, the two cross between the legs.
        ramp.AddPair(models::Beam(foot, head, 0.2f), steel)
            .AddPair(models::Beam(foot, top(panel - 1, kHalfWidth), 0.12f), steel)
            .AddPair(models::Beam(foot, head * Vec3(-1, 1, 1) + kDown * 0.1f, 0.1f), steel);
    }
    return ramp.Build();
}

Mesh TableTopBank() {
    // A run-up of 10 m, a flat top of 8 m from z = -5 to 3, and a gentler descent of 13 m. Both
    // ends dip below the ground so that no edge is left to hit.
    const Outline profile{{-15, -0.3f}, {-12, 0.15f}, {-9, 0.95f}, {-5, 2.5f},
                          {3, 2.5f},    {7, 1.7f},    {12, 0.4f},  {16, -0.3f}};
    return Earthwork(profile, 3.4f);
}

Mesh TableTop() {
    return Staked(TableTopBank(), 3.4f, {{-5, 2.5f}, {3, 2.5f}});
}

Mesh WhoopsBank() {
    constexpr int kPoints = 30;
    Outline profile;
    // Puts 31 points 0.8 m apart, from z = -12 to 12. The cosine repeats after six of them, which
    // gives crests 4.8 m apart at a height of 0.66 m, with both ends in a trough at -0.06 m.
    for (int i = 0; i <= kPoints; ++i)
        profile.emplace_back(0.8f * (float(i) - std::floor(kPoints / 2.0f)),
                             0.3f - 0.36f * std::cos(float(i) * kPi / 3));
    return Earthwork(profile, 3.4f);
}

Mesh Whoops() {
    // The stakes stand at the first and last of the five crests.
    return Staked(WhoopsBank(), 3.4f, {{-9.6f, 0.6f}, {9.6f, 0.6f}});
}

Mesh LogSteps() {
    const MeshPtr log = Assets::Require<Mesh>("Trail/Log");
    Builder steps;
    for (int i = -6; i <= 6; ++i) {
        // Whole-number division makes the pile a stepped hill: four logs high in the middle, three
        // at 1 and 2 places away, two at 3 and 4, one at 5 and 6.
        const int layers = (8 - std::abs(i)) / 2;
        for (int layer = 0; layer < layers; ++layer) {
            // Scatters the logs without a random generator, so the model comes out the same each
            // time. For i = 1 and layer 0, 1.854 wraps to 0.854 and gives 0.354: a shift of 0.21 m
            // and a turn of 1.8 degrees.
            const float stray = Repeat(0.618f * float(3 * i + layer), 1) - 0.5f;
            steps.Add(*log, Compose({0.6f * stray, 0.34f * float(layer) - 0.1f, 0.62f * float(i)},
                                    Euler(0, 5 * stray, 0), Vec3(1.25f)));
        }
    }
    return steps.Build();
}

Mesh RockBed() {
    const MeshPtr slab = Assets::Require<Mesh>("Rocks/Granite/Slab");
    Builder bed;
    for (int i = 0; i < 12; ++i) {
        const float stray = Repeat(0.618f * float(i), 1);
        // Slabs alternate between right and left, 1.2 m apart from z = -6.6 to 6.6. The stray
        // number sets both turn and height: for i = 1 it is 0.618, so about 222 degrees and 0.87
        // of the full height.
        bed.Add(*slab, Compose({i % 2 ? 1.7f : -1.7f, -0.1f, 1.2f * float(i) - 6.6f}, Euler(0, 360 * stray, 0),
                               {1.1f, 0.5f + 0.6f * stray, 1.2f}));
    }
    // Darker than the loose stones on it, so that a driver can tell them apart.
    Mesh mesh = bed.Build();
    for (Vertex& vertex : mesh.vertices) vertex.color = Color(vertex.color).Shade(0.72f);
    return mesh;
}

}  // namespace map_props
