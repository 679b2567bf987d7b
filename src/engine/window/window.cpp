#include "engine/window/window.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/loop/engine.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/time.h"
#include "engine/window/devices.h"

namespace {

constexpr double kFrame = Time::kFrameSeconds;
constexpr int kMostFramesPerDraw = 8;
constexpr double kLongestCatchUp = 0.15;  // Seconds without a picture or a look at the input.

double Seconds() {
    return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency());
}

/// Counts the game's frames as real time passes.
class FrameClock {
public:
    /// Sleeps until at least one is due. Time that cannot be caught up with is let go.
    int WaitForFrames() {
        // A display near 60 Hz gets exactly one frame for each picture, though its pictures come a little unevenly.
        while (Seconds() - played_ < kFrame - kSlack) SDL_Delay(1);
        const double behind = Seconds() - played_;
        const int due = std::max(static_cast<int>((behind - kSlack) / kFrame), 1);
        played_ += due * kFrame;
        return std::min(due, kMostFramesPerDraw);
    }

    /// Whether `WaitForFrames` would return at once.
    bool Due() const { return Seconds() - played_ >= kFrame - kSlack; }

private:
    static constexpr double kSlack = 0.25 * kFrame;
    double played_ = Seconds();
};

/// With nothing else to choose, SDL settles for a driver that shows nothing. That is only right when it was asked for.
bool HasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) || (driver != "offscreen" && driver != "dummy");
}

}  // namespace

Window& Window::Open(const Options& options) {
    static Window window(options);
    return window;
}

Window::Window(const Options& options) {
    if (options.offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || !HasDisplay())
        throw std::runtime_error("There is no display. Start the game from a desktop, or set DISPLAY.");
    if (!options.offscreen && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::Warning("Gamepads will not work: {}", SDL_GetError());

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    const uint32_t flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                           (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_ = SDL_CreateWindow("Velkrath", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                               options.size.y, flags);
    if (!window_ || !SDL_GL_CreateContext(window_)) {
        throw std::runtime_error(
            fmt::format("OpenGL ES 3.0 is missing ({}). Install your graphics driver or Mesa.", SDL_GetError()));
    }
    SDL_SetWindowMinimumSize(window_, kSmallestSize.x, kSmallestSize.y);
    SDL_GL_SetSwapInterval(1);
    DescribeMachine(options.offscreen);
    if (!options.offscreen) Measure();
}

void Window::DescribeMachine(bool offscreen) const {
    const Renderer::Graphics graphics = Renderer::Start();
    Screen::Machine& machine = Screen::ThisMachine();
    machine.graphics = graphics.name;
    machine.softwareGraphics = graphics.software;
    if (offscreen) return;

    machine.memoryMegabytes = SDL_GetSystemRAM();
    // A card that does not tell mostly shares the system's memory. A processor keeps the middling figure.
    if (!graphics.software) machine.videoMegabytes = graphics.megabytes.value_or(machine.memoryMegabytes / 4);
    if (SDL_DisplayMode mode; SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode) == 0)
        machine.displaySize = {mode.w, mode.h};
    Log::Info("Drawing with {}", graphics.name);
}

void Window::Measure() const {
    Int2 size;
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    Screen::SetSize(size);
}

void Window::PumpEvents(Engine& engine) {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, engine);
    Measure();
    Screen::SleepAllowed() ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

void Window::Handle(const SDL_Event& event, Engine& engine) {
    if (event.type == SDL_QUIT) engine.Quit();
    if (event.type == SDL_KEYDOWN && !event.key.repeat && event.key.keysym.sym == SDLK_F11) ToggleFullscreen();
    if (event.type == SDL_WINDOWEVENT) {
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::Feed::ReleaseAll();
        SetMinimised(SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED, engine);
    }
    Int2 size;
    SDL_GetWindowSize(window_, &size.x, &size.y);
    FeedDeviceEvent(event, glm::max(size, 1));
}

void Window::SetMinimised(bool minimised, Engine& engine) {
    if (std::exchange(minimised_, minimised) != minimised) engine.SetPaused(minimised);
}

void Window::ToggleFullscreen() const {
    const bool fullscreen = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(window_, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::Show() const {
    Renderer::Present();
    SDL_GL_SwapWindow(window_);
}

void Window::Run(Engine& engine) {
    FrameClock clock;
    double lastShown = Seconds();
    // A picture drawn in software is filled in on other threads after it has been handed over. Frames that are due by
    // then are played while it is, rather than after the wait for it.
    bool handedOver = false;
    const auto showHandedOver = [&] {
        if (!std::exchange(handedOver, false)) return;
        Show();
        const double now = Seconds();
        Screen::CountDrawnFrame(static_cast<float>(now - std::exchange(lastShown, now)));
    };
    for (int unshown = 0; !engine.Quitting();) {
        if (!clock.Due()) showHandedOver();
        const int due = clock.WaitForFrames();
        PumpEvents(engine);
        const double deadline = Seconds() + kLongestCatchUp;
        for (int i = 0; i < due && !engine.Quitting() && Seconds() < deadline; ++i) engine.RunFrame();
        showHandedOver();

        unshown += due;
        const int rate = Screen::RequestedFrameRate();
        if (minimised_ || (rate > 0 && unshown < RoundToInt(static_cast<float>(Time::kFramesPerSecond) / rate)))
            continue;
        unshown = 0;
        Renderer::DrawFrame();
        handedOver = true;
    }
    showHandedOver();
}
