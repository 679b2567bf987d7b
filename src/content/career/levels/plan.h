// A level as its row of assets/levels describes it, before anything is built.
#pragma once

#include "content/world/recipe.h"
#include "content/world/trail.h"

class Course;
struct LevelPlan;
struct Obstacle;

/// One sort of thing that a course can hold.
struct ObstacleKind {
    enum class Risk { None, Damage, Fall };  ///< A risk gets a warning sign; a fall also a checkpoint before it.

    std::string_view name;
    float length = 0;  ///< These three are the usual values of an `Obstacle`.
    float size = 0;
    int count = 1;
    Risk risk = Risk::None;
    std::optional<TrailFeature::Kind> ground;              ///< What the trail does under it.
    void (*shape)(LevelPlan&, const Obstacle&) = nullptr;  ///< Any further changes to the landscape.
    void (*build)(Course&, const Obstacle&) = nullptr;

    /// Null for an unknown name.
    static const ObstacleKind* Find(std::string_view name);
};

/// Distances are metres along the route.
struct Obstacle {
    const ObstacleKind* kind = nullptr;
    float at = 0;      ///< Its middle.
    float length = 0;  ///< Of each of its `count` parts.
    float size = 0;    ///< A height or depth in metres, or a lean in degrees.
    int count = 1;
    float side = 1;  ///< 1 for the right, -1 for the left.

    float Span() const { return length * float(count); }
    float From() const { return at - Span() / 2; }
    float To() const { return at + Span() / 2; }
    /// The middle of one part.
    float PartAt(int index) const { return From() + length * (float(index) + 0.5f); }
};

struct LevelPlan {
    static constexpr float kStart = 16;  ///< Where the vehicle stands.
    static constexpr float kStartGate = 30;

    /// Throws for a bad row, naming its line.
    LevelPlan(int mode, int level);

    std::string place;
    std::string stone;  ///< Its family of rocks.
    Color stoneColor;
    std::vector<std::string> camp;  ///< The landmarks at both ends.
    LandscapeRecipe recipe;         ///< Its one trail is the route.
    Trail route;                    ///< Without heights.
    std::vector<Obstacle> obstacles;

    float Finish() const;
    std::string Rock(std::string_view shape) const;
    void AddFeature(TrailFeature feature);
    /// Stands a model on the ground by the route, and keeps plants away from it.
    void AddLandmark(std::string model, float at, float right, float turn = 0, float scale = 1);

private:
    void AddEnds();
};
