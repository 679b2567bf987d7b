// The terrain toolkit, which the editor and the builder both make maps with. One text must give the same map on every
// machine, so the order of every random draw and of every sum here is file format.
#pragma once

#include <span>

#include "engine/heightfield/terrain.h"
#include "game/maps/level_data.h"
#include "game/maps/level_editor_resources.h"

/// Numbers an object that generation, a stamp or a path has strewn, in the order of placing.
class ExtraObject : public Component {
public:
    int ID = 0;
};

/// The ground of the map that is being made, and what its modifications depend on.
struct MapGround {
    /// The active terrain, and the root named "WaterPlane".
    static MapGround OfScene();

    Ref<Terrain> terrain;
    Ref<Node> waterPlane;
    MapSettings settings;
    Grid<float> defHeights;           ///< As generated. Raising and lowering are measured from these.
    int lastPlacedExtraObjectID = 0;  ///< The number that the next extra object gets.
    int firstPathObjectID = 0;        ///< Objects are numbered by generation, then by stamps, then by paths.

    bool UnderWater(Vec3 point) const { return waterPlane->ActiveSelf() && point.y < waterPlane->Position().y; }
};

namespace LevelEditorTools {

std::shared_ptr<const LevelEditorResources> editorResources();
/// Ten random letters, for a map or a route.
std::string RandomName();

// ---- The scene's roots for what stands on a map. Each is made when it is missing.
Node& PropsParent();
Node& ExtraObjectsParent();
Node& RoutesParent();
Node& CliffsParent();
Node& MudStampsParent();
/// A list that stays good while the children are moved or destroyed.
std::vector<Ref<Node>> GetAllChildren(const Node& parent);
/// The props whose name contains "SpawnPoint".
std::vector<Ref<Node>> GetSpawnPoints();

// ---- Generation, from `ground.settings`

struct GenerationStep {
    const char* status;
    void (*run)(MapGround&);
};
/// All that makes a map's untouched ground, in order. They set `defHeights` and `lastPlacedExtraObjectID`.
std::span<const GenerationStep> GenerationSteps();
void Generate(MapGround& ground);

/// Level at half its height, in the first layer, without trees.
void ResetTerrain(Terrain& terrain);
void GenerateStampBasedTerrain(MapGround& ground);
/// Another kind of ground, which stored maps are not rebuilt with.
void GeneratePerlinTerrain(MapGround& ground);
/// One pass, in place, which leaves the last row and column alone.
void SmoothTerrain(Grid<float>& heights);
void ApplyWater(MapGround& ground);
void PlaceTrees(MapGround& ground);
void PlaceExtraObjects(MapGround& ground);
void PlaceCliffs(MapGround& ground);
void PaintBaseTexture(MapGround& ground);
void PaintRockAndWaterTextures(MapGround& ground);

// ---- Modifications

/// Carries out its action, then repaints the rock and sets objects and cliffs on the ground as far as that needs.
/// With `previewOnly` a cut object is hidden, not destroyed, so that a `GroundSnapshot` can bring it back.
void ApplyStamp(MapGround& ground, const TerrainStamp& stamp, bool previewOnly = false);
void ApplyPath(MapGround& ground, const TerrainPath& path, bool previewOnly = false);
/// As a rebuild replays one: the cliffs are set on the ground once, at the end of the build.
void ReplayPath(MapGround& ground, const TerrainPath& path);
// Each of a list in its order, as an author would apply them. A stored map is rebuilt by kind instead.
void ApplyAllStamps(MapGround& ground, std::span<const TerrainStamp> stamps);
void ApplyAllPaths(MapGround& ground, std::span<const TerrainPath> paths);
/// The action alone, for a run of stamps that is tidied up after once.
void ApplyStampAction(MapGround& ground, const TerrainStamp& stamp);
// These two sum the raising and lowering ones of a list, over several frames if need be, and tidy nothing up.
Routine ApplyAllHeightStamps(MapGround& ground, std::span<const TerrainStamp> stamps);
Routine ApplyAllHeightPaths(MapGround& ground, std::span<const TerrainPath> paths);

// ---- Standing on the ground

void CorrectExtraObjectsTransforms(const Terrain& terrain);
void CorrectCliffsPositions(const Terrain& terrain);
/// `going` sees each object just before it is destroyed.
void RemoveIgnoredExtraObjects(const std::vector<int>& ignoredExtraObjectsList,
                               const std::function<void(Node&)>& going);
/// Keeps the heading and tilts to the slope; with both supports, only pitches to the line between them.
void AlignByNormal(const Terrain& terrain, Node& obj, const Node* frontSupport = nullptr,
                   const Node* rearSupport = nullptr);
inline float SignedDistancePlanePoint(Vec3 planeNormal, Vec3 planePoint, Vec3 point) {
    return Dot(planeNormal, point - planePoint);
}

// ---- Mud

/// Paints the mud layer, from which the surface manager makes mud.
void ApplyMudStamps(const std::vector<MudStamp>& mudStamps, Terrain& terrain);
/// A marker with a collider and a `Projector`, whose material's "_Color" tints it.
Node& CreateMudIndicator(const MudStamp& stamp, const Terrain& terrain);
/// Gives a marker the stamp's place, turn, size and pattern.
void UpdateMudIndicator(Node& indicator, const MudStamp& stamp, const Terrain& terrain);
void ToggleMudIndicators(bool enable);

}  // namespace LevelEditorTools
