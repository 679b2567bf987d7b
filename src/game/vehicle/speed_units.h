// The units that vehicle speeds are given in, for every vehicle, one's own or another player's.
#pragma once

namespace CustomVP {

inline constexpr float kMphPerMetrePerSecond = 2.23f;
inline constexpr float kKmhPerMetrePerSecond = 3.6f;

}  // namespace CustomVP
