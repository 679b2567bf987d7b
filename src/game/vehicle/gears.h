/*
 * Supplies the stock gear ratios, first gear first, and low range.
 */
#pragma once

#include <vector>

namespace GearsManager {

inline std::vector<float> DefaultGears() {
    return {3.0f, 1.4f, 0.9f, 0.7f, 0.55f};
}
inline constexpr float DefaultLowGear = 2;

}  // namespace GearsManager
