// The size of the picture and how finely it is drawn. Valid without a window too.
#pragma once

#include "engine/math/math.h"

namespace Screen {

inline constexpr int kDefaultQuality = 3;
inline constexpr int kMaxQuality = 5;

/// In pixels.
Int2 Size();
void SetSize(Int2 size);
/// 0..5.
int Quality();
void SetQuality(int level);

}  // namespace Screen
