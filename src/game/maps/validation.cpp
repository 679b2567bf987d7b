/*
 * Compares the numbers of a map or route with fixed limits, and its indices with the lists in the
 * loaded resources. `Validate` for a map goes through the settings, the count of removed objects,
 * the mud, the stamps, the paths and the props, with one `Check` overload per type. These lean on
 * a few small helpers that throw at the first value out of bounds, so a normal return means that
 * all the checks passed. Nothing is corrected or clamped.
 */
#include "game/maps/validation.h"

#include <fmt/format.h>

#include "game/maps/level_editor_resources.h"

namespace {

// Wider than the editor's controls, which may grow, and narrow enough that building stays quick and finite.
constexpr float kFarthest = 10000;  // Metres from the origin.
// Ten full turns either way.
constexpr float kMostDegrees = 3600;
constexpr float kMostStrength = 10;
constexpr float kWidestPath = 100;
constexpr float kLargestMud = 100;
constexpr float kDeepestMud = 5;
constexpr float kThickestMud = 100;
constexpr float kSmallestScale = 0.05f;
constexpr float kLargestScale = 20;
constexpr int kMostJoints = 16;

template <class Number>
void Within(Number value, double least, double most, const char* what) {
    const auto exact = static_cast<double>(value);
    // Written as a negated "inside" test so that NaN, for which both comparisons are false, is
    // refused too. Testing for `exact < least || exact > most` would let it through. Both ends are
    // allowed.
    if (!(exact >= least && exact <= most)) throw std::invalid_argument(fmt::format("{} is out of range", what));
}

void EachWithin(Vec3 values, float least, float most, const char* what) {
    for (int axis = 0; axis < 3; ++axis) Within(values[axis], least, most, what);
}

void Near(Vec3 place, const char* what) {
    // The height is held to the same limit as x and z.
    EachWithin(place, -kFarthest, kFarthest, what);
}

template <class List>
void Listed(int index, const List& list, const char* what) {
    // A list of five takes 0 to 4, and an empty list refuses every index. `std::ssize` is signed,
    // like the index, so the comparison converts neither to unsigned.
    if (index < 0 || index >= std::ssize(list)) throw std::invalid_argument(fmt::format("{} is unknown", what));
}

void Check(const MapSettings& map, const LevelEditorResources& resources) {
    Within(map.terrainSize, MapSettings::kMinSize, MapSettings::kMaxSize, "its size");
    Within(map.bumpsStrength, 0, 1, "the height of its hills");
    Within(map.treesDensity, 0, 1, "the density of its trees");
    Within(map.waterHeight, 0, 1, "the height of its water");
    // The main ground must be one of the base layers, whereas a painting action may use any entry
    // of `resources.layers`.
    Within(map.mainTextureID, 0, LevelEditorResources::kBaseLayers - 1, "its ground");
    for (const ExtraObjectReference& slot : map.usedExtraObjects) {
        // -1 marks a slot without an object, so it is not looked up. Its density is still checked.
        if (slot.arrayID != -1) Listed(slot.arrayID, resources.extraObjectsDictionary, "a kind of object");
        Within(slot.density, 0, 1, "the density of its objects");
    }
}

// What `extraInt` means depends on the action: an index into the layers for painting, into the
// extra objects for adding them, or `kAddsTrees`, which is -1 and would fail as an index. For the
// other actions it is not checked.
void CheckAction(ModAction action, float strength, int extraInt, const LevelEditorResources& resources) {
    Within(strength, 0, kMostStrength, "a strength");
    if (action == ModAction::Painting) Listed(extraInt, resources.layers, "a paint");
    if (action == ModAction::AddingExtraObjects && extraInt != kAddsTrees)
        Listed(extraInt, resources.extraObjectsDictionary, "a kind of object");
}

void Check(const TerrainStamp& stamp, const LevelEditorResources& resources) {
    // An action outside 0 to 5 does nothing, so its other values need no limits. The same holds
    // for paths.
    if (!IsKnown(stamp.stampAction)) return;
    CheckAction(stamp.stampAction, stamp.stampStrength, stamp.extraInt, resources);
    Listed(stamp.stampTextureID, resources.stampTextures, "a stamp's shape");
    // A stamp has no height of its own; the 0 just makes a point that `Near` can take.
    Near(AtHeight(stamp.stampPosition, 0), "a stamp's place");
    Within(stamp.stampRotation, -kMostDegrees, kMostDegrees, "a stamp's angle");
    Within(stamp.stampSize, 0, kFarthest, "a stamp's size");
}

void Check(const TerrainPath& path, const LevelEditorResources& resources) {
    if (!IsKnown(path.pathAction)) return;
    CheckAction(path.pathAction, path.pathStrength, path.extraInt, resources);
    Listed(path.pathPattern, resources.pathPatterns, "a path's pattern");
    Within(path.pathWidth, 0, kWidestPath, "a path's width");
    // The count is checked before the loop, so a list that is too long is refused without walking
    // it.
    Within(path.pathPositions.size(), 0, LevelData::kMaxPathPoints, "a path's length");
    for (const Vec3& point : path.pathPositions) Near(point, "a path's place");
}

void Check(const MudStamp& mud, const LevelEditorResources& resources) {
    // Mud has its own list of shapes, so an index that is valid for a terrain stamp may be unknown
    // here.
    Listed(mud.stampTextureID, resources.mudStampTextures, "a mud patch's shape");
    Near(mud.stampPosition, "a mud patch's place");
    Within(mud.stampRotation, -kMostDegrees, kMostDegrees, "a mud patch's angle");
    Within(mud.stampSize, 0, kLargestMud, "a mud patch's size");
    Within(mud.mudDepth, 0, kDeepestMud, "a mud patch's depth");
    Within(mud.mudViscosity, 0, kThickestMud, "a mud patch's viscosity");
}

void Check(const PropRecord& prop, const LevelEditorResources& resources) {
    Listed(prop.propID, resources.propsDictionary, "a prop");
    Near(prop.position, "a prop's place");
    EachWithin(prop.angles, -kMostDegrees, kMostDegrees, "a prop's angle");
    // The lower limit is above zero, which refuses flat and mirrored props as well as tiny ones.
    EachWithin(prop.scale, kSmallestScale, kLargestScale, "a prop's size");
    Within(prop.currentLift, -kFarthest, kFarthest, "a prop's lift");
    // Each joint holds two corners, so at most 32 points are checked below.
    Within(prop.corners.size(), 0, kMostJoints, "the number of a prop's joints");
    for (const auto& joint : prop.corners) {
        for (const Vec3& corner : joint) Near(corner, "a prop's joint");
    }
}

}  // namespace

void Validate(const RouteRecord& route) {
    // A route with one checkpoint or none is refused.
    Within(route.checkpoints.size(), 2, LevelData::kMaxCheckpoints, "the number of a route's checkpoints");
    for (const Vec3& checkpoint : route.checkpoints) Near(checkpoint, "a checkpoint's place");
}

void Validate(const LevelData& map, const LevelEditorResources& resources) {
    constexpr int kMostIgnored = 10000;
    Check(map.settings, resources);
    Within(map.ignoredExtraObjectIDs.size(), 0, kMostIgnored, "the number of removed objects");
    // The lists are checked one after another, and the first bad element ends the whole check.
    for (const MudStamp& mud : map.mudStamps) Check(mud, resources);
    for (const TerrainStamp& stamp : map.stamps) Check(stamp, resources);
    for (const TerrainPath& path : map.paths) Check(path, resources);
    for (const PropRecord& prop : map.props) Check(prop, resources);
}
