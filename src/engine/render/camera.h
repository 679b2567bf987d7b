#pragma once

#include "engine/render/texture.h"
#include "engine/render/view.h"
#include "engine/scene/listed.h"
#include "engine/scene/node.h"

/// Looks along its node's forward axis.
class Camera : public Listed<Camera>, public Lens {
public:
    /// The live camera that draws to the screen last.
    static Camera* Main();

    int depth = 0;      ///< Higher ones are drawn later.
    TexturePtr target;  ///< Drawn to in every frame, in place of the screen. For a still picture see snapshot.h.

    Int2 PixelSize() const;
    ::View CurrentView() const { return {node.WorldPose(), *this, PixelSize()}; }
    Mat4 View() const { return CurrentView().WorldToView(); }
    Mat4 Projection() const { return CurrentView().Projection(); }
    /// x and y in pixels from the bottom left; z in metres ahead, so negative behind the camera.
    Vec3 WorldToScreen(Vec3 point) const;
    Ray ScreenToRay(Vec2 pixel) const;
};
