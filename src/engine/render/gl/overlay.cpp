/*
 * Paints the screens' batches over the bound target in order, each blended within its own clip.
 * Where the processor does the drawing, `OverlayLayers` first swaps steady pieces for quads that
 * read stored pictures; elsewhere the batches go out untouched. Blending and scissors are turned
 * on before that, because the layers draw under them too.
 */
#include "engine/render/gl/overlay.h"

#include "engine/render/gl/objects.h"
#include "engine/render/gl/overlay_layers.h"
#include "engine/render/screen.h"
#include "engine/ui/painter.h"
#include "engine/ui/ui.h"

namespace gl {
namespace {

void BlendAsStored() {
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

void DrawOverlay(const ui::ScreenPicture& picture) {
    static OverlayLayers layers;
    if (picture.batches.empty()) return;
    Refresh(ui::GlyphAtlas(), ui::TakeGlyphAtlasEdits());
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    BlendAsStored();
    // A graphics card draws triangles for next to nothing, and may pay for each change of target.
    std::vector<OverlayStep> steps;
    if (Screen::ThisMachine().softwareGraphics) {
        steps = layers.Arrange(picture);
    } else {
        for (const ui::Batch& batch : picture.batches) steps.push_back({.painted = &batch});
    }

    Properties properties;
    properties.Set("_ToClip", Vec4(2.0f / Vec2(Screen::Size()), -1, -1));
    for (const OverlayStep& step : steps) {
        const ui::Batch& batch = step.painted ? *step.painted : step.own;
        const Rect clip = step.fromLayers ? Rect{{}, Screen::Size()} : batch.clip;
        const Int2 corner = glm::floor(clip.min);
        const Int2 size = glm::max(Int2(glm::ceil(clip.max)) - corner, 0);
        glScissor(corner.x, corner.y, size.x, size.y);
        // A step from the layers has no texture in its batch, yet it samples the atlas, so it must
        // not be `PLAIN`.
        const Program& program = Program::Get("ui", batch.texture || step.fromLayers ? "" : "#define PLAIN");
        program.Use();
        program.Apply(properties);
        if (step.fromLayers) {
            layers.BindAtlas(0);
            // Atlas colours are already multiplied by alpha: white at alpha 0.5 is stored as 0.5,
            // and over 0.2 gives 0.5 + 0.2 * 0.5 = 0.6, as if blended directly.
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        } else {
            Bind(batch.texture, 0);
        }
        Draw(batch.mesh);
        if (step.fromLayers) BlendAsStored();
    }
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace gl
