#pragma once

#include "engine/math/math.h"

class Engine;
struct SDL_Window;
union SDL_Event;

/// The window and its graphics context. A process has one, from `Open` to its end.
class Window {
public:
    /// Below it the screens, which scale with the window, would have text too small to read.
    static constexpr Int2 kSmallestSize{960, 540};

    struct Options {
        Int2 size{1280, 720};
        bool fullscreen = false;
        bool offscreen = false;  ///< Draws without a display.
    };

    /// Throws with advice for the player. Once open, later calls change nothing.
    static Window& Open(const Options& options);
    /// Plays and draws until the engine quits.
    void Run(Engine& engine);

private:
    explicit Window(const Options& options);
    void DescribeMachine(bool offscreen) const;
    void Measure() const;
    void PumpEvents(Engine& engine);
    void Handle(const SDL_Event& event, Engine& engine);
    void SetMinimised(bool minimised, Engine& engine);
    void ToggleFullscreen() const;
    void Show() const;

    SDL_Window* window_ = nullptr;
    bool minimised_ = false;
};
