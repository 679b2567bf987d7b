// The numbers that a stamp's new objects, and those after them, get as a rebuild will place them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "game/editor/stamp_numbering.h"

namespace {

TEST(StampNumbering, AStampsNewObjectsComeBeforeThoseOfThePathsAndTheRestKeepTheirOrder) {
    // Generation and earlier stamps placed 0..9, the paths 10..14, and the new stamp 15..17.
    const StampNumbering afterPaths{.firstOfPaths = 10, .firstNew = 15, .added = 3};
    // No path yet: the stamp's objects are already where a rebuild puts them.
    const StampNumbering noPaths{.firstOfPaths = 10, .firstNew = 10, .added = 3};
    // A stamp that placed nothing moves nothing.
    const StampNumbering nothingAdded{.firstOfPaths = 10, .firstNew = 15, .added = 0};
    struct Case {
        const StampNumbering& numbering;
        int id, renumbered;
    };
    for (const Case& c : {Case{afterPaths, 0, 0},
                          {afterPaths, 9, 9},
                          {afterPaths, 10, 13},
                          {afterPaths, 14, 17},
                          {afterPaths, 15, 10},
                          {afterPaths, 17, 12},
                          {noPaths, 9, 9},
                          {noPaths, 10, 10},
                          {noPaths, 12, 12},
                          {nothingAdded, 12, 12}}) {
        EXPECT_EQ(c.numbering.Renumbered(c.id), c.renumbered) << c.id << " with paths from " << c.numbering.firstOfPaths
                                                              << " and the stamp's from " << c.numbering.firstNew;
    }
}

TEST(StampNumbering, EveryNumberIsGivenOnce) {
    const StampNumbering numbering{.firstOfPaths = 4, .firstNew = 9, .added = 6};
    std::vector<int> numbers(15);
    std::iota(numbers.begin(), numbers.end(), 0);
    std::vector<int> renumbered;
    for (const int id : numbers) renumbered.push_back(numbering.Renumbered(id));
    std::ranges::sort(renumbered);
    EXPECT_EQ(renumbered, numbers);
}

}  // namespace
