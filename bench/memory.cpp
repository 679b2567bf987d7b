// Whether going from scene to scene leaves anything behind.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "engine/scene/scene.h"
#include "support/player.h"

namespace {

/// What has been allocated and not freed. With software drawing that includes meshes and textures.
double HeapMegabytes() {
    const auto heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / 1e6;
}

/// Makes whole rounds of the scenes, so that it always ends in the same one.
void ChangeScenes(Player& player, int atLeast) {
    for (int changes = 0; changes < atLeast;) {
        for (const std::string& scene : Scene::Names()) {
            Scene::Load(scene);
            player.Wait(1);
            player.Look();
            ++changes;
        }
    }
}

void SceneChanges(benchmark::State& state) {
    Player player;
    for ([[maybe_unused]] auto _ : state) {
        ChangeScenes(player, 20);  // Makes what is made once and kept.
        const double before = state.counters["heap MB"] = HeapMegabytes();
        ChangeScenes(player, 50);
        state.counters["growth_over_50 MB"] = HeapMegabytes() - before;
    }
}
BENCHMARK(SceneChanges)->Iterations(1);

}  // namespace
