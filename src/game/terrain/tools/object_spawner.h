#pragma once

#include "engine/math/geometry.h"
#include "engine/math/random.h"
#include "engine/scene/template.h"

/// Fills the box of its node, its position and scale, with random copies on a grid. They become its children.
class ObjectSpawner : public Component {
public:
    std::vector<TemplatePtr> objects;
    float density = 0.5f;  ///< The chance that a grid point gets a copy.
    Vec2 scaleRange{0.5f, 2};
    Vec3 rotationRange{5, 360, 5};  ///< The most that each Euler angle can be.
    Vec2 heightRange{0, 1};         ///< Multiplies a copy's height above the world's zero.
    float scaleMulti = 1;
    float resolutionPerMeter = 2;  ///< Metres between grid points.
    bool spawnInRuntime = false;
    bool spawnOnStart = false;  ///< Needs `spawnInRuntime` too.

    // Requests, carried out and cleared in the next frame.
    bool spawn = false;
    bool deleteChildren = false;

    void Spawn(Random& random = Random::Shared());
    void DrawGuides() const;

    void OnStart() override;
    void OnFrame() override;

private:
    Bounds Box() const;
    bool TrySpawn(Vec3 gridPoint, Random& random);
};
