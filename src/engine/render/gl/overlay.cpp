#include "engine/render/gl/overlay.h"

#include "engine/render/gl/objects.h"
#include "engine/render/screen.h"
#include "engine/ui/painter.h"
#include "engine/ui/ui.h"

namespace gl {

void DrawOverlay() {
    const std::vector<ui::Batch> batches = ui::PaintScreen();
    if (batches.empty()) return;
    Refresh(ui::GlyphAtlas(), ui::TakeGlyphAtlasEdits());
    Properties properties;
    properties.Set("_ToClip", Vec4(2.0f / Vec2(Screen::Size()), -1, -1));

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const ui::Batch& batch : batches) {
        const Int2 corner = glm::floor(batch.clip.min);
        const Int2 size = glm::max(Int2(glm::ceil(batch.clip.max)) - corner, 0);
        glScissor(corner.x, corner.y, size.x, size.y);
        const Program& program = Program::Get("ui", batch.texture ? "" : "#define PLAIN");
        program.Use();
        program.Apply(properties);
        Bind(batch.texture, 0);
        Draw(batch.mesh);
    }
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace gl
