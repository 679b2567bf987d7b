#pragma once

#include "engine/render/drawable.h"

/// A ribbon through points: ropes, straps, routes and rings. u runs along it and v across.
class LineRenderer : public Drawable {
public:
    enum class Facing {
        Camera,
        Up,  ///< Lies flat, as on the ground.
    };

    LineRenderer() {
        material = Material::Unlit();
        castShadows = false;
    }

    std::vector<Vec3> points;
    bool worldSpace = true;  ///< If not, the points are in the node's space.
    bool loop = false;
    float width = 0.1f;
    Color color;
    Facing facing = Facing::Camera;
    float tileLength = 0;  ///< Metres for each repeat of the texture; 0 stretches it over the whole line.

    PlacedMesh ShapeFor(const View& view) override;

private:
    Mesh mesh_;
};

/// Lines for whoever works on the game. They show through everything, and only while `enabled` is set.
namespace DebugLines {

inline bool enabled = false;
/// For this frame, or for some game seconds.
void Draw(Vec3 from, Vec3 to, Color color = kWhite, float seconds = 0);

}  // namespace DebugLines
