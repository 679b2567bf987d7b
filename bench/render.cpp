// How fast a landscape with a truck in it is drawn, at 1280x720 and with whatever draws on this machine.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "support/player.h"

namespace {

void Draw(benchmark::State& state, int quality) {
    Player player("ProvingGround");
    Screen::SetQuality(quality);
    player.Wait(1);
    player.Look();
    player.Hold(KeyCode::W);

    // The median leaves out the frames that build a shader, and those that another program held up.
    std::vector<double> seconds;
    const std::clock_t processorAtStart = std::clock();
    for ([[maybe_unused]] auto _ : state) {
        player.Frames(1);
        const auto start = std::chrono::steady_clock::now();
        Renderer::DrawFrame();
        Renderer::Finish();
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(seconds);
    state.counters["rate frames/s"] = 1 / seconds[seconds.size() / 2];
    state.counters["processor ms"] = 1000.0 * (std::clock() - processorAtStart) / CLOCKS_PER_SEC / seconds.size();
    state.counters["draws calls"] = Renderer::LastFrame().draws;
    state.counters["triangles thousand"] = Renderer::LastFrame().triangles / 1000.0;
}

BENCHMARK_CAPTURE(Draw, quality3, 3)->Iterations(200);
BENCHMARK_CAPTURE(Draw, quality0, 0)->Iterations(200);

}  // namespace
