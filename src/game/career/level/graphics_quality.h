// The quality level that a career level's terrain and camera are set to.
#pragma once

#include <string_view>

#include "game/foundation/quality.h"

/// Grades the machine, and sets a career level's terrain detail and view distance to suit.
class GraphicsQualityManager : public Component, public ViewDistances {
public:
    int detectedQualityLevel = 0;

    void CheckAND_ApplyQualitySettings();
    /// By memory, video memory and the display's size.
    static int DetectDeviceGraphicsQuality();
    void ApplyGraphicsQuality(int level) const;
    /// At the two highest levels, shows the main camera's effect for an environment: its first child, or in "Desert and
    /// Snow" its third for snow and none for desert.
    static void ShowCameraEffect(int level, std::string_view nameOfEnvToLoad, std::string_view typeOfEnv);
};
