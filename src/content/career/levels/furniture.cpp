// A course's hazards, signs and banners.
#include "content/career/levels/props.h"
#include "content/world/models/models.h"
#include "engine/physics/physics.h"
#include "engine/physics/toppling.h"
#include "engine/render/mesh_renderer.h"
#include "game/career/level/car_triggers.h"
#include "game/career/level/pickups.h"
#include "game/foundation/sound_manager.h"

namespace props {
namespace {

using namespace shapes;
using models::Beam;
using models::kPlank;
using models::kTimber;

constexpr Look kCheckpointBlue = Bright(0x2aa8f0, 0.35f);
// The course marks checkpoints for the HUD with the same two constants, so the poles and the mark
// stay together when either is changed.
constexpr float kPoleAside = kCheckpointAside;
constexpr float kPoleHeight = kCheckpointTop;

// Each band is a little wider than the body, 0.45 and 0.47 against 0.44, so that their surfaces do
// not flicker. The foot reaches 5 cm below the origin and so sinks slightly into the ground.
Mesh Barrel() {
    Builder barrel;
    barrel.Add(Cylinder(0.44f, 1.3f, 12), kRed, kUp * 0.6f).Add(Cylinder(0.45f, 0.3f, 12), kAmber, kUp * 0.63f);
    for (const float height : {0.02f, 0.45f, 0.81f, 1.24f}) barrel.Add(Cylinder(0.47f, 0.06f, 12), kSoot, kUp * height);
    return barrel.Build();
}

// One side is modelled and then set round the box four times. It has a single upright, because the
// four turns supply the four corners. The top and bottom get no brace. The origin is at the middle
// of the base, so a crate stands on the place it is given.
Mesh Crate() {
    constexpr float kEdge = kCrateSize / 2 - 0.04f;
    constexpr Look kDeal{Color::Hex(0xd8ac68)};
    Builder face;
    face.Add(Beam({-kEdge, -kEdge, kEdge}, {kEdge, kEdge, kEdge}, 0.08f), kPlank)
        .Add(Box({0.12f, kCrateSize, 0.12f}), kTimber, {kEdge, 0, kEdge});
    for (const float y : {-kEdge, kEdge}) face.Add(Box({kCrateSize, 0.11f, 0.11f}), kTimber, {0, y, kEdge});
    Builder crate;
    crate.Add(Box(Vec3(2 * kEdge)), kDeal, kUp * (kCrateSize / 2));
    for (const float turn : {0, 90, 180, 270})
        crate.Add(face.Build(), Compose(kUp * (kCrateSize / 2), Euler(0, turn, 0)));
    return crate.Build();
}

/// A dead tree, with a red band that marks it for felling.
Mesh Snag() {
    constexpr Look kBark{Color::Hex(0x8a7058)};
    Builder tree;
    // The trunk starts 40 cm underground, so that no gap shows on a slope.
    const Path trunk{kDown * 0.4f, {0.08f, 2.5f, 0}, {-0.06f, 5, 0.08f}, kUp * kSnagHeight};
    tree.Add(Tube(trunk, [](float t) { return Lerp(0.58f, 0.3f, t); }), kBark)
        .Add(Cylinder(0.55f, 0.3f, 8), kRed, kUp * 1.7f);
    // Boughs fork from 3.2 up to 6.8 m and shorten from 1.7 to 0.8 m. The turn of 137 degrees
    // spreads them round the trunk, so that none grows straight above another.
    for (int i = 0; i < 7; ++i) {
        const Vec3 fork = kUp * (3.2f + 0.6f * float(i));
        const Vec3 out = Euler(0, 137 * float(i), 0) * kForward * (1.7f - 0.15f * float(i));
        const Path bough{fork, fork + out * 0.7f + kUp * 0.35f, fork + out + kUp * 1.1f};
        tree.Add(Tube(
                     bough, [](float t) { return Lerp(0.16f, 0.04f, t); }, 5),
                 kBark);
    }
    return tree.Build();
}

/// 17 m long and without rails. Its ends dip into the ground.
Mesh PlankBridge() {
    // 29 planks of 0.6 m, counted from the middle so that both halves match.
    constexpr int kHalf = 14;
    constexpr float kPitch = 0.6f;
    Builder bridge;
    for (int i = -kHalf; i <= kHalf; ++i) {
        // The fraction of a steady multiple looks random but is the same in every run: plank 1
        // gets 0.618 and plank 2 gets 0.236. It varies both the width and the shade.
        const float wear = Repeat(0.618f * float(i), 1);
        // Planks up to 10 from the middle lie level at 0.08. From there the height falls in a
        // straight line, to -0.045 at plank 12 and -0.17 at plank 14, which lets vehicles roll on
        // without a step.
        const float height = 0.08f - 0.25f * InverseLerp(kHalf - 4, kHalf, std::abs(float(i)));
        const Vec3 middle{0, height, kPitch * float(i)};
        bridge.Add(Box({3.7f + 0.25f * wear, 0.12f, kPitch}), {kPlank.color.Shade(0.8f + 0.3f * wear)}, middle);
        // For odd negative numbers the remainder is -1, which still counts as true, so the stripes
        // alternate right through the middle.
        bridge.AddPair(Box({0.18f, 0.13f, kPitch}), i % 2 ? kChalk : kRed, middle + kRight * 1.75f);
    }
    bridge.AddPair(Rod({1.2f, -0.28f, -7.5f}, {1.2f, -0.28f, 7.5f}, 0.26f, 7), kTimber);
    // The legs splay outwards and go down 5.5 m, for a bridge that stands over a gap.
    for (const float z : {-2.6f, 2.6f}) bridge.AddPair(Rod({1.2f, -0.2f, z}, {2, -5.5f, z}, 0.17f, 6), kTimber);
    return bridge.Build();
}

// Each layer is smaller but thicker than the one behind it: 4 cm for the dark rim, 6 for the amber
// plate and 8 for the mark. All of them therefore show on the front and the back without
// flickering.
Mesh CautionSign() {
    constexpr Vec3 kMiddle{0, 2.2f, -0.1f};
    return Builder()
        .Add(Beam(kDown * 0.4f, kUp * 2.2f, 0.12f), kTimber)
        .Add(Box({1.15f, 1.15f, 0.04f}), kSoot, kMiddle, Euler(0, 0, 45))
        .Add(Box({1, 1, 0.06f}), kAmber, kMiddle, Euler(0, 0, 45))
        .Add(Box({0.16f, 0.52f, 0.08f}), kSoot, kMiddle + kUp * 0.14f)
        .Add(Box({0.16f, 0.16f, 0.08f}), kSoot, kMiddle + kDown * 0.3f)
        .Build();
}

Mesh Chevrons() {
    // It points to the right, and `AddSigns` turns the whole sign half round for a left bend. At
    // 16 cm it is thicker than the 12 cm board, so that it stands out from it.
    const Mesh chevron = Extrude({{-0.3f, 0.34f}, {0, 0}, {-0.3f, -0.34f}, {0, -0.34f}, {0.3f, 0}, {0, 0.34f}}, 0.16f);
    Builder sign;
    sign.AddPair(Beam({0.6f, -0.5f, 0}, {0.6f, 1.2f, 0}, 0.09f), kTimber)
        .Add(Box({1.6f, 0.86f, 0.12f}), kSoot, kUp * 1.5f);
    for (const float x : {-0.33f, 0.33f}) sign.Add(chevron, kAmber, {x, 1.5f, 0});
    return sign.Build();
}

Mesh CheckpointPoles() {
    // The poles start 1.5 m below the origin, because the course places them at the height of the
    // route, where the ground may be lower.
    return Builder()
        .AddPair(Rod({kPoleAside, -1.5f, 0}, {kPoleAside, kPoleHeight, 0}, 0.1f), kChalk)
        .AddPair(Sphere(0.22f, 8), kCheckpointBlue, {kPoleAside, kPoleHeight, 0})
        .Build();
}

/// A string of pennants, and a sail on each pole.
Mesh CheckpointBanner() {
    constexpr int kHalf = 6;
    // A parabola for the sagging string: 0.8 m below the pole tops in the middle and 0.2 m at the
    // ends. Halves are allowed, which is how a pennant finds the middle between two hooks.
    const auto hook = [](float i) {
        return Vec3(kPoleAside * i / kHalf, kPoleHeight - 0.8f + 0.6f * i * i / (kHalf * kHalf), 0);
    };
    const Mesh pennant = Extrude({{-0.36f, 0}, {0.36f, 0}, {0, -0.75f}}, 0.02f);
    Builder banner;
    for (int i = -kHalf; i < kHalf; ++i) {
        banner.Add(Rod(hook(float(i)), hook(float(i + 1)), 0.025f, 3), kSoot);
        banner.Add(pennant, i % 2 ? kChalk : kCheckpointBlue, hook(float(i) + 0.5f));
    }
    const Mesh sail = Extrude({{0, 1.2f}, {0.9f, 1.7f}, {0.9f, 4.2f}, {0, 4.9f}}, 0.03f);
    return banner.AddPair(sail, kCheckpointBlue, kRight * kPoleAside).Build();
}

/// To hang in a "Trail/Gate", over its pennants.
Mesh FinishBanner() {
    constexpr int kRows = 3;
    constexpr int kHalfColumns = 10;
    constexpr float kSquare = kFinishAside / kHalfColumns;
    Builder banner;
    // Rows are counted down from `kFinishTop`: the middle of row 2 is half a square below it and
    // that of row 0 two and a half. The banner's upper edge thus stays at that height if the
    // squares change size.
    ForEachCell({{-kHalfColumns, 0}, {kHalfColumns, kRows}}, [&](int x, int y) {
        banner.Add(Box({kSquare, kSquare, 0.56f}), Chequer(x, y),
                   {kSquare * (float(x) + 0.5f), kFinishTop - kSquare * (float(kRows - y) - 0.5f), 0});
    });
    return banner.Build();
}

Mesh Podium() {
    constexpr int kSides = 28;
    constexpr Look kDeck{Color::Hex(0x4a4e57), 0.3f};
    // The discs are stacked so that each smaller one ends higher, at 0.25, 0.50, 0.52, 0.54 and
    // 0.56. Steps of 2 cm are enough to keep the colours from flickering, yet too low to be seen
    // as steps.
    return Builder()
        .Add(Cylinder(4.7f, 1.2f, kSides), kChalk, kDown * 0.35f)
        .Add(Cylinder(4.2f, 0.3f, kSides), kAmber, kUp * 0.35f)
        .Add(Cylinder(3.95f, 0.3f, kSides), kDeck, kUp * 0.37f)
        // An amber ring on the deck, so that it reads as a stage and not as a hole.
        .Add(Cylinder(3.1f, 0.3f, kSides), kAmber, kUp * 0.39f)
        .Add(Cylinder(2.85f, 0.3f, kSides), kDeck, kUp * 0.41f)
        .Build();
}

/// `equip` adds to the template whatever it has besides its picture.
void Register(const char* name, Mesh (*make)(), void (*equip)(Node&, const MeshPtr&) = nullptr) {
    // The name is also the key of the cached mesh, so it must be unique, and copies of a template
    // share one mesh. Only the pointer to the name is captured, so its text must last as long as
    // the template, as a literal does.
    RegisterTemplate(name, [=](Node& root) {
        const MeshPtr mesh = Assets::Cached<Mesh>(name, make);
        AddMesh(root, mesh);
        if (equip) equip(root, mesh);
    });
}

void Explosive(Node& root, const MeshPtr& mesh) {
    root.tag = LevelTag::kBarrel;
    root.Add<MeshCollider>().Set(mesh, true).SetTrigger();
    // The blast waits inside the barrel, switched off, so that setting it off takes no more than
    // showing it.
    Instantiate(kBlast, &root).SetActive(false);
}

/// It reaches down to the ground, so that a whole stack goes at once and none is left in the air.
void Breakable(Node& root, const MeshPtr&) {
    root.Add<BoxCollider>().Set({3 * kCrateSize, 5 * kCrateSize, kCrateSize}, kDown * kCrateSize).SetTrigger();
    auto& crate = root.Add<VehicleTrigger>();
    crate.Effect = Assets::Require<Template>(kSplinters);
    crate.EnterEvent.Add([] { SoundManager::Play(&SoundManager::hitClip); });
}

/// A sign by the trail, which a vehicle that runs wide knocks over instead of driving through.
void Flimsy(Node& root, const MeshPtr& mesh) {
    root.Add<MeshCollider>().Set(mesh, true);
    root.Add<Toppling>();
}

void Rolling(Node& root, const MeshPtr&) {
    auto& body = root.Add<Rigidbody>();
    body.mass = 120;
    body.angularDrag = 0.4f;
    // A plain sphere and not the rock's own shape, so that it rolls evenly and does not catch on
    // its edges.
    root.Add<SphereCollider>().Set(0.72f).material = std::make_shared<PhysicsMaterial>(PhysicsMaterial{0.6f, 0.7f});
    Instantiate(kStoneDust, &root);
}

}  // namespace

void RegisterFurniture() {
    Register(kBarrel, Barrel, Explosive);
    Register(kCrate, Crate, Breakable);
    Register(
        kRollingStone, [] { return Rock(Vec3(1.7f), 4); }, Rolling);
    Register(kSnag, Snag, [](Node& root, const MeshPtr&) {
        // The capsule covers the trunk alone, so vehicles pass through the boughs without being
        // caught.
        root.Add<CapsuleCollider>().Set(0.38f, kSnagHeight, 1, kUp * (kSnagHeight / 2));
    });
    Register(kCautionSign, CautionSign, Flimsy);
    Register(kChevrons, Chevrons, Flimsy);
    Register(kCheckpointPoles, CheckpointPoles);
    Register(kCheckpointBanner, CheckpointBanner);
    Register(kFinishBanner, FinishBanner);
    // Vehicles drive over the bridge, and a hull would fill the space between its splayed legs.
    // The podium is round and nearly convex, so a hull is close enough.
    models::RegisterSolid(kPlankBridge, PlankBridge, models::Solid::Exact);
    models::RegisterSolid(kPodium, Podium, models::Solid::Hull);
}

}  // namespace props
