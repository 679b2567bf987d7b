/*
 * Renders the main camera's view with a clear background and saves it as a PNG, or logs an error
 * without a camera or window.
 */
#include "game/foundation/screenshot.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/snapshot.h"

void ScreenshotWithAlpha::SaveScreenshotToFile() const {
    const Camera* camera = Camera::Main();
    if (!camera) return Log::Error("A screenshot needs a camera");
    View view = camera->CurrentView();
    // Changed in the local `view`, not on the camera.
    view.lens.background = kClear;
    const TexturePtr picture = Snapshot::OfScene(view);
    if (!Snapshot::Develop(*picture)) return Log::Error("A screenshot needs a window");
    picture->SavePng(screenshotName + ".png");
}
