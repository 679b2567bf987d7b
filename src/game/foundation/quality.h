// Fits the picture to the machine. Levels run from 0, very low, to 5, ultra.
#pragma once

#include <optional>

#include "engine/scene/component.h"

/// The camera's far plane at each level, in metres.
struct ViewDistances {
    float camFarForVeryLow = 100;
    float camFarForLow = 130;
    float camFarForMedium = 200;
    float camFarForHigh = 300;
    float camFarForVeryHigh = 450;
    float camFarForUltra = 600;

    /// None for a level outside 0..5.
    std::optional<float> FarPlaneAt(int level) const;
};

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

/// Sets the frame rate, and the view distance from the engine's own quality level.
class QualityOptimizer : public Component, public ViewDistances {
public:
    int m_targetFrameRate = 60;
    bool dontChangeDistanceSettings = false;

    void OnStart() override;
};

/// Sets the frame rate, keeps the display awake, and draws the world at half resolution on a wide screen.
class SetupGame : public Component {
public:
    int minimumResolution = 1920;  ///< The width in pixels from which it halves.

    void OnEnable() override;
};
