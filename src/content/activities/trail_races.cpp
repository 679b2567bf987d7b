// The courses of trail races, and the tree of lights at their start.
#include "content/activities/contests.h"
#include "content/activities/signs.h"
#include "content/equipment/looks.h"
#include "content/world/landscape.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "game/activities/route.h"
#include "game/activities/trail_race/light_tree.h"
#include "game/activities/trail_race/trail_race_manager.h"

namespace {

using namespace shapes;

// In metres, from the middle of the start line.
constexpr float kGridBehind = 12;  // Far enough back that the start banner stands below the clock.
// Used with either sign, so the two drivers start 3.8 m apart.
constexpr float kLaneAside = 1.9f;
constexpr float kTreeAhead = 1.5f;
// Negative is to the left of the trail.
constexpr float kTreeAside = -7.4f;

struct Lamp {
    Vec2 place;  ///< In the right-hand lane.
    float radius;
    Color color;
};
constexpr Color kStaging = Color::Hex(0x8c8468);  // Dim, since their four flares overlap.
constexpr Color kCounting = Color::Hex(0xff9a10);
// The order matters, as `AddLane` picks lamps by index: 0 and 1 are pre-stage, 2 and 3 stage, 4 to
// 6 the countdown from 3 to 1, and 7 the start.
constexpr std::array<Lamp, 8> kLamps{{
    {{0.27f, 5.4f}, 0.13f, kStaging},
    {{0.63f, 5.4f}, 0.13f, kStaging},
    {{0.27f, 5.0f}, 0.13f, kStaging},
    {{0.63f, 5.0f}, 0.13f, kStaging},
    {{0.45f, 4.35f}, 0.28f, kCounting},
    {{0.45f, 3.65f}, 0.28f, kCounting},
    {{0.45f, 2.95f}, 0.28f, kCounting},
    {{0.45f, 2.25f}, 0.28f, Color::Hex(0x20ff50)},
}};
// The dark panel's front lies at z = -0.04 - 0.1 = -0.14, so the lenses stand 6 cm proud of it.
constexpr float kFace = -0.2f;  // The z of the lenses, which look back at the drivers.

Mesh TreeModel() {
    Builder tree;
    tree.Add(Box({1.1f, 1.0f, 1.1f}, 0.08f), gear::kFrame)
        .Add(Rod({}, kUp * 2.0f, 0.09f), gear::kSteel)
        .Add(Box({1.9f, 4.1f, 0.16f}, 0.06f), gear::kAmber, {0, 3.75f, 0.06f})
        .Add(Box({1.74f, 3.94f, 0.2f}, 0.04f), {signs::kInk, 0.2f}, {0, 3.75f, -0.04f});
    // The table holds one lane only, and `AddPair` supplies the mirrored lamp of the other. The
    // lens is a darkened shade of the lamp's colour, so that it looks unlit until its flare burns.
    for (const Lamp& lamp : kLamps) {
        const Vec3 center(lamp.place, kFace);
        tree.AddPair(Rod(kForward * 0.1f, {}, lamp.radius + 0.035f, 12), gear::kSteel, center)
            .AddPair(Sphere(lamp.radius, 10), {lamp.color.Shade(0.3f), 0.8f}, center, {}, {1, 1, 0.3f});
    }
    return tree.Build();
}

// `side` is -1 or 1 and flips x alone: lamp 0 lands at x = -0.27 in the left lane and at 0.27 in
// the right. The flares therefore sit on the lenses of `TreeModel`, as both read the same table.
LightSet AddLane(Node& tree, float side) {
    const auto flare = [&](size_t index) -> Ref<Glow> {
        const Lamp& lamp = kLamps.at(index);
        auto& glow = tree.AddChild("Lamp", {side * lamp.place.x, lamp.place.y, kFace}).Add<Glow>();
        glow.color = lamp.color;
        return glow;
    };
    return {.PreStageLights = {flare(0), flare(1)},
            .StageLights = {flare(2), flare(3)},
            .Countdown3Light = flare(4),
            .Countdown2Light = flare(5),
            .Countdown1Light = flare(6),
            .StartLight = flare(7)};
}

// The model is cached by name, so several trails share one mesh, while each tree gets flares of
// its own.
LightTree& AddLightTree(Node& node) {
    AddMesh(node, Assets::Cached<Mesh>("Routes/LightTree", TreeModel));
    return node.Add<LightTree>([&node](LightTree& tree) {
        tree.Brightness = 7;
        tree.Player1Lights = AddLane(node, -1);
        tree.Player2Lights = AddLane(node, 1);
    });
}

void AddTrail(RouteManager& routes, const RoutePlan& plan, const Landscape& landscape) {
    const Trail& trail = landscape.TrailNamed(plan.trail);
    Route& route = AddRoute(routes, plan, trail);
    route.MultiplayerTrail = true;
    route.MultiplayerName = plan.trail;
    // The drivers stand behind the marker, so the line can be on it, where a circuit also ends.
    route.StartTemplate = Assets::Require<Template>("Routes/Start");
    // This has to follow the choice of `StartTemplate`, which says what stands at the start.
    route.PlaceStartMarker();

    // The offset is taken in the trail's own axes at `plan.from`. Of the result only x and z are
    // kept, and the height comes from the ground, so a place on a slope neither floats nor sinks.
    // The rotation stays that of the trail.
    const auto mark = [&](const char* name, float ahead, float aside) -> Node& {
        const Pose pose = trail.PoseAt(plan.from) * Pose{{aside, 0, ahead}};
        Node& place = route.node.AddChild(name);
        place.SetWorldPose({landscape.OnGround(XZ(pose.position)), pose.rotation});
        return place;
    };
    route.Player1StartPos = mark("Start 1", -kGridBehind, -kLaneAside);
    route.Player2StartPos = mark("Start 2", -kGridBehind, kLaneAside);
    route.lightTree = AddLightTree(mark("Light tree", kTreeAhead, kTreeAside));
}

}  // namespace

// A single manager serves all the trails, and it is made even when there are no plans.
void AddTrailRaces(RouteManager& routes, const std::vector<RoutePlan>& plans, const Landscape& landscape) {
    Node::Create("TrailRaceManager").Add<TrailRaceManager>();
    for (const RoutePlan& plan : plans) AddTrail(routes, plan, landscape);
}
