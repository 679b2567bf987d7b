/*
 * Paints the truck from its place, the distance travelled and the ground's heights, and keeps
 * nothing between calls. The body follows the averaged ground under both axles while each wheel
 * follows the ground itself, and the springs are drawn between the two. Parts are painted from
 * back to front: dust, beam, cargo, frame, wheels with their springs, and the body last, which
 * covers the springs' upper ends.
 */
#include "content/screens/title/truck.h"

#include <array>

namespace title {
namespace {

constexpr float kWheelRadius = 31;
constexpr float kAxle = 70;        ///< From the middle.
constexpr float kRideHeight = 58;  ///< Of the sills.

constexpr Color kInk = Color::Hex(0x100e1a);
constexpr Color kSteel = Color::Hex(0x3a3550);
constexpr Color kPaint = Color::Hex(0xffb224);
constexpr Color kPaintInShade = Color::Hex(0xd8701c);
constexpr Color kLamp = Color::Hex(0xfff3cf);
constexpr Color kSpring = Color::Hex(0xef4a3c);

using Ground = std::function<float(float)>;

// Finds the lowest place where the wheel's circle clears the ground at each sampled point, so a
// bump ahead lifts it before the hub gets there. The hub then sinks by 2: on level ground at 138
// it sits at 138 + 31 - 2 = 167. The samples must stay within the radius, or the root would be of
// a negative number.
Vec2 HubAt(float x, const Ground& groundAt) {
    float height = 0;
    for (float dx = -kWheelRadius + 4; dx < kWheelRadius; dx += 3)
        height = std::max(height, groundAt(x + dx) + std::sqrt(kWheelRadius * kWheelRadius - dx * dx));
    return {x, height - 2};
}

/// The body rides on this, so that the springs take the bumps.
float MeanGround(float x, const Ground& groundAt) {
    // Thirteen samples reach 66 units to either side, about two wheel radii, so short bumps mostly
    // cancel out.
    constexpr int kReach = 6;
    float sum = 0;
    for (int i = -kReach; i <= kReach; ++i) sum += groundAt(x + i * 11.0f);
    return sum / (2 * kReach + 1);
}

void PaintDust(const Sketch& stage, float wheel, float travelled, const Ground& groundAt) {
    constexpr int kPuffs = 14;
    constexpr float kTrail = 260;
    for (int i = 0; i < kPuffs; ++i) {
        // The puffs are spread evenly over one life of 260 units. Each falls back as far as the
        // truck moves on, and so stays over the same piece of ground: after 130 units the first is
        // at age 0.5, 148 behind the wheel.
        const float age = Repeat(travelled / kTrail + float(i) / kPuffs, 1);
        const float x = wheel - 18 - age * kTrail;
        const float lift = 0.6f + 0.4f * std::sin(i * 2.4f);
        // A puff fades in over its first 8% and is gone at age 1, so its jump back to the wheel
        // can't be seen.
        const Color dust = Color::Hex(0xe08a62, 0.2f * (1 - age) * SmoothRamp(0, 0.08f, age));
        stage.Disc({x, groundAt(x) + 4 + 46 * age * lift}, 9 + 34 * age * lift, dust);
    }
}

void PaintWheel(const Sketch& wheel) {
    constexpr int kLugs = 14;
    constexpr int kSpokes = 6;
    // The lugs end 3 units outside the disc that is painted over them, which leaves just their
    // tips as tread.
    for (int i = 0; i < kLugs; ++i) wheel.At({}, i * 360.0f / kLugs).Block({-4.2f, 22}, {4.2f, kWheelRadius}, kInk);
    wheel.Disc({}, kWheelRadius - 3, kInk);
    wheel.Disc({}, 23, Color::Hex(0x1d1a2b));
    wheel.Disc({}, 15.5f, Color::Hex(0xe9d9c0));
    for (int i = 0; i < kSpokes; ++i) wheel.Disc(ui::Bearing(i * 360.0f / kSpokes) * 9.6f, 3.1f, kInk);
    wheel.Disc({}, 4, kSteel);
}

void PaintSpring(const Sketch& stage, Vec2 hub, Vec2 mount) {
    constexpr int kTurns = 7;
    stage.Line(hub, mount, 4, kSteel);
    for (int i = 0; i < kTurns; ++i) {
        // The coils are placed by share, from 40% to 91% of the way up, so they close up as the
        // hub rises.
        const Vec2 middle = Lerp(hub, mount, 0.4f + 0.6f * i / kTurns);
        stage.Line(middle - Vec2(7, 1.2f), middle + Vec2(7, 1.2f), 2.4f, kSpring);
    }
}

void PaintCargo(const Sketch& body) {
    // The space shrinks the radius to 21.7, so the disc spans heights 28.3 to 71.7. The flank,
    // painted later, hides it up to 45.
    body.At({-78, 50}, -18, 0.7f).Disc({}, kWheelRadius, kInk);
    body.Disc({-78, 50}, 9, kSteel);
    body.Line({-30, 76}, {-42, 76}, 4, kInk);
    body.Line({-41, 77}, {-62, 40}, 4, kInk);
    body.Line({-108, 40}, {-118, 108}, 1.2f, kInk);
    body.Shape({{-118, 108}, {-138, 101}, {-116.5f, 96}}, kSpring);
    body.Block({-26, 80}, {22, 83}, kInk);
    body.Block({-20, 83}, {4, 92}, kSteel);
    body.Block({13, 83}, {22, 91}, kInk);
    body.Block({21, 84}, {24, 90}, kLamp);
}

void PaintBody(const Sketch& body) {
    const ui::Brush flank(kPaint, kPaintInShade);
    body.Shape({{-32, 40}, {50, 40}, {26, 78}, {-29, 78}}, kPaint);
    body.Shape({{-112, 22}, {110, 22}, {110, 36}, {102, 41}, {48, 45}, {-112, 45}}, kPaint);
    body.Shape({{-32, 0}, {32, 0}, {46, 23}, {-46, 23}}, flank);
    body.Shape({{-112, 10}, {-104, 10}, {-96, 23}, {-112, 23}}, flank);
    body.Shape({{104, 10}, {110, 10}, {110, 23}, {96, 23}}, flank);
    body.Shape({{-22, 47}, {39, 47}, {23, 72}, {-21, 72}}, {Color::Hex(0x6d3f62), Color::Hex(0x1d1a2b)});
    body.Disc({-3, 59}, 6.5f, kInk);
    body.Block({-11, 47}, {3, 53}, kInk);
    body.Block({-112, 31}, {100, 35}, kInk.WithAlpha(0.85f));
    body.Line({-27, 4}, {-27, 45}, 1.2f, kInk.WithAlpha(0.4f));
    body.Block({-20, 38}, {-10, 40.5f}, kInk);
    for (const float axle : {-kAxle, kAxle}) {
        const std::array<Vec2, 4> arch{{{-39, 1}, {-25, 23}, {25, 23}, {36, 6}}};
        // Turned about at the rear axle, so that the arch's -39 end faces the truck's middle at
        // both. Only lines are drawn here: mirroring would make a Shape's corners run clockwise.
        const Sketch side{body.painter, body({axle, 0}), body.right * Sign(axle), body.up};
        for (size_t i = 1; i < arch.size(); ++i) side.Line(arch[i - 1], arch[i], 5, kInk);
    }
    body.Block({-34, -4}, {34, 2}, kInk);
    body.Block({-119, 6}, {-104, 15}, kInk);
    body.Shape({{104, 4}, {116, 7}, {121, 19}, {104, 19}}, kInk);
    body.Block({-113, 27}, {-108, 41}, kSpring);
    body.Block({103, 26}, {111, 36}, kLamp);
}

void PaintBeam(const Sketch& body) {
    constexpr int kLayers = 20;
    for (int i = 1; i <= kLayers; ++i) {
        // The layers all start at the lamp and each reaches 17 further, so the light is strongest
        // there, about 0.21 with all 20 blended, and thins out to a single layer at 340.
        const float reach = 17.0f * i;
        body.Shape({{111, 27},
                    {111 + reach, 27 - reach * 0.17f},
                    {111 + reach * 1.04f, 31},
                    {111 + reach, 35 + reach * 0.1f},
                    {111, 35}},
                   kLamp.WithAlpha(0.012f));
    }
}

}  // namespace

void PaintTruck(const Sketch& stage, float x, float travelled, const Ground& groundAt) {
    const float rear = MeanGround(x - kAxle, groundAt);
    const float front = MeanGround(x + kAxle, groundAt);
    // Positive is clockwise, nose down: a rear at 140 and a front at 154 give atan2(-14, 140),
    // about -5.7 degrees, nose up.
    const float tilt = std::atan2(rear - front, 2 * kAxle) * kRadToDeg;
    // `rig` turns the body's points into stage units, and `body` paints them straight to the
    // screen. `rig` starts without the stage's own transform because its points go through `stage`
    // later, which would otherwise count twice.
    const Sketch rig = Sketch{stage.painter}.At({x, (rear + front) / 2}, tilt).At({0, kRideHeight});
    const Sketch body = stage.At(rig.origin, tilt);

    PaintDust(stage, x - kAxle, travelled, groundAt);
    PaintBeam(body);
    PaintCargo(body);
    body.Block({-104, 4}, {104, 24}, kInk);
    for (const float axle : {-kAxle, kAxle}) {
        // The tilted body decides where the wheel is along the trail, and the ground decides its
        // height.
        const Vec2 hub = HubAt(rig({axle, -kWheelRadius}).x, groundAt);
        stage.Line(hub, rig({axle * 0.15f, -3}), 5, kInk);
        PaintSpring(stage, hub, rig({axle, 24}));
        // Distance over radius is the angle of a wheel that rolls without slipping: one turn in
        // about 195 units.
        PaintWheel(stage.At(hub, travelled / kWheelRadius * kRadToDeg));
    }
    PaintBody(body);
}

}  // namespace title
