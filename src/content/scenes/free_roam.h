// The open maps, and what every free-roam scene has in common.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/math.h"

class VehicleLoader;
struct HudLayout;

struct OpenMap {
    const char* scene;  ///< Also the name of its landscape.
    const char* title;
    const char* description;
    std::optional<float> snowLine;
    bool rains;
};
std::span<const OpenMap> OpenMaps();

/// What it takes to drive: the vehicle's loader, the winch, the camera and the HUD with its race windows. Without spawn
/// points the loader waits for some.
VehicleLoader& AddFreeRoam(std::vector<Pose> spawnPoints, const std::function<void(const HudLayout&)>& addToHud = {});

void RegisterOpenMaps();
