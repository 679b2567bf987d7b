// Private to the renderer: what each quality level allows.
#pragma once

namespace gl {

struct Quality {
    float renderScale;
    int samples;
    int shadowPixels;   ///< None: the sun casts no shadows.
    float shadowReach;  ///< Metres from the middle of the shadow map to its edge.
    bool softShadows;
    float groundDetail;   ///< A patch of ground is split when it is nearer than this many times its width.
    float layerDistance;  ///< Beyond it the ground's layers give way to their average colours.
    int plantTriangles;   ///< The nearest plants are models until these are spent, and the rest are pictures.
    float treeDistance;
    float grassDistance;
    float smallestPixels;  ///< Things that would look smaller are left out.
    float meshError;       ///< Pixels of detail that a mesh may lose.

    /// The chosen level's. A graphics card gets more at each level than a processor that draws.
    static Quality Current();
};

}  // namespace gl
