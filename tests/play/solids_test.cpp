// What stops a vehicle is drawn where it stands: no wall of air between a tower's legs, past a trunk or behind a ramp.
#include <gmock/gmock.h>

#include "game/career/level/catalogue.h"
#include "game/career/progress.h"
#include "support/level_driver.h"
#include "support/open_map.h"
#include "support/solid_check.h"

namespace {

std::vector<std::string> Faults(const std::string& where) {
    std::vector<std::string> faults;
    for (const UnseenSolid& solid : UnseenSolids()) faults.push_back(where + ": " + solid.Describe());
    return faults;
}

class EveryLevel : public testing::TestWithParam<int> {};

}  // namespace

TEST_P(EveryLevel, HasNothingSolidThatIsNotDrawn) {
    const int mode = GetParam();
    Player player;
    std::vector<std::string> faults;
    for (int level = 0; level < Career::kLevelsPerMode; ++level) {
        OpenLevel(player, mode, level);
        const std::vector<std::string> found = Faults(fmt::format("{} {}", Career::PlaceOf(mode), level + 1));
        faults.insert(faults.end(), found.begin(), found.end());
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Modes, EveryLevel, testing::Range(0, Career::kModes));

TEST(FreeRoam, HasNothingSolidThatIsNotDrawn) {
    Roamer player("Menu");
    std::vector<std::string> faults;
    for (const std::string map : {"Map1NG", "MapDesertNG"}) {
        player.Enter(map);
        const std::vector<std::string> found = Faults(map);
        faults.insert(faults.end(), found.begin(), found.end());
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}
