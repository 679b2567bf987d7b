// Pictures of the real thing, for thumbnails, maps and wraps. Each function returns a clear texture at once, and the
// picture is taken when that is first shown or `Develop`ed: one that nobody sees costs nothing, and needs no window.
#pragma once

#include "engine/render/material.h"
#include "engine/render/view.h"
#include "engine/scene/template.h"

namespace Snapshot {

/// How a thing is shown alone, filling the picture, in daylight of its own.
struct Portrait {
    Int2 size{256, 256};
    float yaw = 215;  ///< The way the camera looks, against the thing's own axes: 180 is from the front.
    float pitch = 18;
    float fieldOfView = 25;
    float margin = 0.05f;  ///< The share of the picture left free on each side.
    Color background = kClear;
};

/// The scene as it is when the picture is taken. `Camera::CurrentView` and `View::FromAbove` make views.
TexturePtr OfScene(const View& view);
/// A copy that is built but never woken, so none of its components run.
TexturePtr OfTemplate(TemplatePtr source, const Portrait& portrait = {});
/// A material's shader over the whole picture, unblended: `position.xy` is -1..1 and `uv` is 0..1.
TexturePtr OfMaterial(const Material& material, Int2 size);

/// Takes the picture now, so that its pixels can be read. False, and the pixels stay clear, without a window.
bool Develop(Texture& snapshot);

}  // namespace Snapshot
