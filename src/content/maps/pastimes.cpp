/*
 * Adds what a player can do on a community map besides driving about: rate it or mark it as a
 * favourite, race its routes and look for crates. The menu and the race manager are created at
 * once, but their map-dependent part waits for the builder's built event, since names, routes and
 * ground are read from the finished map. Crates get random places, which are tested against the
 * map's routes and spawn points and then against the ground itself.
 */
#include "content/maps/pastimes.h"

#include "content/activities/activities.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/activities/stash/custom_map_stash.h"
#include "game/editor/level_builder.h"
#include "game/editor/player_route_racing_manager.h"
#include "game/maps/in_game_map_menu.h"

namespace {

/// A crate is solid, so it keeps clear of where vehicles appear and race.
bool InTheWay(Vec3 place, const LevelData& map) {
    constexpr float kBerth = 20;  // Metres.
    // Heights are left out, so a route far above or below the place keeps crates away just the
    // same.
    const auto near = [&](Vec3 other) { return Distance(Flat(place), Flat(other)) < kBerth; };
    for (const RouteRecord& route : map.routes) {
        // Starts at 1 to look at the stretch from the previous checkpoint to this one. A route
        // with fewer than two checkpoints has no stretch and blocks nothing.
        for (size_t i = 1; i < route.checkpoints.size(); ++i) {
            if (near(ClosestPointOnSegment(place, route.checkpoints[i - 1], route.checkpoints[i]))) return true;
        }
    }
    return std::ranges::any_of(map.props, [&](const PropRecord& prop) {
        // Other props are not looked at here; the cast in SuitsCrate finds those that stand in the
        // way.
        return prop.propID == LevelEditorResources::kSpawnPointPropID && near(prop.position);
    });
}

/// Dry and fairly level, with no tree, prop or mud in the way.
bool SuitsCrate(const MapGround& ground, Vec3 place) {
    constexpr float kSteepest = 15;  // Degrees.
    constexpr float kClearance = 2;  // Metres.
    constexpr float kLookFrom = 60;  // Metres above.
    // The cheap tests come first, so the physics query is spared for places under water or too
    // steep.
    if (ground.UnderWater(place) || Angle(ground.terrain->SampleNormal(place), kUp) > kSteepest) return false;
    // Drops a ball of 2 m radius from above. Whatever it meets first has to be the terrain, so a
    // treetop or a prop rules the place out, and so does no hit at all. Ground that rises 1 m or
    // more above the place within the ball's reach is refused as well.
    const auto hit = Physics::SphereCast({place + kUp * kLookFrom, kDown}, kClearance);
    return hit && &hit->collider->node == &ground.terrain->node && hit->point.y < place.y + kClearance / 2;
}

/// On a map without a good place, any place.
Vec3 PlaceForCrate(const MapGround& ground, const LevelData& map) {
    constexpr int kTries = 50;
    constexpr float kMargin = 0.12f;  // Of the map's side.
    Vec3 place;
    // When no try succeeds, the place from the last one is returned although it failed the tests.
    // This keeps the number of crates fixed on cramped maps.
    for (int i = 0; i < kTries; ++i) {
        const float x = Random::Shared().Float(kMargin, 1 - kMargin);
        const float z = Random::Shared().Float(kMargin, 1 - kMargin);
        // The terrain's position is its corner, so shares from 0.12 to 0.88 are measured from
        // there. On a map with a side of 500 m, crates land between 60 and 440 m.
        place = ground.terrain->OnGround(ground.terrain->node.Position() + Vec3(x, 0, z) * ground.settings.terrainSize);
        if (!InTheWay(place, map) && SuitsCrate(ground, place)) break;
    }
    return place;
}

void StrewCrates(const MapGround& ground, const LevelData& map) {
    constexpr int kCrates = 8;
    auto& stash = Node::Create("Crates").Add<CustomMapStashManager>();
    const TemplatePtr crate = MakeTemplate("Crate", [](Node& root) {
        AddCrateModel(root, CrateSize::Medium);
        root.Add<CustomMapCrate>();
    });
    for (int i = 0; i < kCrates; ++i) {
        const Quat turn = Euler(0, Random::Shared().Float(0, 90), 0);
        Instantiate(crate, {PlaceForCrate(ground, map), turn}, &stash.node);
    }
    // Comes last, when all the crates hang under the stash's node.
    stash.Initialize();
}

void AddMapMenu(const HudLayout& screen, LevelBuilder& builder) {
    auto& menu = builder.node.Add<InGameMapMenu>();
    const kit::Window window = kit::Window(screen.canvas, "This map", 560).Closable();
    menu.menu = window.Hidden();
    ToolButton(screen.toolbar, "thumbs-up-down", "Rate this map", KeyCode::M, [&menu] { menu.OpenMenu(); });

    const kit::Box about = window.Card();
    const Ref<ui::Text> name = about.Heading("").OneLine();
    const Ref<ui::Text> author = about.Caption("").Accent().OneLine();
    const Ref<ui::Text> description = about.Text("").Muted();
    // The text handles are copied, because these locals are gone when the event fires. The map is
    // taken by reference, so its name, author and description are read after the build.
    builder.built.Add(menu, [=, &map = builder.map] {
        name->text = map.mapName;
        author->text = "by " + map.author;
        description->text = map.mapDescription;
    });

    const kit::Box choices = window.Row().Justified(kit::Align::Stretch);
    menu.upvoteButton = choices.Tile("thumb-up", "Vote up", [&menu] { menu.VoteForMap(true); });
    menu.downvoteButton = choices.Tile("thumb-down", "Vote down", [&menu] { menu.VoteForMap(false); });
    // Both stars call the same function, unlike those in the browser, which each pass the state
    // they want.
    const auto toggle = [&menu] { menu.AddMapToFavs(); };
    menu.inactiveStar = choices.Tile("star-outline", "Add to favourites", toggle);
    menu.activeStar = choices.Tile("star", "In favourites", toggle).Selected();
    window.Caption("You have one vote for each map.").Centered();
}

}  // namespace

void AddMapPastimes(const HudLayout& screen, LevelBuilder& builder) {
    AddMapMenu(screen, builder);
    auto& races = Node::Create("PlayerRoutes").Add<PlayerRouteRacingManager>();
    // Holds references, so that routes, ground and props are looked up once the map stands.
    builder.built.Add(races, [&races, &builder] {
        races.Initialize();
        StrewCrates(builder.ground, builder.map);
    });
}
