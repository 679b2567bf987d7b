#pragma once

namespace gl {

/// Blends every canvas over the bound target, which has the screen's size.
void DrawOverlay();

}  // namespace gl
