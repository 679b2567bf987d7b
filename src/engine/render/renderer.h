// Draws the scene. Needs an open `Window`.
#pragma once

#include "engine/render/texture.h"

namespace Renderer {

struct Statistics {
    int draws = 0;
    int triangles = 0;
};

struct Graphics {
    std::string name;
    bool software = false;
    std::optional<int> megabytes;  ///< Not every driver tells.
};

/// For the window, once it has a context.
Graphics Start();
bool Started();

/// Every camera, into the picture that `Present` shows.
void DrawFrame();
/// Copies the picture to the window's back buffer. From then on pictures are drawn there, and this does nothing.
void Present();
/// Waits until all that has been asked for is drawn.
void Finish();
Texture ReadFrame();
const Statistics& LastFrame();

}  // namespace Renderer
