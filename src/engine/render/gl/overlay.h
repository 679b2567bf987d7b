#pragma once

namespace ui {
struct ScreenPicture;
}

namespace gl {

/// Blends the screens' picture over the bound target, which has the screen's size.
void DrawOverlay(const ui::ScreenPicture& picture);

}  // namespace gl
