// Game time. A frame is always 1/60 s of real time and a physics step always 0.02 s of game time, whatever the
// machine manages to draw.
#pragma once

namespace Time {

inline constexpr int kFramesPerSecond = 60;
/// The clock counts in doubles; `kFrame` and `kStep` are the same lengths as a frame's and a step's delta.
inline constexpr double kFrameSeconds = 1.0 / kFramesPerSecond;
inline constexpr double kStepSeconds = 0.02;
inline constexpr float kFrame = 1.0f / kFramesPerSecond;
inline constexpr float kStep = static_cast<float>(kStepSeconds);

/// Game seconds in this frame: 0 while paused, and `kStep` inside a physics step.
float Delta();
/// Game seconds since the start.
float Now();
float SinceSceneLoad();
/// Real seconds since the start, counted in frames; it goes on while paused.
float Real();
int FrameCount();
float Scale();
void SetScale(float scale);
/// While something covers the game, sounds are held and the scale reads 0, whatever it is set to.
void SetSuspended(bool suspended);

/// The loop's side of the clock.
struct Clock {
    double game = 0;
    double stepped = 0;  ///< Game time that physics has reached.
    double sceneLoaded = 0;
    float scale = 1;
    bool suspended = false;
    float delta = 0;
    int frame = 0;
};
Clock& TheClock();

}  // namespace Time
