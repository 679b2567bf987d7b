// The game's face: its wordmark, and a truck that drives through the mountains at sunset.
#pragma once

#include "content/screens/kit/kit.h"

namespace title {

/// The whole picture is this many stage units high.
inline constexpr float kStageHeight = 720;

/// A stretch of the picture's height.
struct Band {
    float bottom = 0;
    float top = kStageHeight;
};

/// Fills its parent. It moves in real time, and so runs on across scenes.
kit::Box AddBackdrop(const kit::Parent& parent, Band shown = {});

/// `revealed`, asked for each picture, is 0..1: the letters rise into place one after another.
kit::Handle<ui::Drawing> AddWordmark(const kit::Parent& parent, float width, std::function<float()> revealed = {});

}  // namespace title
