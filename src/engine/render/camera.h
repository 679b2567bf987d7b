#pragma once

#include "engine/render/texture.h"
#include "engine/scene/layers.h"
#include "engine/scene/listed.h"
#include "engine/scene/node.h"

/// Looks along its node's forward axis.
class Camera : public Listed<Camera> {
public:
    /// The live camera that draws to the screen last.
    static Camera* Main();

    float fieldOfView = 60;  ///< Vertical.
    float nearClip = 0.2f;
    float farClip = 2000;
    std::optional<float> orthographicSize;  ///< Half the height seen, for a view without perspective.
    LayerMask cullingMask = kAllLayers;
    std::array<float, 32> layerCullDistances{};  ///< 0 for no limit.
    std::optional<Color> background;             ///< In place of the sky.
    int depth = 0;                               ///< Higher ones are drawn later.
    TexturePtr target;                           ///< Drawn to in place of the screen.

    Int2 PixelSize() const;
    Mat4 View() const;
    Mat4 Projection() const;
    /// x and y in pixels from the bottom left; z in metres ahead, so negative behind the camera.
    Vec3 WorldToScreen(Vec3 point) const;
    Ray ScreenToRay(Vec2 pixel) const;
};
