// What stands along a trail. Whatever is driven over runs along z.
#include "content/world/models/models.h"

namespace models {
namespace {

using namespace shapes;

// For fresh cuts, such as the ends of a `Trunk`, and for every other plank of the ramp.
constexpr Look kCutWood = Untinted(0xc9a671);

// The foot goes 0.3 m below the ground, so that it does not show on a slope.
Mesh Post() {
    return Builder()
        .Add(Beam(kDown * 0.3f, kUp * 0.8f, 0.13f), kTimber)
        .Add(Beam(kUp * 0.8f, kUp * 1.05f, 0.14f), kWhitewash)
        .Build();
}

Mesh Flag() {
    return Builder()
        .Add(Rod(kDown * 0.3f, kUp * 2.0f, 0.03f, 3), kWhitewash)
        .Add(Polygon({{0, 2, 0}, {0, 1.76f, 0.72f}, {0, 1.5f, 0}}), {Color::Hex(0xf04a22), 0, 0, 0.12f})
        .Build();
}

Mesh SnowPole() {
    Builder pole;
    for (int band = 0; band < 3; ++band) {
        // Bands of 0.8 m from 0.3 m underground: they start at -0.3, 0.5 and 1.3 m, and the top is
        // at 2.1 m.
        const float foot = 0.8f * float(band) - 0.3f;
        pole.Add(Rod(kUp * foot, kUp * (foot + 0.8f), 0.055f, 3), band % 2 ? kOldRubber : kSignalRed);
    }
    return pole.Build();
}

Mesh TyreStack() {
    const Mesh tyre =
        Lathe({{0.42f, 0}, {0.52f, 0.08f}, {0.52f, 0.24f}, {0.42f, 0.32f}, {0.26f, 0.3f}, {0.24f, 0}}, 8, 60);
    // A tyre is 0.32 m high and they are set 0.31 m apart, so each sinks a little into the one
    // below. Small shifts to the side keep the stack from looking machined.
    return Builder()
        .Add(tyre, kOldRubber, {0, -0.04f, 0})
        .Add(tyre, kWhitewash, {0.05f, 0.27f, 0.02f}, Euler(0, 20, 0))
        .Add(tyre, kSignalRed, {-0.02f, 0.58f, 0.04f})
        .Build();
}

/// With pale sawn ends.
Mesh Trunk(Vec3 from, Vec3 to, float radius, float tone = 1) {
    // The pale rod is thinner than the trunk but 1 cm longer at each end, so it shows only there,
    // inside a ring of bark. `from` and `to` must differ, or there is no direction to take.
    const Vec3 proud = Normalized(to - from) * 0.01f;
    return Builder()
        .Add(Rod(from, to, radius, 7), {.color = kTimber.color.Shade(tone), .tint = 0})
        .Add(Rod(from - proud, to + proud, 0.8f * radius, 7), kCutWood)
        .Build();
}

Mesh LogPile() {
    Builder pile;
    // Across the pile and up: rows of three, two and one. Logs of radius 0.31 m lie 0.6 m apart,
    // so they press together, and the lowest sink 6 cm into the ground.
    for (const Vec2& end : {Vec2(-0.6f, 0.25f), {0, 0.25f}, {0.6f, 0.25f}, {-0.3f, 0.76f}, {0.3f, 0.76f}, {0, 1.27f}}) {
        pile.Add(
            Trunk({-2.2f + 0.3f * end.x, end.y, end.x}, {2.2f - 0.2f * end.y, end.y, end.x}, 0.31f, 1 + 0.15f * end.x));
    }
    return pile.Build();
}

/// 14 m long and 5 m wide, for a gap of up to 12 m. Its deck arches a little from y = 0 at the ends.
Mesh LogBridge() {
    constexpr int kPlanks = 20;
    constexpr float kPitch = 0.7f;
    constexpr float kHalfLength = kPlanks * kPitch / 2;
    constexpr float kArch = 0.3f;
    Builder bridge;
    for (int plank = 0; plank < kPlanks; ++plank) {
        // Steps of 0.618 scatter the wear without a visible pattern: 0, 0.618, 0.236, 0.854. It
        // varies both the width and the shade of a plank.
        const float wear = Repeat(0.618f * float(plank), 1);
        const float z = kPitch * (float(plank) + 0.5f - kPlanks / 2.0f);
        // The slope of the arch at this plank, level in the middle and about 4.7 degrees at the
        // last one, so that the planks join into a smooth deck.
        const float pitch = std::atan(2 * kArch * z / (kHalfLength * kHalfLength)) * kRadToDeg;
        bridge.Add(Box({4.9f + 0.3f * wear, 0.14f, kPitch}),
                   {.color = kPlank.color.Shade(0.8f + 0.25f * wear), .tint = 0},
                   {0, kArch * (1 - z * z / (kHalfLength * kHalfLength)) - 0.07f, z}, Euler(pitch, 0, 0));
    }
    Builder side;
    side.Add(Trunk({2.1f, -0.3f, -6.6f}, {2.1f, -0.3f, 6.6f}, 0.33f))
        .Add(Trunk({2.4f, 0.9f, -6.6f}, {2.4f, 0.9f, 6.6f}, 0.1f));
    // The posts go 4.5 m down, deeper than the 4 m that `DigGap` digs when a gap gives no size.
    for (const float z : {-6.2f, -2.1f, 2.1f, 6.2f}) side.Add(Trunk({2.4f, -4.5f, z}, {2.4f, 1.1f, z}, 0.15f));
    // Only the side at +x is modelled; the other is its mirror image.
    return bridge.Add(side.Build()).Add(side.Build(), Compose({}, {}, {-1, 1, 1})).Build();
}

/// 6 m long, rising towards +z to 1.3 m.
Mesh Ramp() {
    constexpr int kPlanks = 10;
    // A negative pitch lifts the end towards +z.
    const Quat slope = Euler(-13, 0, 0);
    const Vec3 foot{0, -0.12f, -3};
    Builder ramp;
    for (int plank = 0; plank < kPlanks; ++plank) {
        // Planks of 0.59 m at every 0.61 m leave gaps of 2 cm. The tenth ends 6.1 m up the slope,
        // where its top is 1.3 m high.
        ramp.Add(Box({4.4f, 0.1f, 0.59f}),
                 plank == kPlanks - 1 ? kSignalRed
                 : plank % 2          ? kPlank
                                      : kCutWood,
                 foot + slope * kForward * (0.61f * (float(plank) + 0.5f)), slope);
    }
    // The outline is drawn in x and y; the quarter turn lays its length along z, under the planks.
    return ramp
        .AddPair(Extrude({{-2.6f, -0.3f}, {2.9f, 1.15f}, {2.9f, -0.3f}}, 0.2f), kTimber, {1.9f, 0, 0}, Euler(0, -90, 0))
        .Add(Box({3.6f, 1.45f, 0.12f}), kTimber, {0, 0.43f, 2.84f})  // Boarded up behind, where it stops a vehicle.
        .Build();
}

Mesh Signpost() {
    const Mesh arrow = Extrude({{-0.3f, -0.13f}, {0.8f, -0.13f}, {1, 0}, {0.8f, 0.13f}, {-0.3f, 0.13f}}, 0.05f);
    return Builder()
        .Add(Beam(kDown * 0.4f, kUp * 2.5f, 0.15f), kTimber)
        .Add(arrow, Untinted(0xf0b030), {0, 2.2f, -0.1f}, Euler(0, 0, 3))
        .Add(arrow, kWhitewash, {0, 1.8f, -0.1f}, Euler(0, 170, 2))
        .Build();
}

/// A timber gateway, 11 m between its posts, hung with pennants.
Mesh Gate() {
    constexpr int kPennants = 11;
    constexpr Look kCloth[] = {kSignalRed, kWhitewash, Untinted(0xf0b030)};
    const Mesh side = Builder()
                          .Add(Trunk({5.8f, -1.5f, 0}, {5.8f, 6.6f, 0}, 0.26f))
                          .Add(Trunk({5.8f, 4.5f, 0}, {4.3f, 6, 0}, 0.13f))
                          .Build();
    Builder gate;
    // The beam runs 0.9 m past the middle of each post.
    gate.Add(side).Add(side, Compose({}, {}, {-1, 1, 1})).Add(Trunk({-6.7f, 6, 0}, {6.7f, 6, 0}, 0.24f, 1.15f));
    for (int i = 0; i < kPennants; ++i) {
        const int fromMiddle = i - kPennants / 2;
        const float x = 0.76f * float(fromMiddle);
        // The colour goes by `i`, since `fromMiddle` runs from -5 to 5 and a negative remainder
        // would index outside `kCloth`.
        gate.Add(Extrude({{-0.3f, 0}, {0.3f, 0}, {0, -0.8f}}, 0.02f), kCloth[i % 3], {x, 5.8f, 0});
    }
    return gate.Build();
}

/// 6 m along x.
Mesh Fence() {
    Builder fence;
    for (const float x : {-2.9f, 0.0f, 2.9f}) fence.Add(Beam({x, -0.6f, 0}, {x, 1.2f, 0}, 0.15f), kTimber);
    for (const float y : {0.5f, 1.0f}) fence.Add(Box({6, 0.14f, 0.05f}), kPlank, {0, y, 0.1f});
    return fence.Build();
}

}  // namespace

void RegisterFurniture() {
    constexpr float kMarkersSeen = 140;  ///< Metres.
    // Markers stand in the way of wheels that leave the trail, and go over when they are hit.
    RegisterBulk("Trail/Post", Post, {.trunk = {0.1f, 0.85f}, .drawDistance = kMarkersSeen, .brittle = true});
    RegisterBulk("Trail/Flag", Flag,
                 {.trunk = {0.05f, 1.9f}, .drawDistance = kMarkersSeen, .sheets = true, .brittle = true});
    RegisterBulk("Trail/SnowPole", SnowPole, {.trunk = {0.06f, 2}, .drawDistance = kMarkersSeen, .brittle = true});
    RegisterSolid("Trail/TyreStack", TyreStack, Solid::Hull);
    RegisterSolid(
        "Trail/Log",
        [] {
            // The middle is at half the radius, so the log is sunk 14 cm and stands 42 cm high.
            return Trunk({-2.6f, 0.14f, 0}, {2.6f, 0.14f, 0}, 0.28f);
        },
        Solid::Hull);
    RegisterSolid("Trail/LogPile", LogPile, Solid::Hull);
    // A hull would fill the space above the deck between the side rails, where vehicles drive.
    RegisterSolid("Trail/LogBridge", LogBridge, Solid::Exact);
    // A wedge is convex, so a hull keeps its slope.
    RegisterSolid("Trail/Ramp", Ramp, Solid::Hull);
    RegisterSolid("Trail/Signpost", Signpost, Solid::Flimsy);
    // A hull would close the opening between the posts.
    RegisterSolid("Trail/Gate", Gate, Solid::Exact);
    RegisterSolid("Trail/Fence", Fence, Solid::Hull);
}

}  // namespace models
