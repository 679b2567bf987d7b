/*
 * Keeps one fixed table that ties each suspension model's name to its axle, its class, its builder
 * and its count of load-bearing wheels. `FitAxle` looks a name up here, checks the row's side,
 * gives the row to a new `Rig` and then calls the row's builder on it. `RigNames`, which is
 * declared in rigs.h, lists the same rows for those who choose a model. The table is never changed
 * after it is built, so the references handed out stay valid until the program ends.
 */
#include "content/rigs/registry.h"

#include <stdexcept>

#include "content/rigs/rigs.h"

// The table is a local static, so it is built on the first call and can be used even while other
// files' globals are being set up. Later calls return the same vector.
const std::vector<RigKind>& RigKinds() {
    using enum Side;
    using enum RigClass;
    // A row without a last number gets the default of 2 wheels; tandems give 4. The tracked pair
    // puts all 10 on the front row and 0 on the rear. Many names share a builder, and
    // `BuildCrawlerAxle` and `BuildMonsterAxle` serve both ends, so a change to one of those
    // reaches several models. Keep names unique: a lookup stops at the first match.
    static const std::vector<RigKind> kKinds{
        {"SolidAxleFrontSuspension", Front, Truck, BuildLeafFront},
        {"SolidAxleRearSuspension", Rear, Truck, BuildLeafRear},
        {"DoubleSolidAxleRearSuspension", Rear, Truck, BuildLeafTandem, 4},
        {"ShamanFrontSuspension", Front, Truck, BuildLeafFront},
        {"ShamanRearSuspension", Rear, Truck, BuildLeafTandem, 4},
        {"AssetFrontSuspension", Front, Truck, BuildTruckFront},
        {"AssetRearSuspension", Rear, Truck, BuildTruckRear},
        {"CrawlerSolidAxleFrontSuspension", Front, Truck, BuildCrawlerAxle},
        {"CrawlerSolidAxleRearSuspension", Rear, Truck, BuildCrawlerAxle},
        {"Crawler2SolidAxleFrontSuspension", Front, Truck, BuildCrawlerAxle},
        {"Crawler2SolidAxleRearSuspension", Rear, Truck, BuildCrawlerAxle},
        {"Crawler3SolidAxleFrontSuspension", Front, Truck, BuildCrawlerAxle},
        {"Crawler3SolidAxleRearSuspension", Rear, Truck, BuildCrawlerAxle},
        {"Crawler4SolidAxleFrontSuspension", Front, Truck, BuildCrawlerAxle},
        {"Crawler4SolidAxleRearSuspension", Rear, Truck, BuildCrawlerAxle},
        {"Crawler5SolidAxleFrontSuspension", Front, Truck, BuildCrawlerAxle},
        {"Crawler5SolidAxleRearSuspension", Rear, Truck, BuildCrawlerAxle},
        {"MonsterFrontSuspension", Front, Monster, BuildMonsterAxle},
        {"MonsterRearSuspension", Rear, Monster, BuildMonsterAxle},
        {"IndependentFrontSuspension", Front, Truck, BuildIndependentFront},
        {"FordAFrontSuspension", Front, Truck, BuildHotRodFront},
        {"TrophyFrontSuspension", Front, Truck, BuildTrophyFront},
        {"Crawler3TrophyFrontSuspension", Front, Truck, BuildTrophyFront},
        {"Crawler4TrophyFrontSuspension", Front, Truck, BuildTrophyFront},
        {"IBeamFrontSuspension", Front, Truck, BuildIBeamFront},
        {"TrophyRearSuspension", Rear, Truck, BuildTrophyRear},
        {"Crawler3TrophyRearSuspension", Rear, Truck, BuildTrophyRear},
        {"Crawler4TrophyRearSuspension", Rear, Truck, BuildTrophyRear},
        {"PolarisUTVFrontSuspension", Front, SideBySide, BuildSideBySideFront},
        {"PolarisUTVRearSuspension", Rear, SideBySide, BuildSideBySideRear},
        {"YFZ1000RUTVFrontSuspension", Front, SideBySide, BuildSideBySideFront},
        {"YFZ1000UTVRearSuspension", Rear, SideBySide, BuildSideBySideRear},
        {"BugFrontSuspension", Front, SideBySide, BuildSideBySideFront},
        {"BugRearSuspension", Rear, SideBySide, BuildSideBySideRear},
        {"YamahaATVFrontSuspension", Front, Quad, BuildQuadFront},
        {"YamahaATVRearSuspension", Rear, Quad, BuildQuadRear},
        {"ATV1FrontSuspension", Front, Quad, BuildQuadFront},
        {"ATV1RearSuspension", Rear, Quad, BuildQuadRear},
        {"ATV2FrontSuspension", Front, Quad, BuildQuadFront},
        {"ATV2RearSuspension", Rear, Quad, BuildQuadRear},
        {"ATV3FrontSuspension", Front, Quad, BuildQuadFront},
        {"ATV3RearSuspension", Rear, Quad, BuildQuadRear},
        {"ATV4FrontSuspension", Front, Quad, BuildQuadFront},
        {"ATV4RearSuspension", Rear, Quad, BuildQuadRear},
        {"ATV5FrontSuspension", Front, Quad, BuildQuadFront},
        {"ATV5RearSuspension", Rear, Quad, BuildQuadRear},
        {"DragATVFrontSuspension", Front, Quad, BuildDragQuadFront},
        {"DragATVRearSuspension", Rear, Quad, BuildDragQuadRear},
        {"DirtBikeFrontSuspension", Front, Bike, BuildBikeFork, 1},
        {"DirtBikeRearSuspension", Rear, Bike, BuildBikeSwingArm, 1},
        {"SnowBikeFrontSuspension", Front, Bike, BuildSnowBikeSki, 1},
        {"SnowBikeRearSuspension", Rear, Bike, BuildSnowBikeTrack, 1},
        {"RipsawFrontSuspension", Front, Tracked, BuildTracks, 10},
        {"RipsawRearSuspension", Rear, Tracked, BuildTracksRear, 0},
    };
    return kKinds;
}

// Compares the names in table order, and the match must be exact, including upper and lower case.
// The result refers to the row in the static table, so callers may keep it.
const RigKind& FindRigKind(const std::string& name) {
    const auto found = std::ranges::find(RigKinds(), name, &RigKind::name);
    if (found == RigKinds().end()) throw std::invalid_argument("there is no suspension model \"" + name + "\"");
    return *found;
}

// Gives copies in the table's order, so the caller may sort or change the list without touching
// the table.
std::vector<std::string> RigNames() {
    std::vector<std::string> names;
    for (const RigKind& kind : RigKinds()) names.push_back(kind.name);
    return names;
}
