#include "engine/window/window.h"

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/loop/engine.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"

namespace {

constexpr int kMostFramesPerDraw = 8;

KeyCode KeyOf(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return KeyCode(int(KeyCode::A) + code - SDL_SCANCODE_A);
    switch (code) {
        case SDL_SCANCODE_SPACE: return KeyCode::Space;
        case SDL_SCANCODE_ESCAPE: return KeyCode::Escape;
        case SDL_SCANCODE_UP: return KeyCode::Up;
        case SDL_SCANCODE_DOWN: return KeyCode::Down;
        case SDL_SCANCODE_LEFT: return KeyCode::Left;
        case SDL_SCANCODE_RIGHT: return KeyCode::Right;
        default: return KeyCode::None;
    }
}

}  // namespace

Window& Window::Open(const Options& options) {
    static Window window(options);
    return window;
}

Window::Window(const Options& options) {
    if (options.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(
            fmt::format("There is no display ({}). Start the game from a desktop.", SDL_GetError()));
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    const uint32_t flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                           (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_ = SDL_CreateWindow("Velkrath", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                               options.size.y, flags);
    if (!window_ || !SDL_GL_CreateContext(window_)) {
        throw std::runtime_error(
            fmt::format("OpenGL ES 3.0 is missing ({}). Install your graphics driver or Mesa.", SDL_GetError()));
    }
    SDL_GL_SetSwapInterval(1);
}

void Window::PumpEvents(Engine& engine) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) engine.Quit();
        if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP)
            Input::Feed::Key(KeyOf(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
    }
    Int2 size;
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    Screen::SetSize(size);
}

void Window::Run(Engine& engine) {
    const auto framesSoFar = [start = SDL_GetTicks64()] { return (SDL_GetTicks64() - start) * 60 / 1000; };
    for (uint64_t played = 0; !engine.Quitting();) {
        while (framesSoFar() == played) SDL_Delay(1);
        PumpEvents(engine);
        const uint64_t before = std::exchange(played, framesSoFar());
        for (uint64_t i = 0; i < std::min<uint64_t>(played - before, kMostFramesPerDraw); ++i) engine.RunFrame();
        Renderer::DrawFrame();
        Renderer::Present();
        SDL_GL_SwapWindow(window_);
    }
}
