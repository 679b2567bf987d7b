#pragma once

#include "engine/render/gl/draw_list.h"
#include "engine/render/gl/part_joiner.h"
#include "engine/render/gl/quality.h"
#include "engine/render/gl/sun_shadows.h"
#include "engine/render/lighting.h"
#include "engine/render/view.h"

class Light;

namespace gl {

class GroundMaps;

/// Private to the renderer: one picture in the making. Things are put on it, and then it is drawn.
class Stage {
public:
    /// The sun's shadows fall within `quality.shadowReach` of `shadowCenter`.
    Stage(const View& view, const Lighting& lighting, const Quality& quality, Vec3 shadowCenter);

    const View view;
    const Lighting lighting;
    const Quality quality;
    const Frustum seen;
    const ShadowBox sunBox;
    const Frustum shadowed;

    DrawList items;
    DrawList casters;
    std::vector<const Light*> lamps;     ///< The most important first.
    const GroundMaps* ground = nullptr;  ///< The main terrain's.

    /// Puts a drawable in whichever of the two lists can see it.
    void Add(Drawable& drawable);
    /// For choosing detail. Without perspective it is the distance at which things would look as large.
    float DistanceTo(const Bounds& bounds) const;
    /// Draws the shadows, then the picture into `target`, which is cleared first unless `keepPicture`.
    void Draw(Target& target, bool keepPicture = false);

private:
    /// The lightest form of a mesh placed by `model` that loses no more than so many `pixels` of `metres` each, unless
    /// it has fewer triangles than `fewest`.
    const Mesh& FormWithin(const Mesh& mesh, const Mat4& model, float pixels, float metres, int fewest) const;

    Mat4 worldToClip_;
    PartJoiner joiner_;
};

/// Puts everything in the scene that the view can see on a stage, and draws that.
void DrawScene(const View& view, const Quality& quality, Target& target, bool keepPicture = false);
/// The far ridges and the sky, behind whatever has been drawn.
void DrawSky(const Lighting& lighting, const std::string& defines);
const Texture& NoiseMap();
/// Takes the snapshots that were needed by what has just been drawn. If there were any, that must be drawn again.
bool DevelopWantedSnapshots();
/// The scene as a view sees it, with straight alpha.
Grid<Color32> Photograph(const View& view);

}  // namespace gl
