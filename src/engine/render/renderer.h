// Draws the scene. Needs an open `Window`.
#pragma once

#include "engine/render/texture.h"

class Camera;

namespace Renderer {

struct Statistics {
    int draws = 0;
    int triangles = 0;
};

/// Every camera, into the picture that `Present` shows.
void DrawFrame();
/// Copies the picture to the window's back buffer.
void Present();
Texture ReadFrame();
const Statistics& LastFrame();

}  // namespace Renderer
