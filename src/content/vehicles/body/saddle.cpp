// What quads and bikes have in common under their plastics: a cradle frame, bars, foot rests and a silencer.
#include "content/vehicles/body/draft.h"

namespace body {
namespace {

constexpr float kTube = 0.018f;
// The right grip; AddPair and Across supply the left one.
constexpr Vec3 kGrip{0.33f, 0.1f, -0.07f};  // From the top of the stem.

/// About the top of the stem, upright and facing forward.
Mesh Handlebars(const Look& guards) {
    return Builder()
        .Add(Pipe(Across({{0.07f, 0.02f, 0}, {0.16f, kGrip.y, -0.02f}, kGrip + Vec3(0.06f, 0, -0.02f)}), 0.013f, 0.04f),
             kAlloy)
        .AddPair(Rod(kGrip - Vec3(0.06f, 0, -0.018f), kGrip + Vec3(0.065f, 0, -0.02f), 0.02f, 6), kBlackout)
        .AddPair(Box({0.17f, 0.07f, 0.025f}, 0.01f), guards, kGrip + Vec3(-0.01f, 0, 0.09f), Euler(-15, 18, 0))
        .Add(Rod({-0.11f, 0.085f, -0.012f}, {0.11f, 0.085f, -0.012f}, 0.024f, 6), guards)
        .Add(Box({0.13f, 0.05f, 0.07f}), kTrim)
        .Build();
}

// A track above zero marks a quad, whose frame is wider and runs ahead of the front axle: a
// wheelbase of 1.2 puts `front` at 0.76. On a bike the tubes start just below the steering head
// instead. The seating must be filled in before this is called.
void AddCradle(Builder& solid, const Stance& stance, const Seating& seating, float floor, const Look& look) {
    const bool quad = stance.track > 0;
    const float x = quad ? 0.14f : 0.075f;
    const Vec3 head = seating.steering.position;
    const float front = quad ? stance.wheelbase / 2 + 0.16f : head.z - 0.06f;
    const float pivot = seating.hips.z + 0.06f;
    const float rail = seating.hips.y - 0.22f;
    const Vec3 neck = quad ? Vec3(x * 0.7f, rail - 0.04f, front) : Vec3(0.02f, head.y - 0.16f, head.z + 0.05f);
    solid.AddPair(
        Pipe({neck, {x * 0.8f, floor + 0.02f, front - 0.06f}, {x, floor, pivot}, {x, rail, pivot - 0.04f}}, kTube),
        look);
    solid.AddPair(
        Pipe({neck, {x, rail + 0.04f, head.z - 0.2f}, {x, rail, pivot}, {x, rail + 0.06f, pivot - 0.62f}}, kTube),
        look);
    solid.AddPair(Rod({x, floor + 0.12f, pivot}, {x, rail + 0.04f, pivot - 0.45f}, kTube * 0.8f, 5), look);
    solid.Add(Block({-x, floor - 0.025f, pivot}, {x, floor - 0.005f, front - 0.1f}), kAlloy);
    // Forward in the steering pose runs down the stem, so this rod follows the rake.
    solid.Add(Rod(head, seating.steering * (kForward * (quad ? 0.5f : 0.2f)), 0.022f, 6), kTrim);
}

}  // namespace

void AddSaddleFrame(Draft& draft, const Yaml& saddle) {
    const auto hips = saddle["hips"].As<Vec3>();
    const auto foot = saddle["foot"].As<Vec3>();
    const float floor = saddle["floor"].As<float>();
    // A rake of 18 degrees pitches forward down by 72, which leaves the stem 18 degrees off the
    // vertical.
    const Quat downTheStem = Euler(90 - saddle.Get("rake", 18.0f), 0, 0);
    Seating& seating = draft.seating;
    // The hand is given in the frame of the steering pose and the foot relative to the hips. kGrip
    // is measured with the bars upright, hence the inverse turn.
    seating = {.hips = hips,
               .eyes = hips + Vec3(0, 0.46f, -0.2f),
               .steering = {saddle["stem"].As<Vec3>(), downTheStem},
               .hand = Inverse(downTheStem) * kGrip,
               .foot = foot + kUp * 0.05f - hips};

    Builder bars;
    bars.Add(Handlebars(saddle.Get("guards", kPaint)));
    if (saddle.Has("on bars")) AddPieces(bars, saddle["on bars"]);
    // The same inverse turn cancels the stem's pitch, so the bars stand upright once the steering
    // pose is applied.
    draft.steering.Add(bars.Build(), Compose({}, Inverse(downTheStem)));

    Builder& solid = draft.solid;
    AddCradle(solid, draft.stance, seating, floor, saddle.Get("tubes", kTrim));
    solid.AddPair(Block({0.08f, foot.y - 0.025f, foot.z - 0.03f}, foot + Vec3(0.07f, 0, 0.03f)), kAlloy);

    Mounts& mounts = draft.mounts;
    mounts.engine = {0, floor + 0.36f, hips.z + 0.36f};
    mounts.exhaust = {draft.stance.track > 0 ? 0.19f : 0.14f, hips.y - 0.24f, hips.z - 0.62f};
    mounts.cowl = seating.steering.position + Vec3(0.12f, -0.25f, 0.12f);
    // The silencer starts 0.4 ahead of the exhaust mount and slightly below it. The pipe and both
    // rods are laid out from the mounts, so these have to be set first.
    const Vec3 silencer = mounts.exhaust + Vec3(0, -0.07f, 0.4f);
    solid.Add(Pipe({mounts.engine + Vec3(0, -0.08f, 0.1f), mounts.engine + Vec3(0.1f, -0.12f, 0.24f),
                    mounts.engine + Vec3(0.15f, -0.14f, -0.05f), silencer},
                   0.02f),
              kChrome);
    solid.Add(Rod(silencer, mounts.exhaust, 0.048f), kAlloy);
    // A short black stub behind the silencer that looks like its opening.
    solid.Add(Rod(mounts.exhaust, mounts.exhaust + Vec3(0, 0.006f, -0.035f), 0.032f), kBlackout);

    const float top = hips.y - 0.08f;
    const float half = draft.stance.track > 0 ? 0.3f : 0.16f;
    const float reach = draft.stance.wheelbase / 2;
    const float radius = draft.stance.wheelRadius;
    // Only between the wheels does it reach down, so that it does not dig into a bank.
    draft.colliders.push_back({{-half, floor + 0.04f, radius - reach}, {half, top, reach - radius}});
    // Over the wheels the box starts at twice their radius. With a wheelbase of 1.2 and a radius
    // of 0.3, the lower box spans z from -0.3 to 0.3, and this one spans -0.75 to 0.75 from a
    // height of 0.6 up.
    draft.colliders.push_back({{-half, 2 * radius, -reach - radius / 2}, {half, top, reach + radius / 2}});
}

}  // namespace body
