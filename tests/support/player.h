#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/input/input.h"
#include "engine/loop/engine.h"
#include "engine/render/texture.h"
#include "support/temporary_folder.h"

/// Runs the real game without a window, on a data folder of its own, and acts only as a person can.
class Player {
public:
    /// Starts in that scene, or in an empty one for a test that builds its own.
    explicit Player(const std::string& scene = "");
    ~Player();

    /// Quits, and starts again on the same data.
    void Restart(const std::string& scene = "");
    const std::filesystem::path& DataFolder() const { return folder_.Path(); }

    void Frames(int count);
    /// In real seconds.
    void Wait(float seconds);
    /// False if it has not happened within that many real seconds.
    [[nodiscard]] bool WaitFor(const std::function<bool()>& condition, float seconds = 10);
    [[nodiscard]] bool WaitForScene(const std::string& name, float seconds = 30);
    /// The waits above run frames flat out. This one keeps to the wall clock, for whatever crosses a socket.
    [[nodiscard]] bool WaitOnline(const std::function<bool()>& condition, float seconds = 20);
    /// Until every HTTP request has been answered, those that the answers set off too.
    [[nodiscard]] bool WaitForReplies(float seconds = 20);

    void Hold(KeyCode key);
    void Release(KeyCode key);
    /// Holds the key for a frame or for some seconds, and lets go.
    void Press(KeyCode key, float seconds = 0);

    /// Draws the screen, without a display.
    Texture Look();
    /// Saves the screen as NAME.png in the gallery's folder.
    void Screenshot(const std::string& name);

private:
    TemporaryFolder folder_;
    std::unique_ptr<Engine> engine_;
};

/// NAME.png in the folder that VELKRATH_SHOTS names, or else in the temporary one.
std::filesystem::path ShotFile(const std::string& name);
