// The crates of the stash hunt, and the old car under its tarpaulin.
#include <array>

#include "content/activities/activities.h"
#include "content/activities/signs.h"
#include "content/equipment/looks.h"
#include "content/screens/kit/hooks.h"
#include "content/world/models/models.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/scene/template.h"

namespace {

using namespace shapes;
using namespace signs;

// In the order of `CrateSize`, whose value is the index here and in `kSides`. The vehicle has a
// name but no side, so `SideOf` throws for it.
constexpr std::array kSizeNames{"Small", "Medium", "Large", "Vehicle"};
constexpr std::array kSides{0.9f, 1.25f, 1.7f};  // m
constexpr float kBeaconHeight = 36;

float SideOf(CrateSize size) {
    return kSides.at(static_cast<size_t>(size));
}

/// The meshes of a crate have a side of 1. Its skids reach into the ground, for a slope.
Mesh Timbers() {
    constexpr int kBoards = 5;
    Builder wall;
    for (int board = 0; board < kBoards; ++board) {
        // Steps of 0.618, wrapped at 1, keep neighbouring boards apart in shade: 0.82, 0.94, 0.87,
        // 0.99 and 0.91.
        const Look wood{.color = Color::Hex(0xc79a5e).Shade(0.82f + 0.2f * Repeat(0.618f * float(board), 1))};
        wall.Add(Box({0.94f, 0.185f, 0.03f}), wood, {0, 0.1f + 0.2f * float(board), -0.47f});
    }
    // One post for each wall is enough, as the four turns of the wall put one at every corner.
    wall.Add(Box({0.1f, 1, 0.1f}, 0.01f), models::kTimber, {0.46f, 0.5f, -0.46f});
    for (const float y : {0.05f, 0.96f}) {
        wall.Add(Box({0.9f, 0.1f, 0.09f}), models::kTimber, {0, y, -0.46f});
        wall.Add(Box(Vec3(0.15f), 0.02f), gear::kFrame, {0.45f, y, -0.45f});
    }
    Builder crate;
    // A dark core from 0.24 below the ground to 0.96 above it. Its sides lie right behind the
    // boards, so the gaps of 0.015 between them look dark and not open.
    crate.Add(Box({0.92f, 1.2f, 0.92f}), models::Untinted(0x4a3623), kUp * 0.36f);
    for (int board = 0; board < kBoards; ++board)
        crate.Add(Box({0.17f, 0.03f, 0.9f}), models::kPlank, {0.18f * float(board - 2), 0.98f, 0});
    for (int side = 0; side < 4; ++side) crate.Add(wall.Build(), Compose({}, Euler(0, 90.0f * float(side), 0)));
    return crate.Build();
}

// Slightly larger than the crate, so the straps lie outside its posts: they reach 0.515 from the
// middle, the posts 0.51. They are white because the colour comes from the override in
// `AddMarkings`.
Mesh Straps() {
    return Builder()
        .AddPair(Box({0.07f, 1.03f, 1.03f}), {.color = kWhite, .gloss = 0.4f, .glow = 0.2f}, {0.33f, 0.505f, 0})
        .Build();
}

Mesh Stickers() {
    Mesh stickers;
    // One face for each side, 0.01 in front of the boards so that the two do not flicker through
    // each other.
    for (int side = 0; side < 4; ++side)
        AddFace(stickers, Pose{{}, Euler(0, 90.0f * float(side), 0)} * Pose{{0, 0.5f, -0.495f}}, Vec2(0.54f));
    return stickers;
}

/// Shows from afar where a thing of that height stands.
void AddBeacon(Node& node, const std::string& icon, Color color, float height) {
    AddBeam(node, color, 1.8f, height, kBeaconHeight);
    // The ring and the badge grow with the thing: a small crate of 0.9 m gets a ring of 2.17 and a
    // badge at 2 m, a large one of 1.7 m a ring of 3.21 and a badge at 2.8 m.
    AddGroundMark(node, Ring(), color, 1 + 1.3f * height);
    AddFloatingBadge(node, icon, color, height + 1.1f, 1.1f);
}

/// A finger need not be exact: the thing and its badge lie in a wider trigger.
void MakeSolidAndTappable(Node& root, Vec3 size) {
    // Raised by half its height, because the root's origin is on the ground.
    root.Add<BoxCollider>().Set(size, kUp * (size.y / 2));
    // Its top is 1.8 m above the thing, whatever the height, which takes in the badge that
    // `AddBeacon` hangs 1.1 m above. As a trigger it stops no vehicle.
    root.Add<SphereCollider>().Set(size.y / 2 + 1.2f, kUp * (size.y / 2 + 0.6f)).SetTrigger();
    root.Add<ui::Tappable>();
}

// The scale goes on a child and not on the root, so that colliders, beacons and blasts beside it
// keep their sizes in metres.
Node& AddScaled(Node& parent, std::string name, float scale) {
    Node& child = parent.AddChild(std::move(name));
    child.SetLocalScale(Vec3(scale));
    return child;
}

// Puts straps, stickers and beacon under one node, so that a crate can change its whole look by
// switching that node on or off.
Node& AddMarkings(Node& root, std::string name, float side, const std::string& icon, Color color) {
    Node& markings = root.AddChild(std::move(name));
    Node& paint = AddScaled(markings, "Paint", side);
    // The mesh is built once and shared under its name by crates of all sizes and colours. The
    // colour is therefore an override on this one drawable, and the size comes from the "Paint"
    // node.
    AddMesh(paint, Assets::Cached<Mesh>("Crates/Straps", Straps)).overrides.Set("_Color", color);
    AddMesh(paint, Assets::Cached<Mesh>("Crates/Stickers", Stickers), Material::Unlit(color.Shade(0.9f), Badge(icon)));
    AddBeacon(markings, icon, color, side);
    return markings;
}

ParticleSystem& AddExplosion(Node& root, float side) {
    auto& blast = root.AddChild("Explosion", kUp * (side / 2)).Add<ParticleSystem>();
    // Billows, as a barrel's blast has: many glowing sparks would add up to a white wall.
    blast.material = ParticleMaterial(ParticleLook::Puff);
    // Keeps the blast from going off as soon as the crate appears; it waits for whoever holds
    // `Explosion` to play it.
    blast.playOnEnable = blast.loop = false;
    blast.burst = 28;
    blast.spread = 180;
    blast.speed = {3, 9};
    blast.drag = 3;
    blast.lifetime = {0.35f, 0.6f};
    blast.size = {1, 1.8f};
    blast.growth = 2;
    blast.fadeIn = 0;
    blast.color = Color::Hex(0xffe070);
    blast.endColor = Color::Hex(0xf04818);

    // A short white-hot flash in their midst, set off with them. It outlasts their round, so it goes off once.
    auto& flash = blast.node.AddChild("Flash").Add<ParticleSystem>();
    flash.material = ParticleMaterial(ParticleLook::Spark);
    flash.playOnEnable = flash.loop = false;
    // Taken from the blast as it is at this point, so a different duration for the blast has to be
    // set above.
    flash.duration = 2 * blast.duration;
    flash.burst = 6;
    flash.spread = 180;
    flash.speed = {0.5f, 2};
    flash.lifetime = {0.15f, 0.3f};
    flash.size = {1.2f, 2};
    flash.growth = 1.6f;
    flash.color = Color::Hex(0xfff2c0, 0.8f);
    flash.endColor = Color::Hex(0xffa030);
    // Plays the flash again in every frame of the blast, which is why the flash must not finish
    // its round sooner. The hook belongs to the flash's node, a child of the blast's, and refers
    // to both systems.
    kit::EachFrame(flash.node, [&flash, &blast] { blast.Playing() ? flash.Play() : flash.Stop(); });
    return blast;
}

// Builds all three sets of markings at once and shows only the regular one; the `StashCrate` is
// given each of them to switch between. Not for the vehicle size, which has no side.
void BuildCrate(Node& root, CrateSize size) {
    auto& crate = root.Add<StashCrate>();
    crate.Size = size;
    crate.RegularLabels = AddCrateModel(root, size);
    crate.LockboxLabels = AddMarkings(root, "Explosive", SideOf(size), "lock", Color::Hex(0xff4a38));
    crate.MissingPartsLabels = AddMarkings(root, "MissingParts", SideOf(size), "wrench", Color::Hex(0x58c4ff));
    crate.LockboxLabels->SetActive(false);
    crate.MissingPartsLabels->SetActive(false);
    crate.Explosion = AddExplosion(root, SideOf(size));
}

Mesh CoveredCar() {
    // Each cross-section from tail to nose: its place, its height and the half width of its top.
    constexpr std::array<Vec3, 8> kSections{{{-2.3f, 0.8f, 0.6f},
                                             {-2.1f, 1, 0.75f},
                                             {-1.4f, 1.05f, 0.75f},
                                             {-0.7f, 1.45f, 0.55f},
                                             {0.3f, 1.47f, 0.55f},
                                             {0.9f, 1.05f, 0.75f},
                                             {2.1f, 0.92f, 0.75f},
                                             {2.3f, 0.7f, 0.6f}}};
    const auto section = [](Vec3 s, float hem) {
        // Six points from hem to hem over the top, the same number for every section so that
        // neighbouring rings match. The shoulder is 0.12 below the top but never above 0.88: the
        // roof at 1.45 slopes in from 0.88, the bonnet at 0.92 from 0.8.
        return Path{{-0.98f, hem, s.x}, {-0.92f, std::min(s.y, 1.0f) - 0.12f, s.x}, {-s.z, s.y, s.x},
                    {s.z, s.y, s.x},    {0.92f, std::min(s.y, 1.0f) - 0.12f, s.x},  {0.98f, hem, s.x}};
    };
    std::vector<Path> rings;
    // The count of rings so far is this one's index, so the hem goes up and down from ring to
    // ring, like cloth hanging in folds.
    for (const Vec3& s : kSections) rings.push_back(section(s, rings.size() % 2 == 0 ? 0.36f : 0.48f));

    Builder car;
    car.Add(Loft(rings), {Color::Hex(0x3f7f86), 0.25f})
        .Add(Box({1.75f, 0.4f, 4.5f}, 0.06f), {Color::Hex(0x8a4526)}, kUp * 0.42f);
    // The ropes follow the cloth at three of its own sections. Their hem of 0.3 is lower than the
    // cloth's, so the ends show beneath it.
    for (const int tied : {2, 4, 5})
        car.Add(Tube(section(kSections.at(tied), 0.3f), 0.025f, 4), {Color::Hex(0xe0cfa0)});
    // The tail is at -1 and the nose at 1. The sign also tilts the two bumpers 3 degrees in
    // opposite directions.
    for (const float end : {-1.0f, 1.0f}) {
        car.AddPair(Cylinder(0.38f, 0.26f, 12), gear::kRubber, {0.84f, 0.26f, 1.45f * end}, Euler(0, 0, 90))
            .AddPair(Cylinder(0.2f, 0.28f, 8), gear::kSteel, {0.84f, 0.26f, 1.45f * end}, Euler(0, 0, 90))
            .Add(Box({1.85f, 0.12f, 0.14f}, 0.03f), gear::kSteel, {0, 0.34f, 2.34f * end}, Euler(0, 0, 3 * end));
    }
    return car.Build();
}

void BuildFieldFind(Node& root) {
    // Set by hand to fit the mesh of `CoveredCar`, so a change to the sections there needs one
    // here.
    constexpr Vec3 kSize{1.9f, 1.45f, 4.6f};
    root.Add<StashCrate>().Size = CrateSize::Vehicle;
    AddMesh(root, Assets::Cached<Mesh>("Crates/CoveredCar", CoveredCar));
    AddBeacon(root, "car", Color::Hex(0x7be08e), kSize.y + 0.4f);
    MakeSolidAndTappable(root, kSize);
}

}  // namespace

// Adds no `StashCrate`, so the model can stand on other nodes too. The timbers are scaled from a
// side of 1, whereas the colliders on the root take the side in metres.
Node& AddCrateModel(Node& root, CrateSize size) {
    const float side = SideOf(size);
    AddMesh(AddScaled(root, "Timbers", side), Assets::Cached<Mesh>("Crates/Timbers", Timbers));
    MakeSolidAndTappable(root, Vec3(side));
    return AddMarkings(root, "Regular", side, "currency-usd", Color::Hex(0xffd23c));
}

void RegisterCrates() {
    for (const CrateSize size : {CrateSize::Small, CrateSize::Medium, CrateSize::Large, CrateSize::Vehicle}) {
        // The builder runs later, when the template is used, so it holds its own copy of `size`.
        RegisterTemplate(std::string("Crates/") + kSizeNames.at(static_cast<size_t>(size)), [size](Node& root) {
            size == CrateSize::Vehicle ? BuildFieldFind(root) : BuildCrate(root, size);
        });
    }
}
