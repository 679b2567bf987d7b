/*
 * Grades the machine from 0 to 5 against a table of needs, and turns the grade into terrain
 * detail, a far plane and, at the top, a camera effect. CheckAND_ApplyQualitySettings keeps the
 * grade in detectedQualityLevel, from which M_GameManager restores the far plane after a video.
 * Without a main camera, or a far plane for the level, nothing is applied.
 */
#include "game/career/level/graphics_quality.h"

#include "engine/heightfield/terrain.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "game/career/level/level_info.h"
#include "game/ground/surface_manager.h"

namespace {

constexpr int kCameraEffectLevel = 4;

/// What levels 1 to 5 each need.
constexpr struct {
    int memoryMegabytes;
    int videoMegabytes;
    Int2 display;
} kNeeds[] = {
    {1024, 0, {0, 0}},          {2048, 256, {0, 0}},        {3072, 512, {1280, 720}},
    {4096, 1024, {1920, 1080}}, {8192, 2048, {2560, 1440}},
};

/// For levels 0 to 5; distances in metres.
constexpr struct {
    float pixelError;
    float basemapDistance;
    float plantDistance;
    float plantDensity;
} kTerrainDetail[] = {
    {120, 70, 30, 0.1f}, {80, 80, 40, 0.2f},    {40, 90, 65, 0.35f},
    {40, 90, 90, 0.5f},  {20, 150, 120, 0.75f}, {10, 300, 150, 1},
};

// The level indexes the table unchecked, so it must be 0 to 5, the range that detection gives.
void SetDetail(Terrain& terrain, int level) {
    const auto& detail = kTerrainDetail[level];
    terrain.heightmapPixelError = detail.pixelError;
    terrain.basemapDistance = detail.basemapDistance;
    terrain.detailObjectDistance = terrain.treeDistance = detail.plantDistance;
    terrain.detailObjectDensity = detail.plantDensity;
}

}  // namespace

void GraphicsQualityManager::CheckAND_ApplyQualitySettings() {
    detectedQualityLevel = DetectDeviceGraphicsQuality();
    ApplyGraphicsQuality(detectedQualityLevel);
}

int GraphicsQualityManager::DetectDeviceGraphicsQuality() {
    const Screen::Machine& machine = Screen::ThisMachine();
    // The rows rise in demand, and the index of the first one not met is the level. With 6000 MB
    // of memory, 2048 MB of video memory and a 1920 by 1080 display, the first four are met and
    // the fifth is not, giving 4. If all are met the search stops at the end, giving 5. One
    // shortfall is enough: with 128 MB of video memory the level is 1, however large the rest.
    const auto firstUnmet = std::ranges::find_if(kNeeds, [&](const auto& need) {
        return machine.memoryMegabytes < need.memoryMegabytes || machine.videoMegabytes < need.videoMegabytes ||
               machine.displaySize.x < need.display.x || machine.displaySize.y < need.display.y;
    });
    return static_cast<int>(firstUnmet - std::begin(kNeeds));
}

void GraphicsQualityManager::ApplyGraphicsQuality(int level) const {
    const std::optional<float> farPlane = FarPlaneAt(level);
    Camera* camera = Camera::Main();
    if (!farPlane || !camera) return;
    const SurfaceManager* surfaces = Scene::FindFirst<SurfaceManager>();
    // The surface manager's own terrain comes first, then the active one. A level with neither
    // still gets its far plane.
    Terrain* ground = surfaces && surfaces->BaseTerrain ? surfaces->BaseTerrain.Get() : Terrain::Active();
    if (ground) SetDetail(*ground, level);
    camera->farClip = *farPlane;
    if (const auto* info = Scene::FindFirst<LevelInfo>())
        ShowCameraEffect(level, info->nameOfEnvToLoad, info->typeOfEnv);
}

void GraphicsQualityManager::ShowCameraEffect(int level, std::string_view nameOfEnvToLoad, std::string_view typeOfEnv) {
    const Camera* camera = Camera::Main();
    const bool desertOrSnow = nameOfEnvToLoad == "Desert and Snow";
    if (!camera || level < kCameraEffectLevel || (desertOrSnow && typeOfEnv != "Snow")) return;
    const int child = desertOrSnow ? 2 : 0;
    // A camera without that child is left as it is.
    if (child < camera->node.ChildCount()) camera->node.Child(child).SetActive(true);
}
