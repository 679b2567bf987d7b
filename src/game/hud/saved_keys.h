// The keys under which the driving screen keeps its values in the preferences (see game/foundation/saved_keys.h).
#pragma once

#include <array>

namespace HudKeys {

inline constexpr char kSlideAccelerator[] = "SlideAccelerator";
inline constexpr char kControlType[] = "ControlType";

inline constexpr std::array kNames{kSlideAccelerator, kControlType};

}  // namespace HudKeys
