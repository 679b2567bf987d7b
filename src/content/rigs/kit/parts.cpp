/*
 * Builds the shapes that rigs are dressed with. Parts that span two bones go through AddStretched,
 * which models them along z at a rounded length, shares the mesh by name and hands it to a span
 * between the bones. Parts such as brackets, rails and calipers are instead added to a builder in
 * axle space, for one bone to carry. The rails, shock hoops, cross members and transfer case all
 * take their points from RailPoint, so they stay aligned when its shares change.
 */
#include "content/rigs/kit/parts.h"

#include <fmt/format.h>

#include "content/wheels/wheels.h"

using namespace shapes;

namespace parts {
namespace {

// The rails, as shares of the half track and of the wheel's radius.
constexpr float kRailSpread = 0.48f;
constexpr float kRailHeight = 0.88f;
constexpr float kBellyHeight = 0.6f;

/// A profile of (radius, z) points turned about z.
Mesh Turned(const Outline& profile, int sides) {
    return Builder().Add(Lathe(profile, sides, 50), Compose({}, Euler(90, 0, 0))).Build();
}

Mesh AlongZ(float from, float to, float radius, int sides = 8) {
    return Rod(kForward * from, kForward * to, radius, sides);
}

Mesh Coil(float from, float to, float radius, float wire, float turns) {
    constexpr int kStepsPerTurn = 8;
    // Whole steps only: 5.3 turns make 42.4, so 42 steps and 5.25 turns, yet the wire still ends
    // exactly at `to`. The turns must give at least one step, as the count is a divisor.
    const int steps = RoundToInt(turns * kStepsPerTurn);
    Path path;
    for (int i = 0; i <= steps; ++i) {
        const float angle = 2 * kPi * float(i) / kStepsPerTurn;
        path.emplace_back(radius * std::cos(angle), radius * std::sin(angle), Lerp(from, to, float(i) / float(steps)));
    }
    return Creased(Tube(path, wire, 4), 120);
}

/// What stretches of a shock: its rod, springs and lower seat. `r` is the coil's radius.
void ShockSpring(const Rig& rig, Builder& mesh, int variant, float length, float r) {
    const float top = 0.14f * length;
    const float bottom = 0.88f * length;
    const float wire = 0.2f * r;
    const float turns = Clamp(0.8f * length / r, 5, 7);
    mesh.Add(AlongZ(0.2f * length, length, 0.24f * r, 6), kChrome);
    mesh.Add(Turned({{1.25f * r, bottom}, {1.25f * r, bottom + wire}, {0.35f * r, 0.95f * length}, {0, length}}, 8),
             kAlloy);
    mesh.Add(Turned({{0, bottom}, {1.25f * r, bottom}}, 8), kAlloy);
    if (variant == 0) {
        mesh.Add(Coil(top, bottom, r, wire, turns), SpringLook(rig));
        return;
    }
    // A soft spring above the main one, with a slider between them.
    const float slider = (variant == 1 ? 0.36f : 0.5f) * length;
    mesh.Add(Coil(top, slider, r, wire, turns * 0.45f), variant == 1 ? kChrome : SpringLook(rig));
    mesh.Add(AlongZ(slider - wire, slider + wire, 1.25f * r), kBrass);
    mesh.Add(Coil(slider, bottom, r, wire, turns * 0.6f), variant == 1 ? SpringLook(rig) : kRubber);
}

/// What does not: its body, upper seat and reservoirs.
void ShockBody(const Rig& rig, Builder& mesh, int variant, float length, float r) {
    // The rod starts at 0.2 of the length and the body ends at 0.5. The rod stretches and the body
    // does not, so its start stays hidden until the shock is 2.5 times as long as modelled.
    mesh.Add(AlongZ(0, 0.5f * length, 0.55f * r), variant == 2 ? kBrass : kAlloy);
    mesh.Add(AlongZ(0.1f * length, 0.14f * length, 1.25f * r), variant == 2 ? kAlloy : kBrass);
    for (int reservoir = 0; reservoir < variant; ++reservoir) {
        const Vec3 beside = kUp * (reservoir == 0 ? 1.9f : -1.9f) * r;
        const Vec3 neck = kForward * 0.05f * length;
        mesh.Add(Rod(neck, neck + beside, 0.3f * r, 5), kRubber);
        mesh.Add(AlongZ(0, 0.36f * length, 0.5f * r), kChrome, beside);
        mesh.Add(AlongZ(0.12f * length, 0.24f * length, 0.54f * r), SpringLook(rig), beside);
    }
}

void ModelTrailingArm(const Rig& rig, Builder& mesh, float length) {
    const float g = rig.gauge;
    std::vector<Path> rings;
    // Shares of the length, and depths below the pivot line; the top stays level. Each ring lists
    // its four corners in the same order, so that the loft joins them without a twist.
    for (const auto& [share, depth] : {std::pair(0.0f, 0.025f), {0.55f, 0.085f}, {0.8f, 0.085f}, {1.0f, 0.03f}}) {
        const float w = 0.028f * g;
        const float z = share * length;
        rings.push_back({{-w, -depth * g, z}, {w, -depth * g, z}, {w, w, z}, {-w, w, z}});
    }
    mesh.Add(Loft(rings, Ends::Capped, 10), SpringLook(rig));
    mesh.Add(Rod(kLeft * 0.05f * g, kRight * 0.05f * g, 0.04f * g, 6), kBrass);
    for (const float share : {0.4f, 0.53f, 0.66f})
        mesh.Add(Cylinder(0.022f * g, 0.06f * g, 6), kRubber, {0, -0.025f * g, share * length}, Euler(0, 0, 90));
}

float DiskRadius(const Rig& rig) {
    return 0.36f * rig.axle.wheelRadius;
}

/// The disk sits inboard of the spokes.
Vec3 DiskCentre(const Rig& rig, Vec3 hub) {
    // The sign makes this inboard on both sides: with a 0.3 m tyre, a hub at x = 0.8 gives 0.77
    // and one at -0.8 gives -0.77.
    return hub - kRight * Sign(hub.x) * 0.1f * rig.tyreWidth;
}

}  // namespace

Node& AddStretched(const Rig& rig, Node& from, Node& to, const std::string& name,
                   const std::function<void(Builder&, float length)>& model) {
    constexpr float kLengthStep = 0.02f;
    // Rounded to 2 cm steps, so that nearly equal spans can share a mesh: 0.437 m is 21.85 steps,
    // hence 22 and 0.44 m. The floor of one step keeps the length above zero when the bones
    // coincide.
    const float length = std::max(Round(Distance(from.Position(), to.Position()) / kLengthStep), 1.0f) * kLengthStep;
    // The model only runs when no mesh has this name and length yet, so a part's own dimensions
    // belong in the name.
    const MeshPtr mesh = rig.Shared(fmt::format("{} {}", name, length), [&](Builder& built) { model(built, length); });
    Node& node = Unscaled(from.AddChild("Span"));
    UseRigMaterial(AddSpan(node, to, mesh, length));
    return node;
}

Node& AddLink(const Rig& rig, Node& from, Node& to, float radius, const Look& look) {
    const std::string name = fmt::format("Link {} {} {} {}", radius, look.color.r, look.color.g, look.color.b);
    return AddStretched(rig, from, to, name, [&](Builder& mesh, float length) {
        // Capping the neck at a fifth of the length leaves at least 0.6 of a short link for the
        // tube. With a radius of 0.013 and a length of 0.3, 0.0455 wins over 0.06. The thin brass
        // core shows in the necks.
        const float neck = std::min(3.5f * radius, 0.2f * length);
        mesh.Add(AlongZ(neck, length - neck, radius, 6), look);
        mesh.Add(AlongZ(0, length, 0.6f * radius, 4), kBrass);
        for (const float end : {0.0f, length}) mesh.Add(Sphere(1.5f * radius, 5), kAlloy, kForward * end);
    });
}

Node& AddWishbone(const Rig& rig, Node& pivot, Node& joint, float spread, float radius, const Look& look) {
    const std::string name = fmt::format("Wishbone {} {} {}", spread, radius, look.color.r);
    return AddStretched(rig, pivot, joint, name, [&](Builder& mesh, float length) {
        const Vec3 bush = kRight * spread;
        // A straight leg would be at 0.4 of the spread here, so 0.62 bows both legs outwards. The
        // brace below joins this point to its mirror image.
        const Vec3 bend(0.62f * spread, 0, 0.6f * length);
        mesh.AddPair(Tube({bush, bend, kForward * length}, radius, 6), look);
        mesh.Add(Rod(bend, bend * Vec3(-1, 1, 1), 0.8f * radius, 5), look);
        mesh.AddPair(Rod(bush + kLeft * 2.0f * radius, bush + kRight * 2.0f * radius, 1.5f * radius, 6), kBrass);
        mesh.Add(Sphere(1.7f * radius, 6), kAlloy, kForward * length);
    });
}

Node& AddTrailingArm(const Rig& rig, Node& pivot, Node& end) {
    return AddStretched(rig, pivot, end, "TrailingArm",
                        [&](Builder& mesh, float length) { ModelTrailingArm(rig, mesh, length); });
}

Node& AddShaft(const Rig& rig, Node& from, Node& to, float radius) {
    return AddStretched(rig, from, to, fmt::format("Shaft {}", radius), [&](Builder& mesh, float length) {
        mesh.Add(AlongZ(0, 0.6f * length, radius), kAlloy);
        mesh.Add(AlongZ(0.6f * length, 0.76f * length, 1.15f * radius), kRubber);
        mesh.Add(AlongZ(0.76f * length, length, 0.7f * radius, 6), kChrome);
        for (const float end : {0.5f * radius, length - 0.5f * radius}) {
            mesh.Add(Box(Vec3(3.2f, 1.3f, 2.2f) * radius), kCastIron, kForward * end);
            mesh.Add(Box(Vec3(1.1f, 3, 1.2f) * radius), kBrass, kForward * end);
        }
    });
}

std::vector<Ref<Node>> AddShocks(const Rig& rig, Node& upper, Node& lower, float girth, int variants) {
    const float radius = 0.07f * girth;
    const float apart = Distance(upper.Position(), lower.Position());
    std::vector<Ref<Node>> shocks;
    for (int variant = 0; variant < variants; ++variant) {
        const std::string name = fmt::format("Shock {} {}", variant, radius);
        Node& shock = AddStretched(rig, upper, lower, name, [&](Builder& mesh, float length) {
            ShockSpring(rig, mesh, variant, length, radius);
        });
        const auto body = [&](Builder& mesh) { ShockBody(rig, mesh, variant, apart, radius); };
        // The body is built at the exact distance but named by it to the centimetre, so shocks
        // that round alike share one. It is a child of the span's node, so one SetActive call
        // serves both.
        UseRigMaterial(AddMesh(shock.AddChild("Body"), rig.Shared(fmt::format("{} Body {:.2f}", name, apart), body)));
        shock.SetActive(variant == 0);
        shocks.emplace_back(shock);
    }
    return shocks;
}

void AddShocks(const Rig& rig, ShockBones& wheel, int variants) {
    wheel.Shocks = AddShocks(rig, *wheel.ShockUps, *wheel.ShockDowns, rig.gauge, variants);
}

void AddChain(Rig& rig, Node& front, Node& rear, float rearRadius) {
    auto& chain = rig.Bone(front, "Chain", rig.Place(front)).Add<Belt>();
    chain.width = 0.018f;
    chain.thickness = 0.014f;
    chain.look = kBrass;
    chain.wheels = {{front, 0.4f * rearRadius}, {rear, rearRadius}};
    UseRigMaterial(chain);
    for (const Belt::Wheel& sprocket : chain.wheels) {
        rig.Dress(*sprocket.center, [&](Builder& mesh) {
            const Vec3 place = rig.Place(*sprocket.center);
            mesh.Add(Cylinder(sprocket.radius, 0.008f, 12), kAlloy, place, Euler(0, 0, 90));
            mesh.Add(Cylinder(0.6f * sprocket.radius, 0.016f, 6), SpringLook(rig), place, Euler(0, 0, 90));
        });
    }
}

Belt& AddTrackBelt(const Rig& rig, Node& parent, Vec3 place, float width, float thickness, int cleats) {
    auto& belt = rig.Bone(parent, "Belt", place, frames::kTurned).Add<Belt>();
    belt.material = TrackMaterial(cleats);
    belt.width = width;
    belt.thickness = thickness;
    belt.tileLength = 2;
    return belt;
}

void AddBrakeDisk(const Rig& rig, Node& disk, Vec3 hub) {
    constexpr int kSlots = 4;
    // One mesh serves both wheels, so nothing in it may depend on the side or on `hub`, which only
    // places it below.
    const MeshPtr shared = rig.Shared("BrakeDisk", [&](Builder& mesh) {
        const float r = DiskRadius(rig);
        mesh.Add(AlongZ(-0.06f * r, 0.06f * r, r, 12), kCastIron);
        mesh.Add(AlongZ(-0.3f * rig.tyreWidth, 0.3f * rig.tyreWidth, 0.3f * r, 6), kCastIron);
        for (int slot = 0; slot < kSlots; ++slot) {
            const Quat turn = Euler(0, 0, 360.0f * float(slot) / kSlots);
            mesh.Add(Box(Vec3(0.36f, 0.07f, 0.14f) * r), kAlloy, turn * kRight * 0.68f * r, turn * Euler(0, 0, 25));
        }
    });
    rig.Attach(disk, shared, DiskCentre(rig, hub), frames::kZRight);
}

Mesh Bar(Vec3 from, Vec3 to, float width, float height) {
    const Vec3 along = to - from;
    // LookRotation needs an up that is not parallel to the bar. A vertical bar, with a y of 1,
    // takes forward instead, and its `height` then lies fore and aft.
    const Vec3 up = std::abs(Normalized(along).y) > 0.8f ? kForward : kUp;
    return Builder()
        .Add(Box({width, height, Length(along)}), Compose((from + to) * 0.5f, LookRotation(along, up)))
        .Build();
}

void Caliper(const Rig& rig, Builder& mesh, Vec3 hub) {
    const float r = DiskRadius(rig);
    mesh.Add(Box(Vec3(0.45f, 0.9f, 0.42f) * r), SpringLook(rig),
             DiskCentre(rig, hub) + kForward * rig.inward * 0.86f * r);
}

void Differential(const Rig& rig, Builder& mesh, Vec3 centre) {
    const float g = rig.gauge;
    mesh.Add(Box(Vec3(0.16f, 0.17f, 0.22f) * g, 0.04f * g), kAlloy, centre);
    mesh.Add(Rod(centre + kLeft * 0.1f * g, centre + kRight * 0.1f * g, 0.055f * g), SpringLook(rig));
}

void Bracket(const Rig& rig, Builder& mesh, Vec3 base, Vec3 eye) {
    const Vec3 aside = kRight * 0.04f * rig.gauge;
    // Carries the plates past the eye, so that they surround the bolt. `base` and `eye` must
    // differ, or there is no direction to normalise.
    const Vec3 tip = eye + Normalized(eye - base) * 0.04f * rig.gauge;
    for (const Vec3& offset : {aside, -aside})
        mesh.Add(Bar(base + offset, tip + offset, 0.012f * rig.gauge, 0.085f * rig.gauge), FrameLook(rig));
    mesh.Add(Rod(eye - aside * 1.4f, eye + aside * 1.4f, 0.018f * rig.gauge, 4), kBrass);
}

Vec3 RailPoint(const Rig& rig, float outward, float along) {
    const AxleFit& front = rig.fit.front;
    const AxleFit& rear = rig.fit.rear;
    const auto belly = [](const AxleFit& axle) {
        return Vec2(kRailSpread * axle.track / 2, axle.hubHeight + kBellyHeight * axle.wheelRadius);
    };
    // The bellies are heights in the vehicle's space, so taking off this axle's hub height leads
    // both axles to the same real point. With hub and radius 0.4 at the front and 0.5 at the rear,
    // 0.64 and 0.8 average 0.72: 0.32 above the front hub, 0.22 above the rear one.
    const Vec2 middle = (belly(front) + belly(rear)) * 0.5f - Vec2(0, rig.axle.hubHeight);
    const Vec2 overAxle(kRailSpread * rig.axle.track / 2, kRailHeight * rig.axle.wheelRadius);
    // Blends from the height over the axle to the belly's between 0.45 and 0.7 of the reach; 0.575
    // is half way.
    const Vec2 point = Lerp(overAxle, middle, InverseLerp(0.45f, 0.7f, along / rig.reach));
    return {outward * point.x, point.y, rig.inward * along};
}

void Rail(const Rig& rig, Builder& mesh, float outward, float overhang) {
    const float w = 0.03f * rig.gauge;
    const float h = 0.055f * rig.gauge;
    std::vector<Path> rings;
    // The loft is straight between rings, so the inner two sit where RailPoint's blend begins and
    // ends, and must change with it. A negative overhang starts the rail short of the axle.
    for (const float along : {-overhang, 0.45f * rig.reach, 0.7f * rig.reach, rig.reach}) {
        const Vec3 p = RailPoint(rig, outward, along);
        rings.push_back({p + Vec3(-w, -h, 0), p + Vec3(w, -h, 0), p + Vec3(w, h, 0), p + Vec3(-w, h, 0)});
    }
    mesh.Add(Loft(rings, Ends::Capped, 10), FrameLook(rig));
}

void ShockTower(const Rig& rig, Builder& mesh, Vec3 top) {
    const float along = top.z * rig.inward;
    const float spread = 0.24f * rig.gauge;
    const Vec3 crown = top + kUp * 0.03f * rig.gauge;
    // Follows `inward`, as the feet do; without it the front axle's hoop would cross over itself.
    const Vec3 shoulder = kForward * rig.inward * 0.45f * spread;
    mesh.Add(Tube({RailPoint(rig, Sign(top.x), along - spread), crown - shoulder, crown + shoulder,
                   RailPoint(rig, Sign(top.x), along + spread)},
                  0.024f * rig.gauge, 6),
             FrameLook(rig));
}

Vec3 TransferOutput(const Rig& rig) {
    return RailPoint(rig, 0, rig.reach) - Vec3(0, 0.02f, rig.inward * 0.2f) * rig.gauge;
}

void CrossMembers(const Rig& rig, Builder& mesh, float overhang) {
    const float g = rig.gauge;
    // Inset by half the bar's width, so that the outer faces are flush with the rail ends and the
    // two axles' members meet face to face.
    for (const float along : {0.04f * g - overhang, rig.reach - 0.04f * g})
        mesh.Add(Bar(RailPoint(rig, -1, along), RailPoint(rig, 1, along), 0.08f * g, 0.08f * g), FrameLook(rig));
    const Vec3 output = TransferOutput(rig);
    // Runs from 0.02 to 0.2 gauge past the output, which lies 0.2 short of the middle of the
    // wheelbase, so the box ends exactly there and meets the other axle's half.
    mesh.Add(Box(Vec3(0.3f, 0.2f, 0.18f) * g), kAlloy, output + kForward * rig.inward * 0.11f * g);
}

}  // namespace parts
