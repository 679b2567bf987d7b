#pragma once

#include "engine/ui/typesetting.h"

namespace kit {

/// The colours and measures of every screen, from assets/theme.yaml.
struct Theme {
    Color text, muted, accent, onAccent, good, bad;
    Color panel;    ///< Windows, and whatever stands over the 3D scene.
    Color card;     ///< A group inside a panel.
    Color control;  ///< Buttons.
    Color well;     ///< Tracks and fields.
    Color line;
    Color scrim;     ///< Dims the screen behind a window.
    Color backdrop;  ///< Hides it.

    ui::TextStyle title, heading, number, button, body, caption;

    float gap = 0;
    float padding = 0;
    float target = 0;  ///< The least height of what is tapped.
    float panelRadius = 0;
    float controlRadius = 0;
    float shadow = 0;
};

const Theme& TheTheme();

}  // namespace kit
