// How long the career's menu takes to open, up to its first picture, and how fast it is drawn.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/storage/prefs.h"
#include "game/career/progress.h"
#include "support/player.h"

namespace {

// Gives the total for the frames, not the mean, which the caller works out by dividing.
// Renderer::Finish comes within the loop, so that the clock covers it for each picture.
double MillisecondsOf(Player& player, int frames) {
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < frames; ++frame) {
        player.Frames(1);
        Renderer::DrawFrame();
        Renderer::Finish();
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void CareerMenu(benchmark::State& state) {
    constexpr int kFrames = 60;
    Player player;
    player.Look();
    for (const char* key : {"ImFirstUser", "SpinWheelTutAterGamePlay"}) Prefs::SetInt(key, 1);
    for ([[maybe_unused]] auto _ : state) {
        // Both visits load the same scene in one process, so the later one starts with whatever
        // the first has left in place.
        for (const char* visit : {"first_opening ms", "later_opening ms"}) {
            Scene::Load(Career::kMenuScene);
            state.counters[visit] = MillisecondsOf(player, 2);
        }
        // Keeps the frames just after opening out of the mean taken over the next 60.
        player.Wait(6);
        state.counters["frame ms"] = MillisecondsOf(player, kFrames) / kFrames;
    }
}
BENCHMARK(CareerMenu)->Iterations(1);

}  // namespace
