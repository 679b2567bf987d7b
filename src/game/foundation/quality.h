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
