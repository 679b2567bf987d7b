#pragma once

#include <string>

#include "engine/scene/component.h"

/// A tool for artwork: saves what the main camera sees, with a clear background in place of the sky.
class ScreenshotWithAlpha : public Component {
public:
    std::string screenshotName;  ///< Without ".png", relative to the working folder.

    void SaveScreenshotToFile() const;
};
