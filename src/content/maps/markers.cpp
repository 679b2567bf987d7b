// Spawn points, the gates of routes, and the marker of a mud patch.
#include "content/activities/signs.h"
#include "content/maps/props.h"
#include "content/world/models/models.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "game/editor/player_route.h"
#include "game/editor/player_route_racing_manager.h"

namespace map_props {
namespace {

using namespace shapes;

// The shared recipe for marker colours: the plain colour with a quarter of glow and no tint.
constexpr Look Bright(uint32_t rgb) {
    return {.color = Color::Hex(rgb), .glow = 0.25f, .tint = 0};
}

constexpr Look kAmber = Bright(0xffb020);
constexpr Look kGreen = Bright(0x3fb860);
constexpr Look kCharcoal = models::Untinted(0x25272c);
// Half the way between the two poles, so a gate is 11 m wide. The start sign is built from the
// same number and spans the same gap.
constexpr float kGateHalfWidth = 5.5f;

/// Points up, in x and y.
Mesh Arrow(float thickness) {
    // The outline runs counter-clockwise from the foot at y = -1 to the tip at y = 1 and back. The
    // shaft is 0.7 wide, the head 1.7.
    return Extrude({{-0.35f, -1}, {0.35f, -1}, {0.35f, 0}, {0.85f, 0}, {0, 1}, {-0.85f, 0}, {-0.35f, 0}}, thickness);
}

/// A tall flag in two colours, which flies towards +x from a pole in a tyre.
Mesh Banner(const Look& first, const Look& second, int columns) {
    constexpr int kRows = 7;
    constexpr Vec2 kCloth{1.3f, 3.2f};
    // One column gives a single strip 1.3 m wide and seven rows high. Three columns give cells of
    // about 0.43 by 0.46 m, close enough to square for a chequered flag.
    const Vec2 cell = kCloth / Vec2(columns, kRows);
    Builder banner;
    // The pole begins half a metre below the ground, so that no gap shows under it on a slope.
    banner.Add(Rod(kDown * 0.5f, kUp * 5.2f, 0.07f, 6), models::kWhitewash)
        .Add(Cylinder(0.5f, 0.5f, 10), models::kOldRubber, kUp * 0.1f);
    ForEachCell({{0, 0}, {columns, kRows}}, [&](int x, int y) {
        // A single column gets one stripe in the second colour, the second row from the bottom.
        // With more columns the colours alternate like a chessboard.
        const bool odd = columns == 1 ? y == 1 : (x + y) % 2;
        // Half a cell is added because a box is placed by its centre. The cloth starts at the
        // pole's surface, 0.07 from its axis, and hangs between heights of 1.9 and 5.1 m, just
        // under the top of the pole.
        banner.Add(Box(Vec3(cell, 0.04f)), odd ? second : first,
                   Vec3((Vec2(x, y) + 0.5f) * cell + Vec2(0.07f, 1.9f), 0));
    });
    return banner.Build();
}

TemplatePtr Gate(const std::string& name, const Look& first, const Look& second, int columns) {
    // Captures by value, because the template keeps this function after the arguments of Gate are
    // gone.
    return MakeTemplate(name, [=](Node& root) {
        // The mesh is cached by name alone. Two gates with the same name would share the first
        // one's colours, so each needs a name of its own.
        const auto banner = Assets::Cached<Mesh>("Maps/" + name, [&] { return Banner(first, second, columns); });
        AddMesh(root.AddChild("Right", kRight * kGateHalfWidth), banner);
        // The cloth is modelled towards +x. Half a turn makes the left flag fly towards -x, so
        // both point outwards and the way between the poles stays open.
        AddMesh(root.AddChild("Left", kLeft * kGateHalfWidth, Euler(0, 180, 0)), banner);
        Node& target = root.AddChild("TapTarget");
        const auto ball =
            Assets::Cached<Mesh>("Maps/TapTarget", [] { return Builder().Add(Sphere(1.6f), {}, kUp).Build(); });
        // The colour sits in the material and not in the mesh, which lets gates of different
        // colours share one cached ball.
        AddMesh(target, ball, Material::Unlit(first.color.WithAlpha(0.55f)));
        // Centred on the ball but almost twice its radius, 3 against 1.6, so that a tap close by
        // still counts.
        target.Add<SphereCollider>().Set(3, kUp);
        root.Add<PlayerRouteCheckpoint>().checkpointTapTarget = target;
    });
}

/// Seen from afar, as a route's start has to be found before it can be driven.
void RouteSign(Node& root) {
    signs::AddBeam(root, kGreen.color, 4, 3, 80);
    signs::AddFloatingBadge(root, "flag-checkered", kGreen.color, 9, 2.2f);
    // The ring takes its size from the race manager's reach, so the mark on the ground follows if
    // that distance changes.
    signs::AddGroundMark(root, signs::Ring(), kGreen.color, PlayerRouteRacingManager::kLobbyReach);
    AddMesh(root, Assets::Cached<Mesh>("Maps/RouteSign", [] {
                constexpr float kTop = 6;
                constexpr int kSquares = 22;
                // 11 m over 22 squares makes them 0.5 m each, so the two rows form a band 1 m
                // high.
                constexpr float kSquare = 2 * kGateHalfWidth / kSquares;
                Builder gantry;
                // The posts are 9 m long and centred at 2.5 m, so they run from 2 m below the
                // ground to 7 m above it, a little higher than the band, which ends at 6.75 m.
                gantry.AddPair(Box({0.4f, kTop + 3, 0.4f}, 0.05f), kAmber, {kGateHalfWidth + 0.2f, kTop / 2 - 0.5f, 0})
                    .AddPair(Box({1, 2, 1}, 0.1f), kCharcoal, {kGateHalfWidth + 0.2f, -0.3f, 0});
                ForEachCell({{0, 0}, {kSquares, 2}}, [&](int x, int y) {
                    gantry.Add(Box({kSquare, kSquare, 0.15f}), (x + y) % 2 ? kCharcoal : Bright(0xf2efe6),
                               {(float(x) + 0.5f) * kSquare - kGateHalfWidth, kTop + float(y) * kSquare, 0});
                });
                return gantry.Build();
            }));
}

void MudIndicator(Node& root) {
    root.Add<Projector>().material->Set("_Color", Color::Hex(0x6b4a2a, 0.85f));
    root.Add<BoxCollider>().Set({7, 0.3f, 7});
}

}  // namespace

void SpawnPoint(SystemProp& prop) {
    // Stripes and arrow share the pad's centre but are slightly thicker, 0.54 and 0.56 against
    // 0.5. They stand out by 0.02 and 0.03 m on top, which keeps the surfaces from flickering into
    // each other.
    const auto pad = Assets::Cached<Mesh>("Maps/SpawnPad", [] {
        return Builder()
            .Add(Box({3.4f, 0.5f, 5.6f}, 0.1f), kCharcoal)
            .AddPair(Box({0.18f, 0.54f, 5.2f}), Bright(0xf2efe6), {1.4f, 0, 0})
            .Add(Arrow(0.56f), kGreen, {}, Euler(90, 0, 0), {1.2f, 1.9f, 1})
            .Build();
    });
    prop.visualElementsParent = AddMesh(prop.node.AddChild("Visuals"), pad).node;
    // The label hangs under the visuals and so moves with them. The pin's tip reaches down 1.7 m
    // from here, to 1.3 m above the pad's middle.
    prop.text = prop.visualElementsParent->AddChild("Label", kUp * 3.0f);
    AddMesh(*prop.text, Assets::Cached<Mesh>("Maps/SpawnPin", [] {
        return Builder()
            .Add(Extrude({{-0.62f, -0.5f}, {0, -1.7f}, {0.62f, -0.5f}}, 0.1f), kGreen)
            .Add(Cylinder(0.8f, 0.1f), kGreen, {}, Euler(90, 0, 0))
            .Add(Cylinder(0.36f, 0.14f), Bright(0xf2efe6), {}, Euler(90, 0, 0))
            .Build();
    }));
    // The same mesh once more in another material, so the highlight fits the pad exactly.
    prop.highlightedObject = AddMesh(prop.node.AddChild("Highlight"), pad, HighlightMaterial()).node;
    prop.placementCollider = prop.node.Add<BoxCollider>().Set({3.4f, 0.5f, 5.6f});
    prop.circleDrawerSizeMultiplier = 1.3f;
    prop.maxScale = 1;
    prop.maxLift = 25;
}

void AddMarkers(LevelEditorResources& resources) {
    const Look white = Bright(0xf2efe6);
    resources.routeStartTemplate = Gate("RouteStart", kGreen, white, 1);
    resources.routeCheckpointTemplate = Gate("RouteCheckpoint", kAmber, white, 1);
    // Three columns make this flag chequered, where start and checkpoint carry a plain stripe.
    resources.routeFinishTemplate = Gate("RouteFinish", white, kCharcoal, 3);
    resources.routeIndicatorTemplate = MakeTemplate("RouteIndicator", RouteSign);
    resources.mudIndicatorTemplate = MakeTemplate("MudIndicator", MudIndicator);
    resources.routeMaterial = Material::Unlit(kAmber.color.WithAlpha(0.8f));
    resources.routeMaterial->onTop = true;
}

}  // namespace map_props
