// The exchangeable parts and the engines, each made to fit the mounts of one body.
#pragma once

#include "content/vehicles/body/draft.h"
#include "game/garage/part_groups.h"

namespace body {

/// The name of the alternative that leaves a place empty.
inline constexpr const char* kNoPart = "None";

struct Fitting {
    std::string name;
    std::function<Mesh()> make;  ///< Empty for a part that shows nothing.
    bool bodyPaint = false;      ///< Its tint is the body's paint, and not the group's colour.
};

struct FittingGroup {
    std::string name;
    PartType type = PartType::Other;
    std::vector<Fitting> fittings;
};

/// Every group that the body has mounts for. `scale` is 1 on a truck, and smaller on lighter vehicles.
std::vector<FittingGroup> FittingGroups(const Mounts& mounts, float scale);
Vec3 WinchPlace(const Mounts& mounts, float scale);

/// A V8, or a single cylinder for a vehicle with a saddle. The origin is the middle of the stock engine's top.
Mesh EngineMesh(EngineType type, bool single);

}  // namespace body
