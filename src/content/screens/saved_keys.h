// The keys under which the screens keep their values in the preferences (see game/foundation/saved_keys.h).
#pragma once

#include <array>

namespace ScreenKeys {

inline constexpr char kNextTip[] = "NextTip";

inline constexpr std::array kNames{kNextTip};

}  // namespace ScreenKeys
