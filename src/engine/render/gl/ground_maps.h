#pragma once

#include "engine/heightfield/terrain.h"
#include "engine/render/gl/objects.h"

namespace gl {

/// Private to the renderer: the pictures baked from a terrain, which shade it at any distance and level of detail.
class GroundMaps {
public:
    GroundMaps() = default;
    GroundMaps(const GroundMaps&) = delete;
    ~GroundMaps() { glDeleteTextures(1, &heights_); }

    /// The normal's x and z, sunlight and brightness, at each height point.
    const TexturePtr relief = std::make_shared<Texture>();
    /// The layers' average colour and gloss, at each weight.
    const TexturePtr base = std::make_shared<Texture>();

    /// A tree, as far as the ground's light is concerned.
    struct Crown {
        Vec3 center;  ///< Above the ground; x and z are from the terrain's corner.
        float radius;
    };
    /// Bakes the shadows of the hills and the trees. `UpdateRelief` shows them.
    void CastShadows(const Terrain& terrain, Vec3 sunDirection, const std::vector<Crown>& crowns);
    /// Bakes the trees' shadows again around those that have come or gone since, under the same sun, and returns
    /// where the ground's light has changed. A felled tree thus costs a few cells, not the whole ground.
    GridRect Replant(const std::vector<Crown>& crowns);
    /// A terrain that lies on a larger one takes its light from that.
    void UpdateRelief(const Terrain& terrain, const GridRect& area, const GroundMaps* under);
    void UpdateBase(const Heightfield& data, const GridRect& area);

    /// 0..1: how far a point of the world is out of the hills' shadows.
    float SunAt(Vec3 point) const;
    /// The same for the ground under a point, with the trees' shadows too.
    float SunOnGround(Vec3 point) const;
    /// From the world's x and z to `relief`.
    Vec4 ReliefTiling() const;
    /// The average colour of each layer.
    const std::vector<Color>& LayerColors() const { return layerColors_; }
    /// Binds the shaders' `groundMap`, or an abyss for null, and returns its tiling.
    static Vec4 BindHeights(const GroundMaps* maps);

private:
    void ShadeHills(const Heightfield& data, Vec3 sunDirection);
    /// Within `area` alone, and without the sun, the light under the crown is left as it was.
    void ShadeUnderCrown(const Crown& crown, const GridRect& area);
    /// The cells that a crown darkens.
    GridRect Footprint(const Crown& crown) const;
    float Brightness(const Heightfield& data, int x, int z) const;
    void UploadHeights(const Heightfield& data, const GridRect& area, bool resized);

    Vec3 corner_;
    Vec2 cellSize_{1};
    Vec3 sunDirection_;
    std::vector<Crown> crowns_;  ///< Those that the shadows were baked with.
    Grid<float> shadeHeights_;   ///< In the world: what is lower lies in a hill's shadow.
    Grid<Vec2> canopy_;          ///< What the trees leave of the sun and of the sky.
    std::vector<Color> layerColors_;
    GLuint heights_ = 0;
};

/// Maps the world's x and z to a texture whose first pixel's middle is at `first`, with pixels `spacing` apart.
Vec4 MapTiling(Vec2 first, Vec2 spacing, Int2 pixels);

}  // namespace gl
