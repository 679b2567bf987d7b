// Trees, bushes and tufts. Hundreds are in view at once, so each has few triangles and gets its depth from colour:
// dark inside and below, light at the tips.
#include <array>

#include "content/world/models/models.h"
#include "engine/math/random.h"

namespace models {
namespace {

using namespace shapes;

struct Foliage {
    Color shade;
    Color light;
};

constexpr Foliage kBroadleaf{Color::Hex(0x315c28), Color::Hex(0x6a9a35)};
constexpr Foliage kBirch{Color::Hex(0x4d6e24), Color::Hex(0xa9bd48)};
constexpr Foliage kNeedles{Color::Hex(0x1f4029), Color::Hex(0x4a7a44)};
constexpr Foliage kFronds{Color::Hex(0x28541f), Color::Hex(0x79ad3a)};
constexpr Foliage kSage{Color::Hex(0x646a48), Color::Hex(0xa9ad7c)};
constexpr Foliage kCactus{Color::Hex(0x3d5c36), Color::Hex(0x759a56)};
constexpr Foliage kAgave{Color::Hex(0x3d5c36), Color::Hex(0x8fb090)};
constexpr Foliage kJuniper{Color::Hex(0x34552f), Color::Hex(0x878a63)};
constexpr Foliage kGrass{Color::Hex(0x4a7029), Color::Hex(0x92b24a)};
constexpr Foliage kStraw{Color::Hex(0x9a8448), Color::Hex(0xdcc684)};
constexpr Color kSnow = Color::Hex(0xf0f4fa);
constexpr Look kBark = Untinted(0x6b5540);

Vec3 Heading(float degrees) {
    return Euler(0, degrees, 0) * kForward;
}

/// A tapering limb without caps.
Mesh Limb(const Path& path, float foot, float tip, int sides) {
    // The square root makes a limb thin fastest near its foot: half of the taper is done after a
    // quarter of the length.
    Mesh limb = Tube(
        path, [&](float t) { return Lerp(foot, tip, std::sqrt(t)); }, sides);
    // Keeps two triangles for each side of each segment, and so relies on `Tube` listing its walls
    // before its caps. A path of three points with five sides keeps 60 indices. The path needs at
    // least two points.
    limb.indices.resize(6 * sides * (path.size() - 1));
    return limb;
}

/// Shaded partly as a facet and partly as the rounded mass that it belongs to.
void AddFacet(Mesh& mesh, const std::array<Vertex, 3>& corners, float tone) {
    // The normal follows from the order of the corners, so a facet wound the wrong way is also lit
    // from the wrong side.
    const Vec3 flat = Triangle{corners[0].position, corners[1].position, corners[2].position}.Normal();
    // Works on copies, so the caller's corners keep their own normals and colours; `Conifer` uses
    // them again for its snow.
    for (Vertex corner : corners) {
        corner.normal = Normalized(corner.normal + 0.7f * flat);
        corner.color = Color(corner.color).Shade(tone);
        mesh.indices.push_back(static_cast<uint32_t>(mesh.vertices.size()));
        mesh.vertices.push_back(corner);
    }
}

/// A mass of leaves in 24 triangles: two staggered rings between two poles.
Mesh Puff(Vec3 center, Vec3 radii, const Foliage& foliage, Random& random) {
    constexpr int kSides = 6;
    const float turn = random.Float(0, 360);
    const auto corner = [&](Vec3 outwards) {
        const Vec3 point = center + (outwards + 0.16f * random.InsideUnitSphere()) * radii;
        // The colour follows the height before the jitter: the top, at 0.95, gets 0.42 + 0.62 *
        // 0.95, about 1, and the bottom, at -0.7, about 0, so the poles come out at nearly the
        // pure light and shade colours.
        return Vertex{point,
                      Normalized(outwards + 0.4f * kUp),
                      {},
                      Lerp(foliage.shade, foliage.light, 0.42f + 0.62f * outwards.y)};
    };
    // The corners are made once and then looked up by all the facets that meet there. Calling
    // `corner` for each facet would jitter them separately and tear the surface open.
    std::vector<Vertex> ring;
    for (int i = 0; i < 2 * kSides; ++i) {
        const Vec3 out = Heading(turn + 180.0f * float(i) / kSides);
        // Even corners form the wide lower ring and odd ones the narrower upper ring, 30 degrees
        // apart, which is why the facets below step by two to stay on one ring.
        ring.push_back(corner(i % 2 ? out * 0.78f + kUp * 0.55f : out + kDown * 0.3f));
    }
    const Vertex top = corner(kUp * 0.95f);
    const Vertex bottom = corner(kDown * 0.7f);
    Mesh mesh;
    const auto at = [&](int i) { return ring[i % ring.size()]; };
    for (int i = 0; i < 2 * kSides; i += 2) {
        AddFacet(mesh, {at(i), at(i + 2), at(i + 1)}, random.Float(0.92f, 1.06f));
        AddFacet(mesh, {at(i + 1), at(i + 2), at(i + 3)}, random.Float(0.92f, 1.06f));
        AddFacet(mesh, {at(i + 1), at(i + 3), top}, random.Float(0.92f, 1.06f));
        AddFacet(mesh, {at(i + 2), at(i), bottom}, 1);
    }
    return mesh;
}

struct Crown {
    float fork;    ///< The height at which the trunk divides.
    float height;  ///< Of the middle of the topmost mass.
    float spread;
    Vec3 radii;
    int boughs;
};

Mesh LeafyTree(const Crown& crown, float girth, const Look& bark, const Foliage& foliage, int seed) {
    Random random(seed);
    // A short trunk leans less, so that it stands where its collider does at the height of a bumper.
    const Vec3 fork = AtHeight(random.InsideUnitCircle() * (0.4f * std::min(1.0f, crown.fork / 2.4f)), crown.fork);
    const Vec3 top = AtHeight(random.InsideUnitCircle() * 0.6f, crown.height);
    Builder tree;
    tree.Add(Limb({kDown * 0.5f, fork, top}, girth * 1.35f, girth * 0.4f, 5), bark);
    tree.Add(Puff(top, crown.radii * 1.15f, foliage, random));
    for (int bough = 0; bough < crown.boughs; ++bough) {
        // A bough strays by up to 0.4 of its share of the circle. With four boughs, the shares are
        // 90 degrees and neighbours stay at least 54 apart.
        const Vec3 out = Heading(360 * (float(bough) + random.Float(0, 0.4f)) / float(crown.boughs));
        // Steps of 0.618, wrapped at 1, scatter the heights without repeating them: the first four
        // boughs end at about 0.4, 0.65, 0.49 and 0.74 of the way from fork to top.
        const float rise = Lerp(0.4f, 0.8f, Repeat(0.618f * float(bough), 1));
        const Vec3 end = Lerp(fork, top, rise) + out * crown.spread;
        // Limbs are open at both ends. This one starts a little below the fork, within the trunk,
        // and its tip is buried in the puff added next.
        tree.Add(Limb({fork * 0.9f, end}, girth * 0.55f, girth * 0.25f, 3), bark);
        tree.Add(Puff(end, crown.radii * random.Float(0.75f, 1), foliage, random));
    }
    return tree.Build();
}

/// Tiers of drooping boughs, each a ragged star.
Mesh Conifer(float height, float radius, float bare, int tiers, bool snowy, int seed) {
    constexpr int kPoints = 10;
    Random random(seed);
    Mesh boughs;
    for (int tier = 0; tier < tiers; ++tier) {
        const float up = float(tier) / float(tiers);
        const float hem = Lerp(bare, height, up * (1.12f - 0.2f * up));
        // A tier is 1.9 times as tall as the average spacing, so it reaches up into the next one.
        // The limit keeps the last from passing the full height: for the fir (10.5 high, bare to
        // 1.6, six tiers) the top hem is at about 8.67, and the drop is cut from 2.82 to 1.83.
        const float drop = std::min(1.9f * (height - bare) / float(tiers), height - hem);
        const Vertex apex{kUp * (hem + drop), kUp, {}, Lerp(kNeedles.shade, kNeedles.light, 0.5f * up)};
        const float turn = random.Float(0, 360);
        std::vector<Vertex> star;
        for (int i = 0; i < kPoints; ++i) {
            // Five tips alternate with five notches. Tips reach further out and hang below the
            // hem, while notches are drawn in and lifted above it.
            const bool tip = i % 2 == 0;
            const Vec3 out = Heading(turn + 360.0f * float(i) / kPoints);
            const float reach = radius * (1 - 0.85f * up) * (tip ? random.Float(0.9f, 1.15f) : 0.66f);
            const Color green = Lerp(kNeedles.shade, kNeedles.light, tip ? 0.75f + 0.4f * up : 0.35f);
            star.push_back(
                {out * reach + kUp * (hem + (tip ? -0.08f : 0.1f) * drop), Normalized(out + 0.7f * kUp), {}, green});
        }
        for (int i = 0; i < kPoints; ++i) {
            std::array<Vertex, 3> facet{star[i], star[(i + 1) % kPoints], apex};

            AddFacet(boughs, facet, random.Float(0.9f, 1.08f));
            if (!snowy) continue;
            for (Vertex& corner : facet) {
                // The snow is the same facet, shrunk by a fifth towards the apex so that a green
                // border remains, and lifted by 12 cm to lie clear of the needles. Without a tint
                // of zero it would take on the tint of the tree.
                corner = {
                    Lerp(corner.position, apex.position, 0.2f) + kUp * 0.12f, corner.normal, {}, kSnow, {.tint = 0}};
            }
            AddFacet(boughs, facet, 1);
        }
    }
    // The trunk stops at 0.7 of the height, where the tiers hide its open end.
    return Builder().Add(Limb({kDown * 0.5f, kUp * (0.7f * height)}, 0.3f, 0.1f, 5), kBark).Add(boughs).Build();
}

/// A leaf that leaves `foot` at `pitch` degrees above level and droops as it goes, folded along its rib.
void AddLeaf(Mesh& mesh, Vec3 foot, float heading, float pitch, Vec2 size, float droop, int joints,
             const Foliage& foliage) {
    const Vec3 side = Heading(heading + 90);
    const auto vertex = [&](Vec3 point, float t) {
        return Vertex{point, Normalized(kUp + 0.5f * Heading(heading)), {}, Lerp(foliage.shade, foliage.light, t)};
    };
    const Vec3 fold = kDown * (0.22f * size.x);
    Vec3 rib = foot;
    float width = 0;
    for (int joint = 1; joint <= joints; ++joint) {
        const float t = float(joint) / float(joints);
        const float before = float(joint - 1) / float(joints);
        // A negative angle points upwards. The droop is taken from the start of the segment, so a
        // palm leaf with pitch 55, droop 105 and three joints runs at 55, 20 and -15 degrees, and
        // never bends by the full droop.
        const Vec3 next = rib + Euler(droop * before - pitch, heading, 0) * kForward * (size.y / float(joints));
        // The leaf starts and ends in a point. With three joints the widths after them are 1, 0.9
        // and 0. A single joint would have no width at either end and draw nothing, so at least
        // two are needed.
        const float nextWidth = joint == joints ? 0 : 1 - 0.3f * before;
        for (const float hand : {-0.5f, 0.5f}) {
            const Vec3 edge = side * (hand * size.x) + fold;
            const float tone = 1 + 0.12f * hand;
            std::array<Vertex, 4> quad{vertex(rib, before), vertex(next, t), vertex(next + edge * nextWidth, 0.8f * t),
                                       vertex(rib + edge * width, 0.8f * before)};
            // The two halves mirror each other, so their corners must be taken in opposite order
            // for both to face the same way: 0, 1, 2 on one side and 0, 2, 1 on the other.
            const int a = hand > 0 ? 1 : 2;
            // Where one end of the segment has no width, two corners of the quad coincide.
            // Skipping that triangle avoids one without area, which has no usable normal.
            if (nextWidth > 0) AddFacet(mesh, {quad[0], quad[a], quad[3 - a]}, tone);
            if (width > 0) AddFacet(mesh, {quad[0], quad[a + 1], quad[4 - a]}, tone);
        }
        rib = next;
        width = nextWidth;
    }
}

struct Rosette {
    int leaves;
    Vec2 size;   ///< Of a leaf: width and length.
    Vec2 pitch;  ///< The leaves alternate between these.
    float droop;
    int joints = 2;
};

Mesh Leaves(Vec3 foot, const Rosette& rosette, const Foliage& foliage) {
    // The seed is the number of leaves, so changing that number also reshuffles the headings,
    // pitches and sizes.
    Random random(rosette.leaves);
    Mesh mesh;
    for (int leaf = 0; leaf < rosette.leaves; ++leaf) {
        const float heading = 360 * (float(leaf) + random.Float(0, 0.5f)) / float(rosette.leaves);
        const float pitch = rosette.pitch[leaf % 2] + random.Float(-8, 8);
        AddLeaf(mesh, foot, heading, pitch, rosette.size * random.Float(0.85f, 1.1f), rosette.droop, rosette.joints,
                foliage);
    }
    return mesh;
}

/// Masses of leaves, with shoots standing out of them so that it is not taken for a boulder.
Mesh Bush(float size, const Foliage& foliage, int seed) {
    constexpr int kShoots = 22;
    Random random(seed);
    Mesh bush = Puff({0, 0.35f, 0}, {0.7f, 0.65f, 0.7f}, foliage, random);
    bush.Append(Puff({0.6f, 0.2f, 0.25f}, {0.5f, 0.42f, 0.5f}, foliage, random));
    for (int shoot = 0; shoot < kShoots; ++shoot) {
        const float heading = 137.5f * float(shoot);
        const Vec3 out = Euler(-random.Float(5, 70), heading, 0) * kForward;
        // Shoots are rooted half a metre out from near the middle, inside the main puff, so that
        // their cut-off feet are hidden.
        const Vec3 foot = Vec3(0.1f, 0.3f, 0) + out * 0.5f;
        const Vec3 side = Euler(0, heading, random.Float(-60, 60)) * kRight * 0.17f;
        const Color middle = Lerp(foliage.shade, foliage.light, 0.3f + 0.5f * out.y);
        AddFacet(bush,
                 {Vertex{foot + side, kUp, {}, middle},
                  {foot - side, kUp, {}, middle},
                  {foot + out * random.Float(0.45f, 0.65f), kUp, {}, foliage.light}},
                 1);
    }
    // Everything above is built at one size and scaled last, so shoots and jitter grow along with
    // the bush.
    return Builder().Add(bush, Compose({}, {}, Vec3(size))).Build();
}

Mesh Palm() {
    const Path trunk{kDown * 0.5f, {0.15f, 2.6f, 0}, {0.6f, 5.4f, 0.1f}, {1.4f, 8, 0.2f}};
    return Builder()
        .Add(Limb(trunk, 0.32f, 0.14f, 5), Untinted(0x8a7352))
        .Add(Leaves(trunk.back(), {11, {1.15f, 4.3f}, {18, 55}, 105, 3}, kFronds))
        .Build();
}

Mesh Cactus(bool twoArms) {
    const auto stem = [](const Path& path, float radius) {
        // The radius holds until the last point of the path and drops to 0.45 there. The paths
        // therefore end in a short extra segment, such as 4.2 to 4.45, which becomes the rounded
        // tip.
        Mesh mesh = Tube(
            path, [&](float t) { return t < 1 ? radius : 0.45f * radius; }, 6);
        // Coloured by height above the ground rather than by distance along the stem, so an arm
        // matches the trunk beside it.
        for (Vertex& vertex : mesh.vertices)
            vertex.color = Lerp(kCactus.shade, kCactus.light, vertex.position.y / 3.5f);
        return Creased(mesh, 50);
    };
    Builder cactus;
    cactus.Add(stem({kDown * 0.4f, kUp * 4.2f, kUp * 4.45f}, 0.33f));
    cactus.Add(stem({{0, 1.7f, 0}, {0.75f, 1.8f, 0}, {1, 2.3f, 0}, {1, 3.4f, 0}, {1, 3.58f, 0}}, 0.22f));
    if (twoArms) {
        cactus.Add(
            stem({{0, 1.2f, 0}, {-0.7f, 1.3f, 0.2f}, {-0.95f, 1.8f, 0.3f}, {-0.95f, 2.6f, 0.3f}, {-0.95f, 2.78f, 0.3f}},
                 0.21f));
    }
    return cactus.Build();
}

Mesh DeadTree() {
    constexpr Look kBleached = Untinted(0x85766a);
    constexpr int kBoughs = 5;
    Random random(4);
    Builder tree;
    tree.Add(Limb({kDown * 0.5f, {0.2f, 2, 0}, {-0.1f, 3.6f, 0.2f}, {0.3f, 5.4f, 0}}, 0.36f, 0.03f, 5), kBleached);
    for (int bough = 0; bough < kBoughs; ++bough) {
        const Vec3 foot{0.1f, 1.5f + 0.5f * float(bough), 0.05f};
        // Higher boughs are shorter, from 1.4 at the lowest to 0.8 at the fifth.
        const Vec3 out = Heading(137.0f * float(bough)) * (1.4f - 0.15f * float(bough));
        const Vec3 elbow = foot + out + kUp * 0.5f;
        tree.Add(Limb({foot, elbow, elbow + 0.4f * (out + random.InsideUnitSphere()) + kUp}, 0.14f, 0.02f, 3),
                 kBleached);
    }
    return tree.Build();
}

/// Single triangles, lit as the ground is so that they grow out of it.
Mesh Tuft(int blades, Vec2 size, const Foliage& foliage, std::optional<Color> blossom = {}) {
    Random random(blades);
    Mesh mesh;
    const auto add = [&](Vec3 point, Color color) {
        mesh.indices.push_back(static_cast<uint32_t>(mesh.vertices.size()));
        mesh.vertices.push_back({point, kUp, {}, color});
    };
    for (int blade = 0; blade < blades; ++blade) {
        const float heading = 137.5f * float(blade);
        const Vec3 foot = Heading(heading) * random.Float(0.04f, 0.3f) + kDown * 0.05f;
        const Vec3 side = Heading(heading + random.Float(40, 140)) * (size.x / 2);
        // The tip lies 2.1 times as far from the middle as the foot, so blades lean outwards, and
        // the outer ones most.
        const Vec3 tip = 2.1f * Flat(foot) + kUp * (size.y * random.Float(0.6f, 1));
        add(foot - side, foliage.shade);
        add(foot + side, foliage.shade);
        add(tip, foliage.light);
        // Blossoms go on the even blades, so seven blades carry four. A blossom is one more
        // triangle, hung around the tip of its blade.
        if (!blossom || blade % 2) continue;
        for (const Vec3& petal : {side * 1.2f + kUp * 0.06f, -side * 1.2f + kUp * 0.06f, kDown * 0.08f - 0.2f * foot})
            add(tip + petal, *blossom);
    }
    return mesh;
}

// Takes a plain function pointer, so a lambda passed here can't capture anything.
void Add(const std::string& name, const Bulk& bulk, Mesh (*make)()) {
    RegisterBulk("Plants/" + name, make, bulk);
}

void RegisterTrees() {
    // The crowns are static so that the lambdas below can refer to them without a capture, which
    // `Add` would not accept.
    static constexpr Crown kRound{2.8f, 7, 2.3f, {2.3f, 1.8f, 2.3f}, 4};
    static constexpr Crown kCanopy{7.5f, 13, 3.8f, {3.4f, 1.6f, 3.4f}, 4};
    static constexpr Crown kSlender{2.4f, 7, 1.1f, {1.4f, 1.8f, 1.4f}, 3};
    static constexpr Crown kStunted{1.1f, 3.4f, 1.6f, {1.5f, 0.9f, 1.5f}, 3};
    Add("Broadleaf", {{0.36f, 4}}, [] { return LeafyTree(kRound, 0.34f, kBark, kBroadleaf, 1); });
    Add("Kapok", {{0.45f, 8}}, [] { return LeafyTree(kCanopy, 0.46f, Untinted(0x7d6c55), kBroadleaf, 2); });
    Add("Birch", {{0.2f, 4}}, [] { return LeafyTree(kSlender, 0.17f, Untinted(0xd8d4c4), kBirch, 3); });
    Add("Juniper", {{0.15f, 2}}, [] { return LeafyTree(kStunted, 0.24f, kBark, kJuniper, 4); });
    // The tiers are cones without an underside, so they have to be drawn from both sides. The
    // puffs of the leafy trees are closed and do without.
    Add("Fir", {.trunk = {0.26f, 5}, .sheets = true}, [] { return Conifer(10.5f, 2.9f, 1.6f, 6, false, 1); });
    Add("Pine", {.trunk = {0.26f, 7}, .sheets = true}, [] { return Conifer(13, 2.6f, 5, 5, false, 2); });
    Add("SnowFir", {.trunk = {0.26f, 5}, .sheets = true}, [] { return Conifer(9.5f, 2.8f, 1.3f, 5, true, 3); });
    Add("Palm", {.trunk = {0.26f, 3.5f}, .sheets = true}, Palm);
    Add("Cactus", {.trunk = {0.33f, 4}, .brittle = true}, [] { return Cactus(true); });
    Add("YoungCactus", {.trunk = {0.33f, 4}, .brittle = true}, [] { return Cactus(false); });
    Add("DeadTree", {{0.26f, 3}}, DeadTree);
}

void RegisterUndergrowth() {
    // None of these three sets a trunk, so undergrowth stops nothing. Smaller plants vanish
    // sooner, and only the bushes cast shadows.
    constexpr Bulk kBush{.drawDistance = 200, .sheets = true};
    constexpr Bulk kLeafy{.drawDistance = 70, .sheets = true, .shadow = false};
    constexpr Bulk kTuft{.drawDistance = 45, .sheets = true, .shadow = false};
    Add("Thicket", kBush, [] { return Bush(2.7f, kBroadleaf, 3); });
    Add("Bush", kBush, [] { return Bush(1.2f, kBroadleaf, 1); });
    Add("Sagebrush", kBush, [] { return Bush(0.7f, kSage, 2); });
    Add("Fern", kLeafy, [] { return Leaves({}, {8, {0.42f, 1.4f}, {38, 62}, 100}, kFronds); });
    Add("Plantain", kLeafy, [] { return Leaves({}, {6, {0.9f, 2.9f}, {58, 78}, 110, 3}, kFronds); });
    Add("Agave", kLeafy, [] { return Leaves({}, {10, {0.24f, 1}, {28, 62}, 10}, kAgave); });
    Add("Firespike", kLeafy, [] { return Tuft(9, {0.2f, 1.1f}, kFronds, Color::Hex(0xf0452a)); });
    Add("Reeds", kLeafy, [] { return Tuft(11, {0.1f, 1.6f}, {kGrass.shade, kBirch.light}); });
    Add("Grass", kTuft, [] { return Tuft(8, {0.13f, 0.5f}, kGrass); });
    Add("DryGrass", kTuft, [] { return Tuft(9, {0.09f, 0.55f}, kStraw); });
    Add("Flowers", kTuft, [] { return Tuft(7, {0.11f, 0.5f}, kGrass, Color::Hex(0xfbe9a0)); });
}

}  // namespace

void RegisterPlants() {
    RegisterTrees();
    RegisterUndergrowth();
}

}  // namespace models
