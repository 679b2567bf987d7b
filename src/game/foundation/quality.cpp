/*
 * Requests frame rates, picks the main camera's far plane by quality level, and sets the render
 * scale and sleep of the display.
 */
#include "game/foundation/quality.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"

namespace {

constexpr int kFrameRate = 60;

}  // namespace

// The order of the array is the level: 2 gives `camFarForMedium`, while -1 and 6 give none.
std::optional<float> ViewDistances::FarPlaneAt(int level) const {
    const std::array planes{camFarForVeryLow, camFarForLow,      camFarForMedium,
                            camFarForHigh,    camFarForVeryHigh, camFarForUltra};
    return level >= 0 && level < std::ssize(planes) ? std::optional(planes[level]) : std::nullopt;
}

void QualityOptimizer::OnStart() {
    // Requested before the early return, so it applies even where the far plane is left alone.
    Screen::RequestFrameRate(m_targetFrameRate);
    const std::optional<float> farPlane = FarPlaneAt(Screen::Quality());
    Camera* camera = Camera::Main();
    if (dontChangeDistanceSettings || !farPlane || !camera) return;
    // This is also where every layer without a cull distance of its own ends.
    camera->farClip = *farPlane;
}

void SetupGame::OnEnable() {
    Log::Info("Setup game running");
    Screen::RequestFrameRate(kFrameRate);
    // With the default minimum, a width of 1920 gives 0.5 and 1919 gives 1.
    Screen::SetRenderScale(Screen::Size().x >= minimumResolution ? 0.5f : 1);
    Screen::AllowSleep(false);
}
