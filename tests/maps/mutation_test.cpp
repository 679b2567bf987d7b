// A stranger's map can hold anything. VELKRATH_MUTATIONS multiplies the number of texts that are tried.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/math/random.h"
#include "support/map_bench.h"
#include "support/mutations.h"

namespace {

// Applies a few random edits to its own copy of the text. The draws depend on the generator alone,
// so a seed gives the same texts again.
std::string Mutated(std::string data, Random& random) {
    static constexpr std::array kValues{"0",    "-1",  "1",     "2",          "3",           "4",    "5",  "7",
                                        "10",   "100", "10000", "-9999",      "1E-30",       "1E30", "-0", "NaN",
                                        "True", "",    "0.05",  "2147483647", "-2147483648", "|",    "\n", "1/1"};
    constexpr const char* kSeparators = "\n|/!;";
    for (int edits = random.Int(1, 12); edits > 0; --edits) {
        const size_t at = random.Int(0, static_cast<int>(data.size()));
        // If no separator comes before, npos + 1 wraps to 0, the start of the text.
        const size_t field = data.find_last_of(kSeparators, at) + 1;
        switch (random.Int(0, 12)) {
            case 0: data[at] = static_cast<char>(random.Next()); break;
            case 1: data.erase(at, random.Int(1, 20)); break;
            case 2: data.insert(at, data.substr(field, random.Int(1, 60))); break;
            // Swaps a whole field for a value that is often at or past a limit, which keeps the
            // rest readable and gets further into the reader than broken text would. In the last
            // field the length is huge, and replace cuts it at the end.
            default: data.replace(field, data.find_first_of(kSeparators, field) - field, random.Pick(kValues));
        }
    }
    return data;
}

class MapMutations : public testing::TestWithParam<int> {};

TEST_P(MapMutations, EachTextIsBuiltOrRefused) {
    // One bench serves all texts of a seed, so each build also starts from whatever the previous
    // one left behind.
    MapBench bench;
    bench.builder->playingScene = true;
    Random random(GetParam());
    int built = 0;
    std::chrono::duration<double> slowestRefusal{};
    const int texts = Scaled(25);
    for (int i = 0; i < texts; ++i) {
        const std::string levelData = Mutated(SampleMapText(), random);
        // Taken after the text is made, so only the build is timed, and the time is used only for
        // refusals.
        const auto start = std::chrono::steady_clock::now();
        if (!bench.Build(levelData)) {
            slowestRefusal =
                std::max<decltype(slowestRefusal)>(slowestRefusal, std::chrono::steady_clock::now() - start);
            continue;
        }
        ++built;
        const std::vector<float>& weights = bench.Data().Weights().Values();
        // NaN fails both comparisons and is caught as well.
        ASSERT_TRUE(std::ranges::all_of(weights, [](float weight) { return weight >= 0 && weight <= 1; })) << levelData;
    }
    // Both outcomes have to occur: if nothing were built, or nothing refused, the edits would be
    // too rough or too mild to test much.
    EXPECT_GT(built, 0);
    EXPECT_LT(built, texts);
    RecordProperty("built", built);
    RecordProperty("slowestRefusalSeconds", std::to_string(slowestRefusal.count()));
}

// The end of Range is excluded, so the seeds are 1 to 4.
INSTANTIATE_TEST_SUITE_P(Seeds, MapMutations, testing::Range(1, 5));

}  // namespace
