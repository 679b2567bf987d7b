// What a driver sits in and on, and the ladder frame under a shell.
#include "content/vehicles/body/draft.h"

namespace body {
namespace {

constexpr float kHeadroom = 0.92f;  // From the hips to the top of the roof.
constexpr Vec3 kHipsToEyes{0, 0.67f, 0.02f};
constexpr float kLeanToGlass = 0.18f;
constexpr float kLookDown = 7;  // Degrees.
// Shared by the rim, the spokes and `seating.hand`, so the hand stays on the rim if this changes.
constexpr float kWheelRadius = 0.17f;

/// About the hips.
Mesh Seat(const Look& cloth) {
    const Quat recline = Euler(-12, 0, 0);
    return Builder()
        .Add(Box({0.44f, 0.13f, 0.5f}, 0.04f), cloth, {0, -0.14f, 0.1f})
        .Add(Box({0.44f, 0.6f, 0.12f}, 0.045f), cloth, {0, 0.18f, -0.21f}, recline)
        .Add(Box({0.24f, 0.17f, 0.1f}, 0.035f), cloth, {0, 0.57f, -0.28f}, recline)
        .Build();
}

Mesh SteeringWheel() {
    shapes::Outline section;
    // A small diamond around the rim's radius, its first point repeated at the end to close it.
    // The lathe sweeps it into a ring, which is then turned 90 degrees so that its axis is z, the
    // one the steering turns about.
    for (const Vec2& point : {Vec2(0, -1), {1, 0}, {0, 1}, {-1, 0}, {0, -1}})
        section.push_back(Vec2(kWheelRadius, 0) + point * 0.018f);
    Builder wheel;
    wheel.Add(shapes::Lathe(section, 16, 100), kTrim, {}, Euler(90, 0, 0)).Add(Drum(0.045f, 0.04f, 8), kTrim);
    for (const Vec3& end : {kLeft, kRight, kDown}) wheel.Add(Rod({}, end * kWheelRadius, 0.013f, 4), kAlloy);
    return wheel.Build();
}

/// Seen from -z. Its needle stands that many degrees to the left of straight up.
Mesh Dial(float needle) {
    constexpr float kRadius = 0.036f;
    constexpr float kSweep = 120;  // Degrees to each side.
    const auto stroke = [](float from, float to, float halfWidth) {
        return shapes::Polygon({{-halfWidth, from, 0}, {-halfWidth, to, 0}, {halfWidth, to, 0}, {halfWidth, from, 0}});
    };
    Builder dial;
    dial.Add(Drum(kRadius + 0.004f, 0.002f, 14), kAlloy).Add(Drum(kRadius, 0.004f, 14), kBlackout);
    // The step is 30 degrees, so nine marks run from -120 to 120, and only -120 and -90 lie below
    // -84 and come out red. Marks and needle turn the same way about z, so a needle at 50 stands
    // between the marks at 30 and 60.
    for (float turn = -kSweep; turn <= kSweep; turn += kSweep / 4) {
        dial.Add(stroke(0.72f * kRadius, 0.92f * kRadius, 0.001f), turn < -0.7f * kSweep ? kRedLens : kDial,
                 kBack * 0.003f, Euler(0, 0, turn));
    }
    return dial.Add(stroke(-0.006f, 0.8f * kRadius, 0.0013f), kAmberLens, kBack * 0.004f, Euler(0, 0, needle)).Build();
}

void AddDashboard(Builder& solid, const Seating& seating, Vec3 cowl) {
    const Vec3 hub = seating.steering.position;
    // Forward is +z, so the smaller value is the one nearer the driver. The face is at most 0.24
    // ahead of the hub, and at least 0.14 is left between it and the cowl.
    const float face = std::min(hub.z + 0.24f, cowl.z - 0.14f);
    const float top = std::min(cowl.y + 0.015f, hub.y + 0.08f);
    const auto section = [&](float x) {
        return Path{{x, cowl.y, cowl.z - 0.03f},
                    {x, top, face + 0.04f},
                    {x, top - 0.04f, face},
                    {x, top - 0.2f, face + 0.03f},
                    {x, top - 0.3f, cowl.z - 0.03f}};
    };
    solid.Add(shapes::Loft({section(-cowl.x), section(cowl.x)}), kLining);
    solid.Add(Box({0.24f, 0.08f, 0.02f}), kBlackout, {0, top - 0.1f, face + 0.01f});
    solid.Add(Box({0.1f, 0.03f, 0.03f}), kAmberLens, {0, top - 0.1f, face + 0.01f});
    solid.Add(Rod(hub, seating.steering * (kForward * 0.3f), 0.025f, 5), kTrim);

    // The dials are seen through the top of the wheel.
    const Vec3 binnacle(hub.x, hub.y + 0.035f, face - 0.01f);
    solid.Add(Box({0.3f, 0.13f, 0.14f}, 0.03f), kTrim, binnacle);
    for (const float x : {-0.058f, 0.058f}) solid.Add(Dial(x < 0 ? 50 : 95), Compose(binnacle + Vec3(x, 0, -0.071f)));
}

}  // namespace

void AddCockpit(Draft& draft, const Yaml& cockpit, const Lines& lines, const Canopy& canopy) {
    constexpr float kSeatPitch = 0.85f;
    // By default 1.05 behind the front of the canopy, but at least 0.42 ahead of its rear. A base
    // from 0.6 to -0.9 gives -0.45, one from 0.6 to -0.5 gives -0.08.
    const float z = cockpit.Get("z", std::max(canopy.base.x - 1.05f, canopy.base.y + 0.42f));
    const float x = std::min(lines.plan.At(z) * 0.42f, 0.4f);
    const float floor = lines.bottom.At(z + 0.4f) + 0.05f;
    Seating& seating = draft.seating;
    // The eyes belong about half way up the windscreen.
    const float eyeLine = Lerp(lines.top.At(canopy.base.x), canopy.height, 0.55f);
    // The lower of two heights wins, one for headroom and one for the eye line, but the floor
    // overrules both. With the belt at 1.1 and the roof at 1.7 the eye line is 1.43, so the hips
    // go to min(0.78, 0.76) = 0.76.
    seating.hips = {-x, std::max(std::min(canopy.height - kHeadroom, eyeLine - kHipsToEyes.y), floor + 0.08f), z};
    // Sitting up to the glass and looking at the trail, he sees little of the roof.
    seating.eyes = seating.hips + kHipsToEyes + kForward * kLeanToGlass;
    seating.lookDown = kLookDown;
    seating.steering = {seating.hips + Vec3(0, 0.37f, 0.46f), Euler(22, 0, 0)};
    seating.hand = kRight * kWheelRadius;
    // Measured from the hips, so over a low floor the foot hangs no more than 0.36 below them.
    seating.foot = {0.12f, std::max(floor + 0.06f - seating.hips.y, -0.36f), 0.68f};

    const Mesh seat = Seat(cockpit.Get("seats", kLining));
    for (int row = 0; row < cockpit.Get("rows", 1); ++row) {
        const Vec3 hips = seating.hips + kBack * (kSeatPitch * float(row));
        draft.solid.Add(seat, Compose(hips)).Add(seat, Compose(Mirrored(hips)));
    }
    AddDashboard(draft.solid, seating, lines.Belt(canopy.base.x) - kRight * 0.13f);
    draft.steering.Add(SteeringWheel());
}

void AddLadderChassis(Draft& draft, const Lines& lines) {
    constexpr float kRail = 0.37f;
    const float y = lines.bottom.At(0) - 0.05f;
    // Both bumper mounts and the stance must be settled before this runs, since the rails end 0.05
    // inside the mounts.
    const float front = draft.mounts.frontBumper.z - 0.05f;
    const float rear = draft.mounts.rearBumper.z + 0.05f;
    const float axle = draft.stance.wheelbase / 2 - 0.45f;
    Builder& solid = draft.solid;
    std::vector<Path> rail;
    // Six sections from front to back. With a wheelbase of 2.6 `axle` is 0.85: the rail is level
    // from 0.65 to -0.65, stands 0.06 higher at 1.05 and -1.05, and then runs to the height of
    // each bumper.
    for (const Vec2& point : {Vec2(front, draft.mounts.frontBumper.y),
                              {axle + 0.2f, y + 0.06f},
                              {axle - 0.2f, y},
                              {0.2f - axle, y},
                              {-axle - 0.2f, y + 0.06f},
                              {rear, draft.mounts.rearBumper.y}}) {
        Path& ring = rail.emplace_back();
        for (const Vec2& corner : {Vec2(-1, -1), {1, -1}, {1, 1}, {-1, 1}})
            ring.emplace_back(kRail + corner.x * 0.04f, point.y + corner.y * 0.06f, point.x);
    }
    solid.AddPair(shapes::Loft(rail), kTrim);
    for (const float z : {axle - 0.2f, 0.2f - axle}) solid.Add(Box({2 * kRail, 0.08f, 0.08f}), kTrim, {0, y, z});
    solid.Add(Box({0.42f, 0.2f, 0.6f}, 0.05f), kIron, {0, y - 0.03f, 0});

    // `rear` is 0.05 ahead of the rear bumper's mount, so the tip comes out 0.05 behind it.
    const Vec3 tip = draft.mounts.exhaust = {0.52f, draft.mounts.rearBumper.y - 0.11f, rear - 0.1f};
    solid.Add(Pipe({{0.26f, y + 0.04f, -axle}, {0.26f, y + 0.04f, rear + 0.5f}, tip + kForward * 0.25f, tip}, 0.035f),
              kAlloy);
    solid.Add(Drum(0.026f, 0.004f, 6), kBlackout, tip);
}

}  // namespace body
