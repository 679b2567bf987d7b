#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "engine/input/input.h"
#include "engine/loop/engine.h"
#include "engine/render/texture.h"
#include "support/temporary_folder.h"

class Node;
namespace ui {
class Control;
}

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

    // A control is called by its node's name or by a text on it, and is scrolled to if it is in a list. Whatever
    // needs one throws, saying why, if it is missing, hidden, covered, not interactable or off the screen.
    void Tap(const std::string& control);
    void Tap(const Node& control);
    bool CanTap(const std::string& control);
    /// Puts a finger on it, until `Lift`.
    void Touch(const std::string& control, int finger = 0);
    /// Drags a slider to a fraction of its range.
    void Slide(const std::string& slider, float fraction);
    void Choose(const std::string& dropdown, const std::string& option);
    /// Taps a text field and types over what it holds, which leaves it being edited.
    void Fill(const std::string& field, const std::string& text);
    void Type(const std::string& text);
    /// Rests the mouse on it.
    void Hover(const std::string& control);
    /// The pixel at which a finger reaches it.
    Vec2 PlaceOf(const std::string& control);

    // Pixels count from the bottom left.
    void TapAt(Vec2 pixel);
    /// Puts a finger down, or moves it, for a frame.
    void TouchAt(Vec2 pixel, int finger = 0);
    void Lift(int finger = 0);
    void Drag(Vec2 from, Vec2 to, float seconds = 0.25f);

    /// The texts that are shown and not faded out, in drawing order. Those behind a window count too.
    std::vector<std::string> Texts();
    /// Whether one of them contains this.
    bool Sees(const std::string& text);
    /// A line for each text or control, from the top window up, that is cut short, off the screen or over another.
    std::vector<std::string> LayoutFaults();

    /// Draws the screen, without a display.
    Texture Look();
    /// Saves the screen as NAME.png in the gallery's folder, once windows have finished opening.
    void Screenshot(const std::string& name);

private:
    void FinishOpening();

    TemporaryFolder folder_;
    std::unique_ptr<Engine> engine_;
    std::map<int, Vec2> fingers_;
};

/// NAME.png in the folder that VELKRATH_SHOTS names, or else in the temporary one.
std::filesystem::path ShotFile(const std::string& name);
/// The names from its root down, joined by "/".
std::string PathOf(const Node& node);
/// Scrolls to the control, and says why a finger on its middle would not work it; empty if it would.
std::string Hindrance(ui::Control& control);
