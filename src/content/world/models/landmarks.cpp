// Things to steer by and to drive out to. Each faces +z, and reaches into the ground far enough for a gentle slope.
#include "content/world/models/models.h"

namespace models {
namespace {

using namespace shapes;

constexpr Look kRust = Untinted(0x8a4526);
constexpr Look kZinc = Untinted(0xa9adb0, 0.3f);
constexpr Look kRoofing = Untinted(0x9c3b2a, 0.2f);
constexpr Look kDarkness = Untinted(0x1c1d20, 0.5f);
constexpr Look kLamplight{Color::Hex(0xf0a848), 0, 0, 0.35f, 0};

/// Four braced legs, from `foot` to `head` metres from the middle.
Mesh Trestle(float height, float foot, float head, int storeys, float thickness) {
    // The legs start a metre below the ground and narrow evenly, with x and z sharing one
    // half-width. For `Lookout` (height 12, foot 3, head 1.6, four storeys) the first joint is at
    // y = -1 + 13 / 4 = 2.25, where the half-width is 2.65.
    const auto leg = [&](int storey, float hand) {
        const float t = float(storey) / float(storeys);
        return Vec3(hand * Lerp(foot, head, t), Lerp(-1, height, t), Lerp(foot, head, t));
    };
    // A face holds only its right-hand leg; the next face, turned by 90 degrees, brings the other.
    // Adding both here would double all four legs.
    Mesh face = Beam(leg(0, 1), leg(storeys, 1), thickness);
    for (int storey = 0; storey < storeys; ++storey) {
        // The side swaps from storey to storey, so a brace starts where the one below it ended and
        // they form a single zigzag.
        const float hand = storey % 2 ? 1 : -1;
        face.Append(Beam(leg(storey, hand), leg(storey + 1, -hand), thickness / 2));
        face.Append(Beam(leg(storey + 1, 1), leg(storey + 1, -1), thickness / 2));
    }
    Mesh trestle;
    for (const float heading : {0, 90, 180, 270}) trestle.Append(face, Compose({}, Euler(0, heading, 0)));
    return trestle;
}

/// Its ridge runs along z.
Mesh Gable(float halfWidth, float rise, float length) {
    return Extrude({{-halfWidth, 0}, {0, rise}, {halfWidth, 0}}, length);
}

// Boxes are placed by their centres: the parapet spans 12.1 to 13.3, the dark box 13.3 to 14.5,
// and the roof begins there. The white frame is a one-storey trestle, so its legs start a metre
// below its origin, hidden inside the parapet.
Mesh Lookout() {
    return Builder()
        .Add(Trestle(12, 3, 1.6f, 4, 0.3f), kTimber)
        .Add(Box({5.2f, 0.25f, 5.2f}), kTimber, {0, 12, 0})
        .Add(Box({3.8f, 1.2f, 3.8f}), kPlank, {0, 12.7f, 0})
        .Add(Box({3.5f, 1.2f, 3.5f}), kDarkness, {0, 13.9f, 0})
        .Add(Trestle(1.3f, 1.8f, 1.8f, 1, 0.18f), kWhitewash, {0, 13.3f, 0})
        .Add(Lathe({{0, 0}, {3.7f, 0}, {0, 1.7f}}, 4), kRoofing, {0, 14.5f, 0}, Euler(0, 45, 0))
        .Build();
}

/// Four lit panes in a white frame.
Mesh Window(float width) {
    const Vec2 pane(width / 2 - 0.1f, 0.34f);
    const Mesh glass = Polygon({{0, 0, 0}, {pane.x, 0, 0}, {pane.x, pane.y, 0}, {0, pane.y, 0}});
    // The glass lies at z = 0.1, a centimetre in front of the frame's face at 0.09; in the same
    // plane the two would flicker.
    return Builder()
        .Add(Box({width + 0.1f, 1, 0.18f}), kWhitewash)
        .AddPair(glass, kLamplight, {0.04f, 0.04f, 0.1f})
        .AddPair(glass, kLamplight, {0.04f, -0.04f - pane.y, 0.1f})
        .Build();
}

Mesh Cabin() {
    Builder cabin;
    cabin.Add(Box({5.4f, 1.4f, 7.2f}), Untinted(0x75726c), {0, -0.4f, 0});
    for (int course = 0; course < 6; ++course) {
        const Look wood{.color = kTimber.color.Shade(course % 2 ? 1.2f : 1), .tint = 0};
        // Courses are 0.4 apart but the logs 0.5 thick, so they overlap without gaps. The lowest
        // reaches down to 0.25, just into the plinth, whose top is at 0.3.
        const float y = 0.5f + 0.4f * float(course);
        cabin.AddPair(Rod({2.5f, y, -3.8f}, {2.5f, y, 3.8f}, 0.25f, 6), wood);
        for (const float z : {-3.4f, 3.4f}) cabin.Add(Rod({-2.9f, y, z}, {2.9f, y, z}, 0.25f, 6), wood);
    }
    // The roof slabs follow the slope of the gable, atan(1.8 / 2.7) = 33.7 degrees. A new rise or
    // half-width needs a new angle and position for the slabs.
    return cabin.Add(Gable(2.7f, 1.8f, 6.9f), kPlank, {0, 2.65f, 0})
        .AddPair(Box({4.1f, 0.16f, 8.4f}), kRoofing, {1.65f, 3.46f, 0}, Euler(0, 0, -33.7f))
        .Add(Box({0.8f, 2.6f, 0.8f}), Untinted(0x75726c), {1.4f, 3.9f, -1.8f})
        .Add(Box({1.1f, 2, 0.2f}), Untinted(0x2f4a3c), {-0.9f, 1.3f, 3.6f})
        .Add(Box({1.36f, 2.14f, 0.16f}), kWhitewash, {-0.9f, 1.36f, 3.6f})
        .Add(Window(1), Compose({1.1f, 1.7f, 3.6f}))
        .Add(Window(1.4f), Compose({2.7f, 1.7f, 0}, Euler(0, 90, 0)))
        .Add(Window(1.4f), Compose({-2.7f, 1.7f, 0}, Euler(0, -90, 0)))
        .Build();
}

Mesh Tent() {
    // The dark gable is 4 cm longer than the canvas, so that it shows at the ends as an opening.
    return Builder()
        .Add(Gable(1.6f, 1.9f, 3.2f), Untinted(0xe08a2c), kDown * 0.1f)
        .Add(Gable(0.6f, 1.5f, 3.24f), kDarkness, kDown * 0.1f)
        .Add(Rod({0, 1.82f, -1.8f}, {0, 1.82f, 1.8f}, 0.04f, 4), kTimber)
        .Build();
}

Mesh Windpump() {
    constexpr int kVanes = 12;
    constexpr Vec3 kHub{0, 10.4f, 0.7f};
    Builder pump;
    pump.Add(Trestle(10.2f, 1.5f, 0.2f, 4, 0.14f), kRust).Add(Beam(kHub, kHub + kBack * 3.2f, 0.14f), kRust);
    for (int vane = 0; vane < kVanes; ++vane) {
        // The right-hand rotation acts first: it twists a vane by 20 degrees about its own length,
        // and the other then swings it round the hub. Swapped, they would turn the whole wheel
        // aside instead. Vanes 0, 3, 6 and 9 are red.
        pump.Add(Extrude({{-0.05f, 0.2f}, {0.05f, 0.2f}, {0.34f, 2.1f}, {-0.34f, 2.1f}}, 0.03f),
                 vane % 3 ? kZinc : kSignalRed, kHub, Euler(0, 0, 360.0f * float(vane) / kVanes) * Euler(0, 20, 0));
    }
    return pump.Add(Box({0.04f, 1, 1.4f}), kSignalRed, kHub + kBack * 3.2f).Build();
}

Mesh WaterTower() {
    return Builder()
        .Add(Trestle(8, 2.6f, 1.8f, 3, 0.26f), kTimber)
        .Add(Cylinder(2.7f, 3.6f, 12), kWhitewash, {0, 9.8f, 0})
        .Add(Cylinder(2.74f, 0.9f, 12), kRoofing, {0, 9.9f, 0})
        .Add(Lathe({{0, 0}, {3, 0}, {0, 1.3f}}, 12), kRust, {0, 11.6f, 0})
        .Build();
}

Mesh Mast() {
    // A trestle begins a metre below its origin, so the upper sections are raised by one metre
    // more than the joint: the second, at 13, starts at 12, and the third, at 21, starts at 20.
    // Head and foot widths must agree at the joints (0.9, then 0.5).
    return Builder()
        .Add(Trestle(12, 1.6f, 0.9f, 4, 0.2f), kSignalRed)
        .Add(Trestle(7, 0.9f, 0.5f, 3, 0.17f), kWhitewash, kUp * 13.0f)
        .Add(Trestle(4, 0.5f, 0.1f, 2, 0.14f), kSignalRed, kUp * 21.0f)
        .Add(Lathe({{0, 0}, {0.7f, 0.15f}, {1.1f, 0.5f}, {0, 0.3f}}, 10), kWhitewash, {0, 17, 0.7f}, Euler(80, 0, 0))
        .Build();
}

/// An old pick-up, down on its axles.
Mesh Wreck() {
    constexpr Look kFaded = Untinted(0x5f9a9a, 0.15f);
    // The profiles are drawn with x pointing to the nose; this turns that axis to +z.
    const Quat sideOn = Euler(0, -90, 0);
    const Mesh truck =
        Builder()
            .Add(Extrude({{2.3f, 0}, {2.25f, 0.7f}, {1.9f, 0.88f}, {-0.5f, 0.92f}, {-0.5f, 0}}, 1.8f, 0.08f), kFaded,
                 {}, sideOn)
            .Add(Extrude({{0.95f, 0.9f}, {0.6f, 1.5f}, {-0.45f, 1.5f}, {-0.45f, 0.9f}}, 1.5f), kDarkness, {}, sideOn)
            .Add(Box({1.66f, 0.14f, 1.25f}, 0.05f), kRust, {0, 1.55f, 0.07f})
            .AddPair(Beam({0.77f, 0.9f, 0.95f}, {0.77f, 1.52f, 0.6f}, 0.1f), kRust)
            .AddPair(Beam({0.75f, 0.9f, -0.42f}, {0.75f, 1.52f, -0.42f}, 0.18f), kFaded)
            .Add(Box({1.5f, 0.05f, 1.25f}), kRust, {0, 1.15f, 1.55f}, Euler(-24, 0, 0))
            .Add(Box({1.1f, 0.36f, 0.08f}), kDarkness, {0, 0.45f, 2.28f})
            .Add(Box({1.7f, 0.3f, 2}), kRust, {0, 0.15f, -1.5f})
            .AddPair(Box({0.1f, 0.6f, 2}), kRust, {0.85f, 0.55f, -1.5f})
            .AddPair(Cylinder(0.46f, 0.3f, 8), kRust, {0.88f, 0.15f, 1.5f}, Euler(0, 0, 90))
            .AddPair(Cylinder(0.42f, 0.3f, 8), kOldRubber, {0.9f, 0.1f, -1.5f}, Euler(0, 0, 82))
            .Build();
    return Builder().Add(truck, Compose({}, Euler(3, 0, 6))).Build();
}

}  // namespace

// `Exact` matters for the trestles, since a hull would close the gaps between their legs.
void RegisterLandmarks() {
    RegisterSolid("Landmarks/Lookout", Lookout, Solid::Exact);
    RegisterSolid("Landmarks/Cabin", Cabin, Solid::Exact);
    RegisterSolid("Landmarks/Tent", Tent, Solid::Flimsy);
    RegisterSolid("Landmarks/Windpump", Windpump, Solid::Exact);
    RegisterSolid("Landmarks/WaterTower", WaterTower, Solid::Exact);
    RegisterSolid("Landmarks/Mast", Mast, Solid::Exact);
    RegisterSolid("Landmarks/Wreck", Wreck, Solid::Exact);
}

}  // namespace models
