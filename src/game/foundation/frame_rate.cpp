/*
 * Turns the count of drawn pictures into frame-rate texts. DrawCounter looks for a new picture
 * every frame and passes its interval to OnDrawn; IntervalCounter gathers these and calls
 * OnInterval with a mean, which FPSCS and FPSDisplay write out. showFPS skips the gathering and
 * smooths each interval itself.
 */
#include "game/foundation/frame_rate.h"

#include "engine/core/log.h"
#include "engine/render/screen.h"
#include "engine/ui/graphics.h"

namespace {

constexpr int kUnlimitedFrameRate = 300;
/// The share of the way to each new reading that a smoothed value goes.
constexpr float kSmoothing = 0.1f;

}  // namespace

void DrawCounter::OnFrame() {
    const int drawn = Screen::DrawnFrames();
    // The exchange stores the new count while comparing the old, so a picture is reported once at
    // most. Zero intervals are held back because the listeners divide by them.
    if (std::exchange(counted_, drawn) != drawn && Screen::DrawInterval() > 0) OnDrawn(Screen::DrawInterval());
}

void IntervalCounter::OnDrawn(float realSeconds) {
    timeleft -= realSeconds;
    // This averages rates, not times: intervals of 0.01 and 0.03 s give (100 + 33.3) / 2, about
    // 66.7, where two pictures in 0.04 s would give 50.
    accum += 1 / realSeconds;
    ++frames;
    // timeleft starts at 0, so the very first picture already closes an interval and the display
    // doesn't wait.
    if (timeleft > 0) return;
    OnInterval(accum / frames);
    accum = 0;
    frames = 0;
    timeleft = updateInterval;
}

void FPSCS::OnCreate() {
    Screen::RequestFrameRate(kUnlimitedFrameRate);
}

void FPSCS::OnStart() {
    if (FPSText) return;
    Log::Info("FramesPerSecond needs a GUIText component!");
    // OnInterval writes to FPSText without testing it, so a counter with no text is switched off
    // here.
    SetEnabled(false);
}

void FPSCS::OnInterval(float framesPerSecond) {
    FPSText->text = fmt::format(":FPS = {:.2f}", framesPerSecond);
}

void FPSDisplay::OnInterval(float framesPerSecond) {
    currentFPS = framesPerSecond;
    average = Lerp(average, framesPerSecond, kSmoothing);
    // The step is a share of the average: at 60 FPS and a rate of 0.05 the median moves by 3 at
    // most per interval, so one spike hardly shifts it.
    median = MoveTowards(median, framesPerSecond, average * medianLearnrate);
    const float shown = showMedian ? median : framesPerSecond;
    node.Require<ui::Text>().text = fmt::format("{:.2f} FPS ({:.1f} ms)", shown, 1000 / shown);
}

void showFPS::OnDrawn(float realSeconds) {
    // Smooths the interval and not the rate. Going from 0.02 towards 0.03 gives 0.021, which is
    // shown as 48.
    deltaTime = Lerp(deltaTime, realSeconds, kSmoothing);
    fpsText->text = std::to_string(CeilToInt(1 / deltaTime));
}
