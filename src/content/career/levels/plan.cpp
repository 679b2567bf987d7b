/*
 * Reads a level's YAML into a landscape recipe, a route and a list of obstacles. The order
 * matters: the mode's table and then the level's row adjust the recipe, its size places the
 * route's squares, and the route's length turns each obstacle's percentage into metres. While the
 * course is read, each kind of obstacle may reshape the recipe through the plan. Bad squares,
 * kinds and percentages are reported through the YAML node at fault.
 */
#include "content/career/levels/plan.h"

#include <fmt/format.h>

#include "engine/storage/yaml.h"
#include "game/career/level/catalogue.h"

namespace {

constexpr int kSquares = 7;        // A side of the board.
constexpr float kSquareSize = 55;  // Metres, as are the next.
constexpr float kRunOut = 40;      // From the finish to the podium at the route's end.
constexpr float kPodiumClearing = 13;

Vec2 ReadSquare(const Yaml& yaml, float landscapeSize) {
    const std::string& name = yaml.Scalar();
    const Int2 square = name.size() == 2 ? Int2(name[0] - 'a', name[1] - '1') : Int2(-1);
    if (std::min(square.x, square.y) < 0 || std::max(square.x, square.y) >= kSquares)
        yaml.Fail("expected a square from a1 to g7");
    // The middle square, d4, becomes (3, 3), and less 3 gives the centre of the landscape. Square
    // a1 lies 165 m from it on both axes.
    return landscapeSize / 2 + Vec2(square - kSquares / 2) * kSquareSize;
}

Obstacle ReadObstacle(const Yaml& yaml, float routeLength) {
    if (yaml.Items().empty()) yaml.Fail("expected a kind of obstacle");
    // The first key names the kind and its value is the place, so it must lead the item. On a 400
    // m route, 25 means 100 m.
    const Yaml& first = yaml.Items().front();
    const ObstacleKind* kind = ObstacleKind::Find(first.Key());
    if (!kind) first.Fail("there is no such kind of obstacle");
    const auto percent = first.As<float>();
    if (percent <= 0 || percent >= 100) first.Fail("expected a percentage of the way");
    return {.kind = kind,
            .at = routeLength * percent / 100,
            .length = yaml.Get("length", kind->length),
            .size = yaml.Get("size", kind->size),
            .count = yaml.Get("count", kind->count),
            .side = Sign(yaml.Get("side", 1.0f))};
}

}  // namespace

LevelPlan::LevelPlan(int mode, int level)
    : place(Career::PlaceOf(mode)), recipe(LandscapeRecipe::Load(place).Untouched()) {
    const Yaml& table = Career::LevelTable(mode);
    const Yaml& row = Career::LevelRow(mode, level);
    table.Required("stone", stone);
    table.Required("stoneColor", stoneColor);
    table.Required("camp", camp);
    table.Optional("land", recipe);
    // Read after the table, so that a level's own values win over its mode's.
    row.Optional("land", recipe);

    std::vector<Vec2> points;
    for (const Yaml& square : row["route"].Items()) points.push_back(ReadSquare(square, recipe.size));
    if (points.size() < 2) row["route"].Fail("expected at least two squares");
    route = Trail::Through(points);
    recipe.AddTrail("Route", std::move(points));
    AddEnds();

    for (const Yaml& item : row["course"].Items()) {
        // This reference lasts only until the next obstacle is added, so a `shape` function must
        // not add to `obstacles`.
        const Obstacle& obstacle = obstacles.emplace_back(ReadObstacle(item, route.Length()));
        const ObstacleKind& kind = *obstacle.kind;
        if (kind.shape) kind.shape(*this, obstacle);
        if (kind.ground) AddFeature({*kind.ground, obstacle.at, obstacle.Span(), obstacle.size});
    }
    if (obstacles.empty()) row["course"].Fail("expected at least one obstacle");
}

float LevelPlan::Finish() const {
    return route.Length() - kRunOut;
}

std::string LevelPlan::Rock(std::string_view shape) const {
    return fmt::format("Rocks/{}/{}", stone, shape);
}

void LevelPlan::AddFeature(TrailFeature feature) {
    // The route must already be in the recipe, as the constructor sees to before it reads the
    // course.
    recipe.trails.front().features.push_back(std::move(feature));
}

void LevelPlan::AddLandmark(std::string model, float at, float right, float turn, float scale) {
    const Pose pose = route.PoseAt(at, right);
    recipe.landmarks.push_back({std::move(model), XZ(pose.position), EulerAngles(pose.rotation).y + turn, scale});
}

void LevelPlan::AddEnds() {
    constexpr float kCampAside = 13;  // Metres, as is the next.
    constexpr float kCampSpacing = 14;
    recipe.clearings.push_back({XZ(route.PointAt(kStart)), 12});
    recipe.clearings.push_back({XZ(route.points.back()), kPodiumClearing, recipe.trailStyle.layer});
    AddLandmark("Trail/Gate", kStartGate, 0);
    AddLandmark("Trail/Gate", Finish(), 0);
    for (size_t i = 0; i < camp.size(); ++i) {
        // Camp pieces alternate right and left, 14 m apart: the second stands on the left at 44 m,
        // and again level with the finish.
        const float side = i % 2 ? -1 : 1;
        for (const float gate : {kStartGate, Finish() - kCampSpacing})
            AddLandmark(camp[i], gate + kCampSpacing * float(i), side * kCampAside, -side * 110);
    }
}
