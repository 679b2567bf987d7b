/*
 * Builds workshop props as meshes, each gathered in a Builder from boxes, lathed outlines, rods
 * and tubes. A tyre, a wheel and an engine block are made by private helpers and set into larger
 * props as finished, already coloured meshes. No state is kept between calls, so equal arguments
 * give equal props, except for the shelves, which advance the caller's random generator and so
 * depend on what was drawn before.
 */
#include "content/garage/furnishings.h"

#include "engine/math/random.h"

namespace furnishings {
namespace {

using namespace shapes;

constexpr Look kWood{Color::Hex(0xa9793f)};
constexpr Look kBulb{Color::Hex(0xffe2a8), 0, 0, 1};

/// Lying flat, about the origin.
Mesh Tyre() {
    // Pairs of radius and height. The last point repeats the first to close the ring, and the
    // heights from -0.15 to 0.15 give the 0.3 m thickness that TyreStack counts on.
    const Outline section{{0.24f, -0.12f}, {0.42f, -0.15f}, {0.47f, -0.09f}, {0.47f, 0.09f},
                          {0.42f, 0.15f},  {0.24f, 0.12f},  {0.24f, -0.12f}};
    return Builder().Add(Lathe(section, 14), kRubber).Build();
}

Mesh Wheel(const Look& rim) {
    Builder wheel;
    wheel.Add(Tyre()).Add(Lathe({{0.27f, 0.1f}, {0.26f, 0.15f}, {0.21f, 0.1f}}, 14), rim);
    // Each bar runs right across the hub, so three of them, 60 degrees apart, look like six
    // spokes.
    for (const float turn : {0, 60, 120}) wheel.Add(Box({0.46f, 0.04f, 0.07f}), rim, kUp * 0.1f, Euler(0, turn, 0));
    return wheel.Build();
}

// The origin is in the middle of the block rather than at its foot, so that EngineHoist can hang
// it by an offset from the hook.
Mesh Engine() {
    Builder engine;
    engine.Add(Box({0.7f, 0.45f, 0.4f}, 0.05f), kSteel).Add(Cylinder(0.19f, 0.08f, 10), kSteel, kUp * 0.36f);
    for (const float side : {-1, 1})
        engine.Add(Box({0.66f, 0.26f, 0.2f}, 0.04f), kRed, {0, 0.2f, 0.22f * side}, Euler(40 * side, 0, 0));
    return engine.Build();
}

}  // namespace

Mesh ToolChest() {
    Builder chest;
    chest.Add(Box({1.5f, 1.05f, 0.6f}, 0.03f), kRed, {0, 0.62f, 0})
        .Add(Box({1.54f, 0.05f, 0.64f}), kRubber, {0, 1.16f, 0});
    for (int drawer = 0; drawer < 5; ++drawer)
        chest.Add(Box({1.3f, 0.03f, 0.04f}), kSteel, {0, 0.3f + 0.18f * float(drawer), -0.31f});
    return chest.AddPair(Box({0.1f, 0.12f, 0.5f}), kRubber, {0.6f, 0.06f, 0}).Build();
}

Mesh OilDrum(const Look& paint) {
    Builder drum;
    drum.Add(Cylinder(0.3f, 0.9f, 12), paint, kUp * 0.45f);
    // The hoops are 0.02 m wider in radius than the drum, so they stand out from its side.
    for (const float y : {0.03f, 0.32f, 0.6f, 0.89f})
        drum.Add(Cylinder(0.32f, 0.04f, 12), {paint.color.Shade(0.7f)}, kUp * y);
    return drum.Build();
}

Mesh TyreStack(int tyres) {
    Builder stack;
    // The first tyre's middle is half a thickness up and each next one a whole thickness higher.
    // The sine shifts them a little sideways without needing a random generator.
    for (int i = 0; i < tyres; ++i)
        stack.Add(Tyre(), Compose({0.04f * std::sin(float(3 * i)), 0.15f + 0.3f * float(i), 0}));
    return stack.Build();
}

Mesh WheelRack() {
    constexpr std::array kRims{kAmber, kCream, kRed, kSteel, kBlue, kCream};
    Builder rack;
    rack.Add(Box({3.5f, 2.4f, 0.06f}), kWood, {0, 1.55f, 0.42f});
    for (int i = 0; i < std::ssize(kRims); ++i) {
        const Vec3 hub{1.1f * float(i % 3 - 1), i < 3 ? 2.1f : 1, 0.22f};
        // A lying wheel has its rim on top; the turn by -90 degrees brings that side round to face
        // the room.
        rack.Add(Wheel(kRims[i]), Compose(hub, Euler(-90, 0, 0)));
    }
    return rack.Build();
}

Mesh Shelves(Random& random) {
    constexpr std::array kGoods{0xb5291f, 0x2f6fb0, 0xc9a56a, 0xe0e0d8, 0x3d8a55, 0xc9a56a};
    Builder shelves;
    shelves.AddPair(Box({0.07f, 2.9f, 0.6f}), kAmber, {1.5f, 1.45f, 0});
    for (const float height : {0.25f, 1.15f, 2.05f}) {
        shelves.Add(Box({3, 0.06f, 0.6f}), kGirder, {0, height, 0});
        // Five boxes fit on a shelf, at -1.15, -0.58, -0.01, 0.56 and 1.13. Each draws a height
        // and then a colour, so a change in their number also alters whatever is built later from
        // the same generator.
        for (float x = -1.15f; x < 1.3f; x += 0.57f) {
            const float tall = random.Float(0.25f, 0.65f);
            shelves.Add(Box({0.42f, tall, 0.42f}), {Color::Hex(random.Pick(kGoods))}, {x, height + tall / 2, 0});
        }
    }
    return shelves.Build();
}

Mesh Bench() {
    Builder bench;
    bench.Add(Box({3, 0.1f, 0.8f}, 0.02f), kWood, {0, 0.95f, 0})
        .AddPair(Box({0.8f, 0.9f, 0.7f}), kRed, {1.05f, 0.45f, 0})
        .Add(Box({3, 1.3f, 0.05f}), kWood, {0, 1.9f, 0.4f})
        .Add(Box({2.6f, 0.08f, 0.3f}), kGirder, {0, 2.62f, 0.25f})
        .Add(Box({2.4f, 0.06f, 0.2f}), kBulb, {0, 2.55f, 0.25f})
        .Add(Box({0.35f, 0.22f, 0.2f}, 0.04f), kBlue, {-1.1f, 1.11f, -0.2f})
        .Add(Box({0.6f, 0.25f, 0.3f}, 0.03f), kAmber, {0.7f, 1.12f, 0});
    // Each tool is 0.06 m longer than the last and its middle 0.03 m lower, so the upper ends stay
    // level: 2.1 + 0.15 and 1.86 + 0.39 are both 2.25.
    for (int tool = 0; tool < 9; ++tool) {
        bench.Add(Box({0.05f, 0.3f + 0.06f * float(tool), 0.03f}), tool % 4 ? kSteel : kRed,
                  {0.3f * float(tool - 4), 2.1f - 0.03f * float(tool), 0.36f});
    }
    return bench.Build();
}

Mesh Lockers() {
    Builder lockers;
    for (const float x : {-0.62f, 0.0f, 0.62f}) {
        lockers.Add(Box({0.58f, 2, 0.55f}, 0.02f), kAmber, {x, 1, 0.15f})
            .Add(Box({0.04f, 0.2f, 0.04f}), kGirder, {x + 0.2f, 1.05f, -0.13f});
        for (const float y : {1.6f, 1.7f, 1.8f}) lockers.Add(Box({0.36f, 0.03f, 0.02f}), kGirder, {x, y, -0.13f});
    }
    return lockers.Build();
}

Mesh EngineHoist() {
    constexpr Vec3 kFoot{0.9f, 0.12f, -0.2f};
    constexpr Vec3 kKnee{0.8f, 1.8f, -0.2f};
    constexpr Vec3 kHook{-0.6f, 2.35f, -0.2f};
    Builder hoist;
    for (const float spread : {-0.45f, 0.45f}) {
        // Both legs start at the one foot and spread to x = -0.9, beyond the hook at -0.6, so that
        // the load hangs between them.
        const Vec3 toe = kFoot + Vec3(-1.8f, 0, spread);
        hoist.Add(Rod(kFoot, toe, 0.06f, 4), kAmber).Add(Sphere(0.08f, 6), kRubber, toe + kDown * 0.04f);
    }
    return hoist.Add(Tube({kFoot, kKnee, kHook}, 0.08f, 4), kAmber)
        .Add(Rod(Lerp(kFoot, kKnee, 0.4f), Lerp(kKnee, kHook, 0.35f), 0.04f, 6), kSteel)
        .Add(Rod(kHook, kHook + kDown * 0.7f, 0.015f, 4), kSteel)
        .Add(Engine(), Compose(kHook + kDown * 1.05f))
        .Build();
}

Mesh PendantLamp(float drop) {
    return Builder()
        .Add(Rod({}, kDown * drop, 0.015f, 4), kRubber)
        .Add(Lathe({{0, 0}, {0.42f, 0}, {0.3f, 0.2f}, {0.08f, 0.32f}, {0, 0.32f}}, 10), kTeal, kDown * drop)
        .Add(Sphere(0.3f, 8), kBulb, kDown * drop, {}, {1, 0.45f, 1})
        .Build();
}

}  // namespace furnishings
