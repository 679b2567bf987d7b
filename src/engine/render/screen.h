// The size of the picture and how finely it is drawn. Valid without a window too.
#pragma once

#include <string>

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

/// Limits how often the picture is drawn, never how fast the game plays. 0 or less for the display's own rate.
void RequestFrameRate(int framesPerSecond);
int RequestedFrameRate();
/// The share of the screen's width and height at which the world is drawn, 0.25..1. Controls and text stay sharp.
void SetRenderScale(float scale);
float RenderScale();
/// Whether the display may go to sleep while the game runs.
void AllowSleep(bool allowed);
bool SleepAllowed();

/// For frame-rate displays: pictures shown so far, and the real seconds between the last two (1/60 without a window).
int DrawnFrames();
float DrawInterval();
void CountDrawnFrame(float interval);

/// What the game runs on. Without a window it is a middling machine, so that tests play alike everywhere.
struct Machine {
    int memoryMegabytes = 4096;
    int videoMegabytes = 512;
    Int2 displaySize{1280, 720};
    std::string graphics;
    bool softwareGraphics = false;  ///< The processor draws, for want of a graphics card.
};
Machine& ThisMachine();

}  // namespace Screen
