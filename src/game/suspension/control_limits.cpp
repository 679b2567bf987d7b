#include "game/suspension/control_limits.h"

#include <algorithm>

namespace SuspensionControlLimits {
namespace {

using Rows = std::vector<SuspensionControlLimit>;

SuspensionControlLimit Range(const char* name, float min, float max, float stock = 0) {
    return {.ValueName = name, .fMin = min, .fMax = max, .fDef = stock};
}

SuspensionControlLimit Choice(const char* name, int max) {
    return {.ValueName = name, .iMax = max};
}

SuspensionControlLimit Locked(SuspensionControlLimit row) {
    row.ModifiableByPlayer = false;
    return row;
}

/// Models with the same rows: those of a common block, and their own, which replace the block's of the same name.
struct Group {
    std::vector<const char*> models;
    Rows block;
    Rows own;
};

std::vector<Group> Groups() {
    const Rows truck{Range("Stiffness", 1000, 50000, 20000),
                     Range("Damping", 100, 10000, 1000),
                     Range("Travel", 0.1f, 0.7f, 0.3f),
                     Range("Shocks size", 1, 3, 1),
                     Choice("Shocks", 2),
                     Choice("Rim", 8),
                     Choice("Tire", 7),
                     Range("Rim size", 0.5f, 1.5f, 1),
                     Range("Wheels radius", 0.5f, 1.5f, 1),
                     Range("Wheels width", 0.5f, 2, 1)};
    const Rows quad{Range("Stiffness", 1000, 50000, 20000),
                    Range("Damping", 100, 10000, 1000),
                    Range("Travel", 0.1f, 0.4f, 0.2f),
                    Range("Shocks size", 1, 3, 1),
                    Choice("Shocks", 2),
                    Locked(Choice("Rim", 3)),
                    Locked(Choice("Tire", 7)),
                    Locked(Range("Rim size", 0.5f, 1.5f, 1)),
                    Range("Wheels radius", 0.5f, 1.5f, 1),
                    Range("Wheels width", 0.5f, 2, 1)};
    return {
        {{"AssetFrontSuspension"},
         truck,
         {Range("Stiffness", 1000, 50000, 15000), Range("Damping", 100, 10000, 2000), Range("Axis width", 0, 0.15f),
          Locked(Range("Shocks offset", -0.1f, 0.1f)), Locked(Range("Shocks height", -0.05f, 0.1f)),
          Locked(Range("Middle frame width", 0, 0.15f)), Choice("Axle type", 1), Choice("Brake type", 1),
          Locked(Choice("Show arms", 1))}},
        {{"MonsterFrontSuspension"},
         truck,
         {Range("Stiffness", 8000, 50000, 15000), Range("Damping", 100, 10000, 2000), Range("Travel", 0.5f, 1.1f, 0.5f),
          Range("Shocks size", 1, 2, 1), Range("Axis width", 0, 0.07f)}},
        {{"MonsterRearSuspension"},
         truck,
         {Range("Stiffness", 8000, 50000, 15000), Range("Damping", 100, 10000, 2000), Range("Travel", 0.5f, 1.1f, 0.5f),
          Range("Shocks size", 1, 2, 1), Range("Axis width", 0, 0.07f), Range("Rear steering", 0, 1)}},
        {{"CrawlerSolidAxleFrontSuspension", "Crawler2SolidAxleFrontSuspension", "Crawler3SolidAxleFrontSuspension",
          "Crawler4SolidAxleFrontSuspension"},
         truck,
         {Range("Axis width", 0, 0.15f), Choice("Axle type", 1), Choice("Brake type", 1),
          Locked(Range("Rear steering", 0, 1))}},
        {{"CrawlerSolidAxleRearSuspension", "Crawler2SolidAxleRearSuspension", "Crawler3SolidAxleRearSuspension",
          "Crawler4SolidAxleRearSuspension"},
         truck,
         {Range("Axis width", 0, 0.15f), Choice("Axle type", 1), Choice("Brake type", 1),
          Range("Rear steering", 0, 1)}},
        {{"Crawler5SolidAxleFrontSuspension"},
         truck,
         {Range("Axis width", 0, 0.3f), Choice("Axle type", 1), Choice("Brake type", 1),
          Locked(Range("Rear steering", 0, 1))}},
        {{"Crawler5SolidAxleRearSuspension"},
         truck,
         {Range("Axis width", 0, 0.3f), Choice("Axle type", 1), Choice("Brake type", 1), Range("Rear steering", 0, 1)}},
        {{"IBeamFrontSuspension"},
         truck,
         {Range("Travel", 0.1f, 0.6f, 0.3f), Range("Axis width", 0, 0.04f), Locked(Range("Perch height", -0.05f, 0.1f)),
          Locked(Range("Perch width", -0.05f, 0.1f)), Locked(Range("Trailing arm mount width", -0.1f, 0.1f))}},
        {{"IndependentFrontSuspension"},
         truck,
         {Range("Travel", 0.1f, 0.4f, 0.3f), Choice("AWD", 1), Range("Axis width", 0, 0.1f),
          Locked(Range("Perch width", -0.03f, 0.1f)), Locked(Range("Perch height", -0.05f, 0.05f))}},
        {{"FordAFrontSuspension"}, truck, {Range("Travel", 0.1f, 0.5f, 0.3f), Range("Axis width", 0, 1)}},
        {{"TrophyFrontSuspension", "Crawler3TrophyFrontSuspension", "Crawler4TrophyFrontSuspension"},
         truck,
         {Range("Travel", 0.1f, 0.5f, 0.3f), Range("Axis width", 0, 0.1f), Locked(Range("Perch width", -0.02f, 0.1f)),
          Locked(Range("Perch height", -0.05f, 0.05f))}},
        {{"SolidAxleFrontSuspension"},
         truck,
         {Range("Axis width", 0, 0.1f), Locked(Range("Frames width", -0.1f, 0.1f)),
          Locked(Range("Front frame offset", -0.1f, 0.1f)), Locked(Range("Rear frame offset", -0.1f, 0.1f)),
          Locked(Range("Perch width", 0, 0.1f)), Locked(Range("Perch height", -0.05f, 0.1f)),
          Range("Leaf spring mount height", -0.02f, 0.02f), Choice("Spring brackets upper mount", 1)}},
        {{"SolidAxleRearSuspension"},
         truck,
         {Range("Axis width", 0, 0.1f), Range("Rear steering", 0, 1), Locked(Range("Frames width", -0.1f, 0.1f)),
          Locked(Range("Front frame offset", -0.1f, 0.1f)), Locked(Range("Rear frame offset", -0.1f, 0.1f)),
          Locked(Range("Shocks height", -0.05f, 0.1f)), Locked(Range("Shocks offset", -0.2f, 0.2f)),
          Range("Leaf spring mount height", -0.02f, 0.02f), Choice("Spring brackets upper mount", 1)}},
        {{"DoubleSolidAxleRearSuspension"},
         truck,
         {Range("Wheels radius", 0.5f, 1.3f, 1), Range("Axis width", 0, 0.1f), Range("Rear steering", 0, 1),
          Locked(Range("Frames width", -0.1f, 0.1f)), Locked(Range("Shocks height", -0.05f, 0.1f)),
          Locked(Range("Shocks offset", -0.2f, 0.2f)), Range("Leaf spring mount height", -0.02f, 0.02f),
          Choice("Spring brackets upper mount", 1)}},
        {{"ShamanRearSuspension"},
         truck,
         {Range("Wheels radius", 0.5f, 1.3f, 1), Range("Axis width", 0.03f, 0.1f, 0.05f), Range("Rear steering", 0, 1),
          Locked(Range("Frames width", -0.1f, 0.1f)), Locked(Range("Shocks height", -0.05f, 0.1f)),
          Locked(Range("Shocks offset", -0.2f, 0.2f)), Range("Leaf spring mount height", -0.02f, 0.02f),
          Choice("Spring brackets upper mount", 1)}},
        {{"ShamanFrontSuspension"},
         truck,
         {Range("Axis width", 0.03f, 0.1f, 0.05f), Locked(Range("Frames width", -0.1f, 0.1f)),
          Locked(Range("Front frame offset", -0.1f, 0.1f)), Locked(Range("Rear frame offset", -0.1f, 0.1f)),
          Locked(Range("Perch width", 0, 0.1f)), Locked(Range("Perch height", -0.05f, 0.1f)),
          Range("Leaf spring mount height", -0.02f, 0.02f), Choice("Spring brackets upper mount", 1)}},
        {{"AssetRearSuspension"},
         truck,
         {Range("Axis width", 0, 0.15f), Locked(Range("Shocks offset", -0.1f, 0.1f)),
          Locked(Range("Shocks height", -0.05f, 0.1f)), Locked(Range("Middle frame width", 0, 0.15f)),
          Range("Rear steering", 0, 1), Choice("Axle type", 1), Choice("Brake type", 1),
          Locked(Choice("Show arms", 1))}},
        {{"TrophyRearSuspension", "Crawler3TrophyRearSuspension", "Crawler4TrophyRearSuspension"},
         truck,
         {Range("Axis width", 0, 0.1f), Range("Rear steering", 0, 1), Locked(Range("Shocks offset", -0.1f, 0.1f)),
          Locked(Range("Shocks height", -0.05f, 0.05f)), Locked(Range("Trailing arms offset", -0.1f, 0.1f)),
          Locked(Range("Trailing arms height", -0.1f, 0.1f))}},
        {{"DragATVFrontSuspension", "YamahaATVFrontSuspension", "ATV4FrontSuspension", "ATV1FrontSuspension",
          "ATV2FrontSuspension", "ATV3FrontSuspension"},
         quad,
         {Range("Axis width", 0, 0.2f)}},
        {{"DragATVRearSuspension"},
         quad,
         {Range("Axis width", 0, 0.4f), Range("Rear axle offset", -0.5f, 0.5f),
          Locked(Range("Shock ups height", -0.1f, 0.1f))}},
        {{"YamahaATVRearSuspension", "ATV4RearSuspension", "ATV1RearSuspension", "ATV2RearSuspension"},
         quad,
         {Range("Axis width", 0, 0.2f), Range("Rear axle offset", 0, 0.4f),
          Locked(Range("Shock ups height", -0.1f, 0.1f)), Locked(Range("Shock ups offset", -0.1f, 0.1f))}},
        {{"PolarisUTVFrontSuspension"}, quad, {Range("Axis width", 0, 0.4f)}},
        {{"PolarisUTVRearSuspension"}, quad, {Range("Axis width", 0, 0.4f), Range("Axis offset", 0, 0.4f)}},
        {{"BugFrontSuspension"}, quad, {Range("Travel", 0.1f, 0.5f, 0.3f), Range("Axis width", 0, 0.3f)}},
        {{"BugRearSuspension"},
         quad,
         {Range("Travel", 0.1f, 0.5f, 0.3f), Range("Axis width", 0, 0.4f), Range("Axis offset", 0, 0.4f)}},
        {{"YFZ1000RUTVFrontSuspension"}, quad, {Range("Travel", 0.1f, 0.4f, 0.3f), Range("Axis width", 0, 0.4f)}},
        {{"YFZ1000UTVRearSuspension"},
         quad,
         {Range("Travel", 0.1f, 0.4f, 0.3f), Range("Axis width", 0, 0.4f), Range("Axis offset", 0, 0.4f)}},
        {{"ATV5FrontSuspension"}, quad, {Range("Travel", 0.1f, 0.3f, 0.2f), Range("Axis width", 0, 0.2f)}},
        {{"ATV5RearSuspension"},
         quad,
         {Range("Travel", 0.1f, 0.3f, 0.2f), Range("Axis width", 0, 0.2f), Range("Rear axle offset", 0, 0.4f),
          Locked(Range("Shock ups height", -0.1f, 0.1f)), Locked(Range("Shock ups offset", -0.1f, 0.1f))}},
        {{"ATV3RearSuspension"},
         quad,
         {Choice("Rim", 3), Choice("Tire", 7), Range("Axis width", 0, 0.2f), Range("Rear axle offset", 0, 0.4f),
          Locked(Range("Shock ups height", -0.1f, 0.1f)), Locked(Range("Shock ups offset", -0.1f, 0.1f))}},
        {{"DirtBikeFrontSuspension", "DirtBikeRearSuspension"},
         truck,
         {Locked(Range("Stiffness", 1000, 50000, 40000)), Locked(Range("Damping", 100, 10000, 3000)),
          Range("Travel", 0.1f, 0.5f, 0.4f), Locked(Range("Shocks size", 1, 3, 1)), Locked(Choice("Shocks", 2)),
          Choice("Rim", 2), Choice("Tire", 2), Range("Rim size", 0.5f, 1.1f, 1)}},
        {{"SnowBikeFrontSuspension"},
         {},
         {Locked(Range("Stiffness", 1000, 50000, 40000)), Locked(Range("Damping", 100, 10000, 3000)),
          Locked(Range("Travel", 0.3f, 0.7f, 0.5f))}},
        {{"SnowBikeRearSuspension"},
         {},
         {Locked(Range("Stiffness", 1000, 50000, 40000)), Locked(Range("Damping", 100, 10000, 3000)),
          Locked(Range("Travel", 0.2f, 0.6f, 0.4f))}},
    };
}

Rows Expand(const std::vector<Group>& groups) {
    Rows table;
    for (const Group& group : groups) {
        Rows rows = group.block;
        for (const SuspensionControlLimit& own : group.own) {
            const auto replaced = std::ranges::find(rows, own.ValueName, &SuspensionControlLimit::ValueName);
            (replaced == rows.end() ? rows.emplace_back() : *replaced) = own;
        }
        for (const char* model : group.models) {
            for (const SuspensionControlLimit& row : rows) table.emplace_back(row).SuspensionName = model;
        }
    }
    return table;
}

}  // namespace

const std::vector<SuspensionControlLimit>& controlLimits() {
    static const Rows kTable = Expand(Groups());
    return kTable;
}

const SuspensionControlLimit* getLimit(std::string_view suspensionName, std::string_view name) {
    for (const SuspensionControlLimit& row : controlLimits()) {
        if (row.SuspensionName == suspensionName && row.ValueName == name) return &row;
    }
    return nullptr;
}

}  // namespace SuspensionControlLimits
