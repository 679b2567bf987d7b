/*
 * Times the building of a crowded community map from its serialised text. The map is made up and
 * turned into text once, outside the timed loop. Each iteration then builds it with the same
 * bench, and a failed build throws the builder's status.
 */
#include <benchmark/benchmark.h>

#include "engine/math/random.h"
#include "support/map_bench.h"

namespace {

/// 50 stamps, 10 paths of 100 points and 100 props, with every action.
LevelData BusyMap() {
    Random random(1);
    // Braces fix the order of the two draws, x before z, so that the seed gives the same map each
    // time.
    const auto place = [&] { return Vec3{random.Float(50, 450), 260, random.Float(50, 450)}; };
    LevelData map{
        .settings = {
            .seed = 1, .bumpsStrength = 0.6f, .waterEnabled = true, .usedExtraObjects = {{{0, 0.5f}, {1, 0.5f}}}}};
    for (int i = 0; i < 50; ++i)
        map.stamps.push_back({ModAction(i % 6), i % 5, XZ(place()), 7.0f * float(i), 35, 0.5f, 1});
    for (int i = 0; i < 10; ++i) {
        TerrainPath& path = map.paths.emplace_back(TerrainPath{ModAction(i % 6), {}, 10, 0.5f, i % 3, 1});
        // Each path is an arc of radius 200, with 1.5 degrees between points: path 2 runs from 72
        // to 220.5 degrees.
        for (int point = 0; point < 100; ++point)
            path.pathPositions.push_back(Vec3(250) +
                                         Euler(0, 36.0f * float(i) + 1.5f * float(point), 0) * kForward * 200.0f);
    }
    for (int i = 0; i < 100; ++i) map.props.push_back({.propID = i % 28, .position = place(), .debrisCount = 10});
    map.mudStamps = {{.stampPosition = place(), .stampSize = 20, .mudDepth = 0.3f}};
    return map;
}

/// From the text to a map that is ready to drive, with the frames in between.
void BuildCommunityMap(benchmark::State& state) {
    MapBench bench;
    bench.builder->playingScene = true;
    const std::string levelData = BusyMap().Serialize();
    for (auto _ : state) {
        if (!bench.Build(levelData)) throw std::runtime_error(bench.builder->Status());
    }
}
BENCHMARK(BuildCommunityMap)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
