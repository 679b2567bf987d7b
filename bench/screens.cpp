/*
 * Times one menu screen, 42 gallery tiles under a window of six sliders, in two ways: painting its
 * picture alone, and drawing whole frames of it. Both benchmarks build the screen before their
 * loop, so the building is not in the figures.
 */
#include <benchmark/benchmark.h>

#include "content/screens/kit/kit.h"
#include "engine/render/renderer.h"
#include "engine/ui/painter.h"
#include "support/player.h"

namespace {

/// A menu that fills the screen, under a window.
void ShowBusyScreen(Player& player) {
    const kit::Box canvas = kit::Canvas(Node::Create("Canvas"));
    const auto tiles = kit::Page(canvas, "Garage", [] {}).Panel().Grow().Gallery(160);
    for (int i = 0; i < 42; ++i) tiles.Tile("wrench", "Item " + std::to_string(i));
    const kit::Window window(canvas, "Options");
    for (int i = 0; i < 6; ++i) window.Slider("Volume", 0, 1, 0.5f);
    player.Wait(1);
}

void ScreenPainting(benchmark::State& state) {
    Player player;
    ShowBusyScreen(player);
    for (auto _ : state) benchmark::DoNotOptimize(ui::PaintScreen());
}
BENCHMARK(ScreenPainting)->Unit(benchmark::kMillisecond);

void ScreenDrawing(benchmark::State& state) {
    Player player;
    ShowBusyScreen(player);
    player.Look();
    for (auto _ : state) {
        Renderer::DrawFrame();
        Renderer::Finish();
    }
}
// The default measure, this thread's processor time, would leave out whatever the thread spends
// waiting.
BENCHMARK(ScreenDrawing)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
