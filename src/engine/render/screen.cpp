/*
 * Holds the settings and counts of the picture as plain values for others to set and read; nothing
 * here acts on them.
 */
#include "engine/render/screen.h"

#include "engine/scene/time.h"

namespace Screen {
namespace {

Int2 pixels{1280, 720};
int quality = kDefaultQuality;
int requestedRate = 0;
float renderScale = 1;
bool sleepAllowed = true;
int drawnFrames = 0;
float drawInterval = Time::kFrame;

}  // namespace

Int2 Size() {
    return pixels;
}

void SetSize(Int2 size) {
    // Each side is at least 1, so 0 x 720 becomes 1 x 720 and dividing by a side is possible.
    pixels = glm::max(size, 1);
}

int Quality() {
    return quality;
}

void SetQuality(int level) {
    quality = std::clamp(level, 0, kMaxQuality);
}

void RequestFrameRate(int framesPerSecond) {
    requestedRate = framesPerSecond;
}

int RequestedFrameRate() {
    return requestedRate;
}

void SetRenderScale(float scale) {
    renderScale = Clamp(scale, 0.25f, 1);
}

float RenderScale() {
    return renderScale;
}

void AllowSleep(bool allowed) {
    sleepAllowed = allowed;
}

bool SleepAllowed() {
    return sleepAllowed;
}

int DrawnFrames() {
    return drawnFrames;
}

float DrawInterval() {
    return drawInterval;
}

void CountDrawnFrame(float interval) {
    ++drawnFrames;
    drawInterval = interval;
}

Machine& ThisMachine() {
    // Made with its defaults on the first call; writing through the reference changes it for all
    // later callers.
    static Machine machine;
    return machine;
}

}  // namespace Screen
