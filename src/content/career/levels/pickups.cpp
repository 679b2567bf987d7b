// What is picked up by driving through it.
#include "game/career/level/pickups.h"

#include "content/career/levels/props.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/career/level/car_triggers.h"

namespace props {
namespace {

using namespace shapes;

constexpr Look kGold{.color = Color::Hex(0xffb818), .gloss = 0.7f, .glow = 0.35f};
// Glows more than `kGold`, so that the V stands out from the coin's face.
constexpr Look kPaleGold{.color = Color::Hex(0xffe478), .gloss = 0.7f, .glow = 0.5f};
constexpr Look kGreen = Bright(0x38c860, 0.35f);
constexpr Look kBlue = Bright(0x2c90f8, 0.35f);
// Both the model and its trigger are centred at this height.
constexpr float kHover = 1.35f;  // Metres.

/// Stamped with a V.
Mesh Coin() {
    // The faces lie 0.04 from the middle and the rim 0.08, which leaves a raised edge around the
    // coin.
    const Mesh blank =
        Lathe({{0, -0.04f}, {0.38f, -0.04f}, {0.46f, -0.08f}, {0.46f, 0.08f}, {0.38f, 0.04f}, {0, 0.04f}}, 12);
    // At 0.14 thick against 0.08 between the faces, the V stands 0.03 proud on each side and stays
    // below the rim. The turn lays it flat on the face.
    const Mesh mark =
        Extrude({{-0.25f, 0.2f}, {0, -0.27f}, {0.25f, 0.2f}, {0.1f, 0.2f}, {0, -0.02f}, {-0.1f, 0.2f}}, 0.14f);
    return Builder().Add(blank, kGold).Add(mark, kPaleGold, {}, Euler(90, 0, 0)).Build();
}

Mesh Stopwatch() {
    // Turns the discs to face along z, the way they are met. Each layer is a little thicker than
    // the one beneath, 0.22, 0.25 and then 0.28 for the hands, so it shows on both sides.
    const Quat onEdge = Euler(90, 0, 0);
    return Builder()
        .Add(Cylinder(0.58f, 0.22f), kGreen, {}, onEdge)
        .Add(Cylinder(0.45f, 0.25f), kChalk, {}, onEdge)
        .Add(Box({0.06f, 0.38f, 0.28f}), kSoot, kUp * 0.17f)
        .Add(Box({0.28f, 0.06f, 0.28f}), kSoot, {0.11f, -0.05f, 0}, Euler(0, 0, -25))
        .Add(Cylinder(0.07f, 0.2f, 8), kChalk, kUp * 0.65f)
        .Add(Cylinder(0.16f, 0.1f, 8), kGreen, kUp * 0.78f)
        .Build();
}

Mesh FuelCan() {
    return Builder()
        .Add(Extrude({{-0.45f, -0.6f}, {0.45f, -0.6f}, {0.45f, 0.3f}, {0.2f, 0.5f}, {-0.45f, 0.5f}}, 0.38f, 0.06f),
             kRed)
        .AddPair(Box({0.08f, 0.85f, 0.41f}), kChalk, kDown * 0.08f, Euler(0, 0, 38))
        .Add(Tube({{-0.38f, 0.45f, 0}, {-0.32f, 0.7f, 0}, {0.05f, 0.7f, 0}, {0.12f, 0.45f, 0}}, 0.05f, 6), kRed)
        .Add(Rod({0.28f, 0.35f, 0}, {0.48f, 0.6f, 0}, 0.1f), kAmber)
        .Build();
}

Mesh Bottle() {
    // Extruded to 0.63, just over the bottle's width of 0.6, so that the bolt shows front and
    // back.
    const Outline bolt{{0.1f, 0.3f},    {-0.17f, -0.05f}, {-0.02f, -0.05f},
                       {-0.1f, -0.35f}, {0.17f, 0.04f},   {0.02f, 0.04f}};
    return Builder()
        .Add(Lathe({{0, -0.6f}, {0.3f, -0.6f}, {0.3f, 0.3f}, {0.22f, 0.48f}, {0.08f, 0.58f}, {0, 0.58f}}, 12), kBlue)
        .Add(Cylinder(0.12f, 0.2f, 8), kChalk, kUp * 0.66f)
        .Add(Extrude(bolt, 0.63f), kPaleGold, kDown * 0.1f)
        .Build();
}

Mesh Magnet() {
    // The legs end at -0.25, where the chalk tips begin; these are slightly wider than the tube,
    // 0.175 to 0.17, and so cover it.
    const Path horseshoe =
        Rounded({{-0.4f, -0.25f, 0}, {-0.4f, 0.55f, 0}, {0.4f, 0.55f, 0}, {0.4f, -0.25f, 0}}, 0.38f, 4);
    return Builder()
        .Add(Tube(horseshoe, 0.17f), kRed)
        .AddPair(Cylinder(0.175f, 0.3f, 8), kChalk, {0.4f, -0.4f, 0})
        .Build();
}

/// It turns and bobs over a ring of its own colour.
void Hover(Node& root, Mesh (*model)(), const Look& color, float reach) {
    constexpr float kPeriod = 2.6f;
    // Sits on the root, not on the moving model, so the reach stays still while the model bobs.
    root.Add<SphereCollider>().Set(reach, kUp * kHover).SetTrigger();
    const auto ring = [&] {
        const Look lit{.color = color.color, .glow = 1};
        return Builder()
            .Add(Lathe({{0.8f, 0}, {0.95f, 0}, {0.95f, 0.06f}, {0.8f, 0.06f}, {0.8f, 0}}), lit, kUp * 0.3f)
            .Build();
    };
    // The root's name is part of both mesh keys, so two templates of one name would share a model
    // and a ring.
    AddMesh(root, Assets::Cached<Mesh>("Level/Ring/" + root.name, ring)).castShadows = false;
    Node& shown = root.AddChild("Model", kUp * kHover);
    AddMesh(shown, Assets::Cached<Mesh>("Level/" + root.name, model));
    root.Add<Animator>().Add("Hover", kPeriod, true).tracks.emplace_back([&shown](float seconds) {
        // One full turn and one full bob fit in a period, so the loop joins without a jump. At
        // 0.65 s the model is a quarter round and at its highest, 1.47 m.
        const float turn = seconds / kPeriod;
        shown.SetLocalPosition(kUp * (kHover + 0.12f * std::sin(2 * kPi * turn)));
        shown.SetLocalEuler({0, 360 * turn, 0});
    });
}

template <class Pickup>
void Sparkling(Node& root, const char* tag = "") {
    // `BoostPickup` serves both the bottle and the magnet, so the tag is what tells them apart.
    // The fuel can has its own component and leaves the tag empty.
    root.tag = tag;
    root.Add<Pickup>().Effect = Assets::Require<Template>(kSparkle);
}

}  // namespace

void RegisterPickups() {
    // The coin has no ring, bob or child node: its mesh and trigger are centred on the root, so
    // whoever places it must set its height and stand it on edge.
    RegisterTemplate(kCoin, [](Node& root) {
        AddMesh(root, Assets::Cached<Mesh>(kCoin, Coin));
        root.Add<SphereCollider>().Set(0.9f).SetTrigger();
        Sparkling<CustomVP::CoinsPickup>(root, LevelTag::kCoin);
    });
    RegisterTemplate(kStopwatch, [](Node& root) {
        Hover(root, Stopwatch, kGreen, 1.1f);
        Sparkling<VehicleTrigger>(root, LevelTag::kTime);
    });
    RegisterTemplate(kFuelCan, [](Node& root) {
        Hover(root, FuelCan, kRed, 1.8f);
        Sparkling<FuelPickup>(root);
    });
    // These two stop the game with an offer, so they take some aiming at.
    RegisterTemplate(kBoost, [](Node& root) {
        Hover(root, Bottle, kBlue, 0.7f);
        Sparkling<BoostPickup>(root, LevelTag::kBoost);
    });
    RegisterTemplate(kMagnet, [](Node& root) {
        Hover(root, Magnet, kAmber, 0.7f);
        Sparkling<BoostPickup>(root, LevelTag::kMagnet);
    });
}

}  // namespace props
