/*
 * Fills an open map with its activities from a YAML file. Each route plan becomes a `Route` laid
 * along a trail of the landscape: waypoints first, then the number of gates and the fenced legs
 * worked out from them, and at last the route's own update. The map, races, flags, stash hunt and
 * crates follow, in an order that matters, since some look for what was added before.
 */
#include "content/activities/activities.h"

#include "content/activities/contests.h"
#include "content/world/landscape.h"
#include "engine/math/geometry.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite.h"
#include "engine/storage/yaml.h"
#include "game/activities/racing_manager.h"
#include "game/activities/route.h"

void Read(const Yaml& yaml, RoutePlan& plan) {
    // The entry's key in the file is the route's name; the trail's name goes to the route's node.
    plan.name = yaml.Key();
    yaml.Required("trail", plan.trail);
    yaml.Required("from", plan.from);
    yaml.Optional("shortBy", plan.shortBy);
    yaml.Optional("laps", plan.laps);
    yaml.Required("color", plan.color);
}

namespace {

constexpr float kLegLength = 10;    // m: short enough for the gates, which stand on the legs, to keep to the trail.
constexpr float kGateSpacing = 42;  // m, at most.
constexpr float kGateStray = 6;     // m: how far the trail may wander from the straight way between two gates.
constexpr int kFencedLegs = 2;      // At each end.

// Divides the course into equal legs of about 10 m. An open trail of 500 m, from 30 and short by
// 50, leaves 420 m: 42 legs with 43 waypoints. A closed one has as many waypoints as legs, because
// one more would fall on the first.
void AddWaypoints(Route& route, const RoutePlan& plan, const Trail& trail) {
    const float length = trail.Length() - (trail.closed ? 0 : plan.from + plan.shortBy);
    const int legs = std::max(RoundToInt(length / kLegLength), 1);
    for (int i = 0; i < legs + (trail.closed ? 0 : 1); ++i) {
        Node& waypoint = route.node.AddChild("Waypoint");
        waypoint.SetPosition(trail.PointAt(plan.from + length * float(i) / float(legs)));
        route.Waypoints.emplace_back(waypoint);
    }
}

void FenceEnds(Route& route, float halfWidth) {
    const TemplatePtr post = Assets::Require<Template>("Routes/Post");
    for (int leg = 0; leg < route.LegCount(); ++leg) {
        // One test for both ends, so a leg of a very short route is not fenced twice. With 42 legs
        // these are 0, 1, 40 and 41.
        if (leg < kFencedLegs || leg >= route.LegCount() - kFencedLegs)
            route.RopeFencedSegments.push_back({halfWidth, post, leg});
    }
}

/// How far the trail strays from the straight way between each gate and the next, at its widest, with that many gates.
float Stray(const Route& route, int gates) {
    // The gates stand between the start and the finish, so they part the route into one more
    // stretch than there are gates.
    const float spacing = route.Length() / float(gates + 1);
    float widest = 0;
    for (int i = 0; i <= gates; ++i) {
        const Vec3 from = Flat(route.PointAt(spacing * float(i)));
        const Vec3 to = Flat(route.PointAt(spacing * float(i + 1)));
        for (float along = spacing * float(i); along < spacing * float(i + 1); along += 2) {
            const Vec3 point = Flat(route.PointAt(along));
            // Measured on the flattened points, so a climb does not count as straying, and sampled
            // every 2 m.
            widest = std::max(widest, Distance(point, ClosestPointOnSegment(point, from, to)));
        }
    }
    return widest;
}

/// Enough gates that the arrow to the next one leads along the trail, not up the slope inside a hairpin.
int GatesFor(const Route& route) {
    // Rounding down still keeps to the spacing, thanks to the extra stretch: 430 m gives 10 gates
    // and 11 stretches of 39 m.
    const int fewest = std::max(FloorToInt(route.Length() / kGateSpacing), 1);
    // Stops the search about two legs apart, 21 gates on those 430 m, even if the trail still
    // strays too far. On a short route it is no less than `fewest`.
    const int most = std::max(FloorToInt(route.Length() / (2 * kLegLength)), fewest);
    int gates = fewest;
    while (gates < most && Stray(route, gates) > kGateStray) ++gates;
    return gates;
}

/// To match the route's line on the map.
void TintEventMark(Node& mark, Color color) {
    mark.Require<LineRenderer>().color = color;
    mark.Require<Projector>().material->Set("_Color", color);
    mark.GetInChildren<Sprite>()->color = color;
    // Tints only the first drawable found, so the order of the parts in the mark's template
    // matters.
    mark.GetAll<Drawable>().front()->overrides.Set("_Color", color);
}

void AddCrates(const Yaml& places, const Landscape& landscape) {
    Node& parent = Node::Create("Crates");
    for (const char* size : {"Small", "Medium", "Large", "Vehicle"}) {
        // Starts again for each size, so a crate is known by its size and number together. A place
        // put in the middle of the file's list renumbers those after it.
        int count = 0;
        for (const Vec2& place : places[size].As<std::vector<Vec2>>()) {
            const Pose pose{landscape.OnGround(place), Euler(0, 37 * place.x, 0)};  // Each turned its own way.
            Instantiate(std::string("Crates/") + size, pose, &parent).Require<StashCrate>().FieldFindID = ++count;
        }
    }
}

}  // namespace

Route& AddRoute(RouteManager& manager, const RoutePlan& plan, const Trail& trail) {
    Node& node = manager.node.AddChild(plan.trail, trail.PointAt(plan.from) + kUp);
    auto& route = node.Add<Route>();
    route.RouteName = plan.name;
    route.RouteColor = plan.color;
    route.Circuit = trail.closed;
    route.LapsNumber = plan.laps;
    route.StartTemplate = Assets::Require<Template>("Routes/StartAhead");
    route.FinishTemplate = Assets::Require<Template>("Routes/FinishEarly");
    route.EventMarkTemplate = Assets::Require<Template>("Routes/EventMark");
    route.CheckpointsTemplates = {Assets::Require<Template>("Routes/Gate")};
    AddWaypoints(route, plan, trail);
    // Needs the waypoints, since the gates are counted from the route's length and shape.
    route.CheckpointsNumber = GatesFor(route);
    // The ropes stand 0.6 m outside the trail's edges.
    FenceEnds(route, trail.width / 2 + 0.6f);
    // Everything the route is built from has to be set by now. The event mark tinted next is there
    // only after this.
    route.UpdateRoute();
    TintEventMark(*route.SpawnedEventMark, plan.color);
    return route;
}

void AddActivities(const std::string& mapName, const Landscape& landscape, const HudLayout& screen) {
    const Yaml file = Yaml::Load("activities/" + mapName + ".yaml");
    Node::Create("RacingManager").Add<RacingManager>();
    auto& routes = Node::Create("RouteManager").Add<RouteManager>();
    routes.mapName = mapName;
    for (const RoutePlan& plan : file["routes"].As<std::vector<RoutePlan>>())
        AddRoute(routes, plan, landscape.TrailNamed(plan.trail));
    // After the routes, which it shows, and before the flags, which need the map.
    AddNavigationMap(screen);
    AddTrailRaces(routes, file["races"].As<std::vector<RoutePlan>>(), landscape);
    AddCaptureTheFlag(file["flags"].As<std::vector<Vec2>>(), landscape, screen);
    AddStashHunt(screen);
    AddCrates(file["crates"], landscape);
}
