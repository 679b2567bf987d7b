#pragma once

#include <optional>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/render/plant_shapes.h"
#include "engine/render/view.h"

class Mesh;
class Node;

/// What the scene draws as it stands now, for rays that ask where they first meet it: the shown mesh renderers and the
/// plants of the shown terrains.
class DrawnScene {
public:
    /// Only what lies within the box; leaving out `except` and all under it, and, as that view does, what crowds its
    /// eye or stands between it and its subject.
    /// Without `solids`, what has a collider that stops things is left out too.
    explicit DrawnScene(const Bounds& within, const Node* except = nullptr, std::optional<View> view = std::nullopt,
                        bool solids = true);

    /// How far along the ray, up to `reach`, something drawn is first met, from either side. With `any`, the first
    /// thing found will do.
    std::optional<float> FirstHit(const Ray& ray, float reach, bool any = false) const;

private:
    struct Drawn {
        const Mesh* mesh;
        Mat4 inverse;
        Bounds bounds;
    };
    std::vector<Drawn> meshes_;
    std::optional<View> view_;
};
