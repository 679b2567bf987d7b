// The keys under which the services keep their values in the preferences (see game/foundation/saved_keys.h).
#pragma once

#include <array>

namespace ServiceKeys {

/// Followed by the switch's name.
inline constexpr char kRemoteSwitch[] = "RemoteSwitch/";

inline constexpr std::array kPrefixes{kRemoteSwitch};

}  // namespace ServiceKeys
