// How the models of the scenery are entered among the assets.
#pragma once

#include <functional>
#include <string>

#include "engine/shapes/shapes.h"

namespace models {

/// How a terrain treats a model that it draws in bulk.
struct Bulk {
    Vec2 trunk;  ///< Radius and height; zero for one that stops nothing.
    float drawDistance = kInfinity;
    bool sheets = false;  ///< It has faces that are seen from both sides.
    bool shadow = true;
    bool brittle = false;  ///< A vehicle knocks it over.
};

/// `Flimsy` is a hull that a vehicle knocks over.
enum class Solid { Hull, Exact, Flimsy };

/// Both register a mesh and a template under the name; the first also a `TreePrototype`.
void RegisterBulk(const std::string& name, std::function<Mesh()> make, const Bulk& bulk);
void RegisterSolid(const std::string& name, std::function<Mesh()> make, Solid solid);

void RegisterPlants();
void RegisterRocks();
void RegisterFurniture();
void RegisterLandmarks();

/// Keeps its colour whatever tint the model is given.
constexpr shapes::Look Untinted(uint32_t rgb, float gloss = 0) {
    return {.color = Color::Hex(rgb), .gloss = gloss, .tint = 0};
}

inline constexpr shapes::Look kTimber = Untinted(0x7a5a3c);
inline constexpr shapes::Look kPlank = Untinted(0xa5835a);
inline constexpr shapes::Look kOldRubber = Untinted(0x2e2e30);
inline constexpr shapes::Look kWhitewash = Untinted(0xe9e4d6);
inline constexpr shapes::Look kSignalRed = Untinted(0xd2402a);

/// A square timber between two points.
inline Mesh Beam(Vec3 from, Vec3 to, float thickness) {
    const Mesh box = shapes::Box({thickness, thickness, Distance(from, to)});
    return shapes::Builder().Add(box, Compose((from + to) / 2.0f, LookRotation(to - from))).Build();
}

}  // namespace models
