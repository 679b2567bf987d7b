/*
 * Owns an engine and steps it frame by frame, turning a test's waits and key presses into numbers
 * of frames. Seconds are counted at 60 frames each and run as fast as the machine can, except in
 * the online waits, which also sleep to keep pace with the clock. The data folder belongs to the
 * player and not to the engine, so a restart finds what was saved before it.
 */
#include "support/player.h"

#include <thread>

#include "content/content.h"
#include "content/start_up/lasting_objects.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/storage/paths.h"
#include "engine/window/window.h"
#include "platform/net/http.h"

namespace {

// 0.3 s is 18 frames. Less than half a frame rounds to none.
int FramesIn(float seconds) {
    return RoundToInt(seconds * 60);
}

}  // namespace

std::filesystem::path ShotFile(const std::string& name) {
    const char* chosen = std::getenv("VELKRATH_SHOTS");
    const std::filesystem::path folder = chosen ? chosen : std::filesystem::temp_directory_path() / "velkrath-shots";
    std::filesystem::create_directories(folder);
    return folder / (name + ".png");
}

Player::Player(const std::string& scene) {
    Paths::SetData(DataFolder());
    Screen::SetSize({1280, 720});
    Restart(scene);
}

Player::~Player() = default;

void Player::Restart(const std::string& scene) {
    // The old engine must be gone before the new one is made; assigning over it would have both
    // alive at once.
    engine_.reset();
    Screen::SetQuality(Screen::kDefaultQuality);
    Screen::SetRenderScale(1);
    engine_ = std::make_unique<Engine>();
    RegisterContent();
    CreateLastingObjects();
    if (scene.empty()) return;
    Scene::Load(scene);
    Frames(1);
}

void Player::Frames(int count) {
    for (int i = 0; i < count; ++i) engine_->RunFrame();
}

void Player::Wait(float seconds) {
    Frames(FramesIn(seconds));
}

bool Player::WaitFor(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and after the last, so one that already holds
    // costs no frames, and a wait of 0 s still tests it once.
    for (int frame = 0; !condition(); ++frame) {
        if (frame >= FramesIn(seconds)) return false;
        Frames(1);
    }
    return true;
}

bool Player::WaitForScene(const std::string& name, float seconds) {
    return WaitFor([&] { return Scene::Name() == name; }, seconds);
}

bool Player::WaitOnline(const std::function<bool()>& condition, float seconds) {
    constexpr std::chrono::microseconds kFrame(1'000'000 / 60);
    auto due = std::chrono::steady_clock::now();
    return WaitFor(
        [&] {
            std::this_thread::sleep_until(due);
            // Counted from now and not from the last due time, so a slow frame is not followed by
            // a burst of quick ones.
            due = std::chrono::steady_clock::now() + kFrame;
            return condition();
        },
        seconds);
}

bool Player::WaitForReplies(float seconds) {
    return WaitOnline([] { return Http::Pending() == 0; }, seconds);
}

void Player::Hold(KeyCode key) {
    Input::Feed::Key(key, true);
}

void Player::Release(KeyCode key) {
    Input::Feed::Key(key, false);
}

void Player::Press(KeyCode key, float seconds) {
    Hold(key);
    // The default of 0 s still holds the key for one frame. The frame after the release lets the
    // game see the key up before the next press.
    Frames(std::max(FramesIn(seconds), 1));
    Release(key);
    Frames(1);
}

Texture Player::Look() {
    Window::Open({.offscreen = true});
    Renderer::DrawFrame();
    return Renderer::ReadFrame();
}

void Player::Screenshot(const std::string& name) {
    FinishOpening();
    // With the smooth edges and shadows that a graphics card gives.
    Window::Open({.offscreen = true});
    // Switched off for this one picture and put back below, so that later frames are drawn as
    // before.
    const bool software = std::exchange(Screen::ThisMachine().softwareGraphics, false);
    Look().SavePng(ShotFile(name));
    Screen::ThisMachine().softwareGraphics = software;
}
