#pragma once

#include "engine/math/random.h"
#include "engine/scene/template.h"

class Terrain;

/// One kind of thing to scatter, and where it may stand.
struct ObjectGroup {
    std::string name;
    TemplatePtr prefab;
    float count = 0;
    std::vector<std::string> terrainTextures;  ///< The names of the layers it may stand on; empty for any.
    float minSteepness = 0;
    float minDistanceInterval = 0;  ///< Metres between two copies of the group.
    float heightOffset = 0;
    float minHeight = 0;  ///< These two are fractions of the terrain's height.
    float maxHeight = 0;
    bool displayHeightPlanes = false;
    bool randomXRotation = false;
    bool randomYRotation = false;
    bool randomZRotation = false;
    bool alignByNormal = false;  ///< Points the copy's forward axis along the ground's normal.
};

/// Scatters templates over a terrain, which is taken to stand at y = 0.
class ObjectsPlacer : public Component {
public:
    std::vector<ObjectGroup> objectGroups;

    /// On the active terrain, in place of what it placed before.
    void PlaceObjects();
    /// Returns a new root "_ObjectsPlacer", with a child for each group that holds its copies.
    Node& PlaceObjectsOn(const Terrain& terrain, Random& random);
    /// Call after editing the groups: names them, and opens their bands of height where those are empty.
    void Validate();
    void DrawGuides() const;
};
