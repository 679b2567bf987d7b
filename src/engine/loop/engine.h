#pragma once

#include "engine/core/event.h"

/// The running game, without its window. One at a time; when it goes, every node and every service's state goes too.
class Engine {
public:
    Engine();
    Engine(const Engine&) = delete;
    ~Engine();
    static Engine& Get();

    /// Plays 1/60 s of real time.
    void RunFrame();
    /// Tells every component that the window was minimised or came back.
    void SetPaused(bool paused);
    void Quit() { quitting_ = true; }
    bool Quitting() const { return quitting_; }

    /// Raised first in each frame, for network callbacks.
    Event<> frameBegun;
    /// Raised last in each frame.
    Event<> frameEnded;
    /// Raised once the nodes are gone, for whatever keeps static state.
    Event<> stopped;

private:
    void RunDueSteps();

    bool quitting_ = false;
};
