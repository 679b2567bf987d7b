// Meshes from a few numbers. Each function makes one plain white shape; a `Builder` colours and joins them.
#pragma once

#include <functional>

#include "engine/render/mesh.h"

namespace shapes {

/// Faces that meet at less than this many degrees are shaded as one smooth surface.
inline constexpr float kCrease = 40;

using Outline = std::vector<Vec2>;
using Path = std::vector<Vec3>;
enum class Ends { Open, Capped };

/// A skin over closed rings that all have the same number of points. Which way round they run does not matter.
Mesh Loft(const std::vector<Path>& rings, Ends ends = Ends::Capped, float crease = kCrease);
/// About the origin, with its edges cut back by `bevel`.
Mesh Box(Vec3 size, float bevel = 0);
/// An outline in x and y, which may be concave, drawn out along z to both sides of 0.
Mesh Extrude(const Outline& outline, float depth, float bevel = 0);
/// A profile of (radius, height) points turned about y. Its outside is on the right of the way it runs, so a solid's
/// profile runs from the bottom up.
Mesh Lathe(const Outline& profile, int sides = 16, float crease = kCrease);
Mesh Tube(const Path& path, float radius, int sides = 8);
/// With `radiusAt(0..1)` along the way.
Mesh Tube(const Path& path, const std::function<float(float)>& radiusAt, int sides = 8);
inline Mesh Rod(Vec3 from, Vec3 to, float radius, int sides = 8) {
    return Tube({from, to}, radius, sides);
}
/// Along y, about the origin.
inline Mesh Cylinder(float radius, float height, int sides = 16) {
    return Rod(kDown * (height / 2), kUp * (height / 2), radius, sides);
}
Mesh Sphere(float radius, int sides = 12);
/// A faceted boulder of about that size, different for each seed.
Mesh Rock(Vec3 size, int seed, int sides = 9);
/// A flat polygon, seen from the side on which its points run clockwise.
Mesh Polygon(const Path& points);

/// The path with each corner replaced by an arc.
Path Rounded(const Path& path, float radius, int steps = 3);
/// Gives the mesh normals that are smooth across edges flatter than `crease`, and sharp across the others.
Mesh Creased(const Mesh& mesh, float crease = kCrease);

/// What a surface is made of.
struct Look {
    Color color;
    float gloss = 0;
    float metal = 0;
    float glow = 0;
    float tint = 1;  ///< How much of the material's "_Color" it takes.
};

/// Joins shapes into one mesh, so that a whole model is one draw.
class Builder {
public:
    Builder& Add(const Mesh& shape, const Look& look, Vec3 position = {}, Quat rotation = {}, Vec3 scale = Vec3(1));
    /// Adds it as placed, and mirrored in x.
    Builder& AddPair(const Mesh& shape, const Look& look, Vec3 position = {}, Quat rotation = {}, Vec3 scale = Vec3(1));
    /// Adds a finished mesh with the looks it has.
    Builder& Add(const Mesh& mesh, const Mat4& transform = Mat4(1));

    Mesh Build() const { return mesh_; }
    MeshPtr Share() const { return std::make_shared<Mesh>(mesh_); }

private:
    Mesh mesh_;
};

}  // namespace shapes
