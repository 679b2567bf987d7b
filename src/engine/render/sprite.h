// Flat pictures in the world.
#pragma once

#include "engine/render/drawable.h"

class Heightfield;

/// A picture in its node's x and y, seen from both sides and scaled with the node.
class Sprite : public Drawable {
public:
    Sprite() { material = Material::Unlit(); }

    TexturePtr texture;  ///< White without one.
    Color color;
    Vec2 size{1};
    bool facesCamera = false;

    PlacedMesh ShapeFor(const View& view) override;
};

/// The flare of a lamp. Like one in a lens, its size is a share of the picture however far away it is: brightness 1
/// is about a sixth of the picture's height, so a brightness of 5 / distance looks about a metre wide.
class Glow : public Drawable {
public:
    Glow();

    Color color;
    float brightness = 1;

    PlacedMesh ShapeFor(const View& view) override;
};

/// Throws a picture straight down on the terrain under it, as a square about the node that turns with it. The node
/// may look down or ahead. The material's "_ShadowTex" is the picture and "_Color" its tint.
class Projector : public Drawable {
public:
    Projector();

    float orthographicSize = 5;  ///< Half the side of the square.

    PlacedMesh ShapeFor(const View& view) override;

private:
    /// What the mesh was laid on, and where: while that stays the same, so does the mesh.
    struct Laid {
        std::weak_ptr<const Heightfield> ground;
        int revision = 0;
        Vec3 groundPlace, place;
        Vec2 right;
        float size = 0;
    };
    bool LaidAsBefore(const Laid& now) const;

    Mesh mesh_;
    Laid laid_;
};
