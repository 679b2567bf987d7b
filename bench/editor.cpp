#include <benchmark/benchmark.h>

#include "support/author.h"

namespace {

/// From the click to the end of the work, with the undoing of the preview before. The argument is the `ModAction`.
void TimePreviews(benchmark::State& state, Author& author) {
    Author::Editor().ChangeModAction(ModAction(state.range(0)));
    for (auto _ : state) author.Run("Preview");
}

void PreviewStamp(benchmark::State& state) {
    Author author;
    author.Tap("Shape");
    author.Click({250, 250});
    TimePreviews(state, author);
}
BENCHMARK(PreviewStamp)->DenseRange(0, 5)->Iterations(5)->Unit(benchmark::kMillisecond);

void PreviewPath(benchmark::State& state) {
    Author author;
    author.Tap("Shape");
    author.Tap("Path");
    author.Draw({{180, 120}, {400, 140}, {200, 300}, {420, 420}});
    if (Author::Editor().pathPositions.size() < 100) throw std::runtime_error("the path is too short");
    TimePreviews(state, author);
}
BENCHMARK(PreviewPath)->DenseRange(0, 5)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
