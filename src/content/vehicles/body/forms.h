// The forms that bodywork is made of, beyond the engine's plain shapes.
#pragma once

#include "content/vehicles/body/looks.h"

namespace body {

using shapes::Box;
using shapes::Builder;
using shapes::Path;
using shapes::Rod;

/// The right half of a surface, face by face, each with its own look. Shading runs on across faces and both halves.
class Sheet {
public:
    /// A convex polygon whose front is the side from which its points run clockwise.
    void Add(const Path& points, const Look& look);
    /// The same, turned to face `outward`.
    void Add(Path points, const Look& look, Vec3 outward);
    Mesh BothHalves(float crease = 34) const;

private:
    Builder half_;
};

/// A cut across a `Hull`.
struct Section {
    float z = 0;
    float bottom = 0;
    float top = 0;
    float halfWidth = 0;
    float taper = 0.75f;  ///< The width of the top as a share of the widest.
};
void Read(const Yaml& yaml, Section& section);

/// A rounded solid through its sections: a tank, a seat, a scoop.
Mesh Hull(const std::vector<Section>& sections);

/// A point on a `Wing`'s side view, with how far in and out it reaches there.
struct WingPoint {
    float z = 0;
    float y = 0;
    float inner = 0;
    float outer = 0;
};
void Read(const Yaml& yaml, WingPoint& point);

/// A mudguard or flare, from front to back, with a lip along its outer edge.
Mesh Wing(const std::vector<WingPoint>& path, float thickness, float lip);
/// A slab on a polygon that need not be quite flat.
Mesh Panel(const Path& outline, float thickness = 0.016f);
/// A bent tube.
Mesh Pipe(const Path& path, float radius, float bend = 0.12f);
/// The right half of a path, with the left half before it.
Path Across(const Path& rightHalf);
/// Along z, about the origin.
Mesh Drum(float radius, float depth, int sides = 12);
/// A box by its corners.
Mesh Block(Vec3 min, Vec3 max, float bevel = 0);

// Lamps face +z, with their lens at the origin.
Mesh RoundLamp(float radius, const Look& housing = kChrome, const Look& lens = kLens);
Mesh SquareLamp(Vec2 size, const Look& housing = kChrome, const Look& lens = kLens);

}  // namespace body
