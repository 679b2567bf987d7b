/*
 * Builds a rim's mesh from lathed rings, lofted spokes, rods and bolts, with the repeated parts
 * modelled once and copied round the y axis. RimMesh adds the barrel first, then either wire
 * lacing or a solid face with spokes. Add gives each part a single point of a four-colour map as
 * its uv, so one cached material serves the different designs, and another map recolours a rim
 * without touching its mesh.
 */
#include "content/wheels/designs.h"
#include "engine/scene/assets.h"
#include "engine/shapes/shapes.h"
#include "game/garage/body_parts_switcher.h"
#include "game/garage/body_shaders.h"

using namespace shapes;

namespace {

constexpr int kSides = 18;

/// A place in the map of four colours, and the finish that goes with it.
struct Swatch {
    Vec2 uv;
    Look look;
};
// Each uv is the middle of one quarter of the map, well away from the neighbouring colours, which
// filtering could otherwise blend in.
constexpr Swatch kDark{{0.25f, 0.25f}, {kWhite, 0.3f}};
constexpr Swatch kBright{{0.75f, 0.25f}, {Color::Hex(0xe4e6ea), 0.8f, 0.4f}};
constexpr Swatch kPainted{{0.25f, 0.75f}, {kWhite, 0.75f, 0.1f, 0.12f}};
constexpr Swatch kBeadlock{{0.75f, 0.75f}, {kWhite, 0.6f, 0.1f, 0.12f}};

/// Adds `count` copies round the axle.
void Add(Builder& rim, Mesh shape, const Swatch& swatch, int count = 1) {
    for (Vertex& vertex : shape.vertices) vertex.uv = swatch.uv;
    for (int i = 0; i < count; ++i) rim.Add(shape, swatch.look, {}, Euler(0, 360 * float(i) / float(count), 0));
}

/// The head of a bolt, which faces up.
Mesh Bolt(float radius, float height, float size) {
    const Mesh head = Lathe({{size, 0}, {0, 0.8f * size}}, 4);
    return Builder().Add(head, Compose({radius, height, 0})).Build();
}

/// `from` and `to` are (radius, height), and `lean` is how far round the outer end lies.
Mesh Spoke(Vec2 from, Vec2 to, Vec2 width, float lean) {
    // A trapezoid, wider beneath than on its face: a width of 0.05 gives 0.06 below and 0.04
    // above, 0.025 deep. Turning it about the axle, not about itself, is what makes the spoke
    // lean.
    const auto section = [](Vec2 at, float wide, float degrees) {
        const float deep = std::min(wide, 0.025f);
        Path ring{{at.x, at.y - deep, -wide * 0.6f},
                  {at.x, at.y - deep, wide * 0.6f},
                  {at.x, at.y, wide * 0.4f},
                  {at.x, at.y, -wide * 0.4f}};
        for (Vec3& point : ring) point = Euler(0, degrees, 0) * point;
        return ring;
    };
    return Loft({section(from, width.x, 0), section(to, width.y, lean)}, Ends::Open);
}

void AddBarrel(Builder& rim, const WheelSize& size, const RimDesign& design) {
    constexpr int kBeadlockBolts = 12;
    const float r = size.bead;
    const float lip = 0.46f * size.width;
    // A beadlock's ring reaches further in, and is 0.034 across instead of 0.02. The bolts, at r -
    // 0.005, stand on the middle of the wider one.
    const float inner = r - (design.beadlock ? 0.022f : 0.008f);
    Add(rim, Lathe({{r + 0.016f, 0.36f * size.width}, {r + 0.012f, lip}, {inner, lip}}, kSides),
        design.beadlock ? kBeadlock : kPainted);
    const Vec2 well(r - 0.024f, 0.3f * size.width);
    Add(rim, Lathe({{inner, lip}, well}, kSides), kPainted);
    // Dark, so that the spokes stand out against it.
    Add(rim, Lathe({well, {well.x, -well.y}, {r + 0.016f, -lip}}, kSides), kDark);
    if (design.beadlock) Add(rim, Bolt(r - 0.005f, lip, 0.01f), kBright, kBeadlockBolts);
}

void AddLacing(Builder& rim, const WheelSize& size, const RimDesign& design) {
    const float flange = design.plate * size.bead;
    const float end = 0.42f * size.width;
    Add(rim, Lathe({{0, -end}, {flange, -end}, {0.5f * flange, 0}, {flange, end}, {0, end}}, 8), kBeadlock);
    for (const float side : {-1.0f, 1.0f}) {
        // The spokes from the two ends lean opposite ways, so they cross, and both sets finish at
        // mid-width. `spokes` counts one end: 18 gives 36 wires.
        const Vec3 nipple = Euler(0, side * design.sweep, 0) * Vec3(size.bead - 0.02f, 0, 0);
        Add(rim, Rod({flange, side * end, 0}, nipple, design.spokeWidth.x / 2, 3), kBright, design.spokes);
    }
}

void AddFace(Builder& rim, const WheelSize& size, const RimDesign& design) {
    constexpr int kNuts = 6;
    const float barrel = size.bead - 0.02f;
    const float outer = 0.36f * size.width;
    const float hub = outer - design.dish * size.width;
    const float plate = design.plate * size.bead;
    // The face rises in a straight line from the hub, at radius 0.06, to the barrel. With a width
    // and bead of 0.3 and a dish of 0.2, it goes from 0.048 to 0.108, and is at 0.078 halfway, at
    // radius 0.17.
    const auto faceAt = [&](float radius) {
        return Vec2(radius, Lerp(hub, outer, InverseLerp(0.06f, barrel, radius)));
    };

    const Vec2 edge = faceAt(plate);
    // The profile goes out along the underside and back over the top. The plate's edge must lie
    // beyond the 0.06 ring for that: the default share of 0.3 with a bead of 0.24 gives 0.072.
    Add(rim,
        Lathe({{0, hub - 0.03f},
               edge - Vec2(0, 0.025f),
               edge + Vec2(0, 0.002f),
               {0.06f, hub + 0.004f},
               {0, hub + 0.004f}},
              12),
        kPainted);
    Add(rim, Lathe({{0.034f, hub}, {0.03f, hub + 0.04f}, {0, hub + 0.04f}}, 8), kDark);
    Add(rim, Bolt(0.05f, hub + 0.004f, 0.012f), kBright, kNuts);
    // A fork of 10 degrees puts arms 5 degrees to either side of the sweep, both from the same
    // place on the plate, so 5 spokes draw 10 arms. They start 0.015 inside the plate's edge,
    // which covers their open inner ends.
    for (const float arm : design.fork > 0 ? std::vector{-0.5f, 0.5f} : std::vector{0.0f}) {
        Add(rim, Spoke(faceAt(plate - 0.015f), faceAt(barrel), design.spokeWidth, design.sweep + arm * design.fork),
            kPainted, design.spokes);
    }
}

}  // namespace

void Read(const Yaml& yaml, RimDesign& design) {
    yaml.Required("spokes", design.spokes);
    yaml.Required("spokeWidth", design.spokeWidth);
    yaml.Optional("fork", design.fork);
    yaml.Optional("sweep", design.sweep);
    yaml.Optional("dish", design.dish);
    yaml.Optional("plate", design.plate);
    yaml.Optional("beadlock", design.beadlock);
    yaml.Optional("laced", design.laced);
}

Mesh RimMesh(const WheelSize& size, const RimDesign& design) {
    Builder rim;
    AddBarrel(rim, size, design);
    design.laced ? AddLacing(rim, size, design) : AddFace(rim, size, design);
    return rim.Build();
}

MaterialPtr RimMaterial() {
    return Assets::Cached<Material>("Rims/Material", [] {
        Material material(BodyShaders::kDiffuseDirt);
        material.Set("_Texture", BodyPartsSwitcher::RimColorMap(BodyPartsSwitcher::kStockRimColor,
                                                                BodyPartsSwitcher::kStockBeadlockColor));
        return material;
    });
}
