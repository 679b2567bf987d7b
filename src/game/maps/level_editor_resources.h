#pragma once

#include "engine/heightfield/heightfield.h"
#include "engine/render/material.h"
#include "engine/scene/template.h"

class Terrain;

/// Snapping joins props of the same type only.
enum class PropType { Road, Bridge, Crawl, Stunt, Building, General };

/// A prop as the editor's list shows it. Its template's root carries a `Prop`.
struct PropEntry {
    TemplatePtr source;
    PropType propType = PropType::General;
    std::string propName;
    TexturePtr propImage;
};

/// A kind of object that can be strewn. Each template is also in `propsDictionary`.
struct ExtraObjectArray {
    std::string displayedName;
    std::vector<TemplatePtr> templates;
    float minDistanceInterval = 0;
    int baseObjectsCount = 0;  ///< On a 500 m map at density 1.
};

/// What maps are made of. Stored maps index these lists and are rebuilt from these numbers and pictures, so all of it
/// is file format: append, and change nothing but looks.
struct LevelEditorResources {
    static constexpr int kHeightResolution = 513;
    static constexpr float kTerrainHeight = 500;
    static constexpr int kBaseLayers = 3;  ///< The first ones: those that a whole map can be covered with.
    static constexpr int kSpawnPointPropID = 0;

    std::vector<TerrainLayer> layers;
    int mudTextureID = 0;
    int rockTextureID = 0;
    int underwaterTextureID = 0;
    float minRockAngle = 0;
    float maxRockAngle = 0;

    // Square, with the weight in red and in alpha, and a border of 0.
    std::vector<TexturePtr> terrainGenerationStamps;
    std::vector<TexturePtr> stampTextures;
    std::vector<TexturePtr> mudStampTextures;
    /// The weight is the alpha of column 0, from a path's border in row 0 to its middle in the middle row.
    std::vector<TexturePtr> pathPatterns;

    int treeKinds = 0;
    int maxTreesCount = 0;
    std::vector<ExtraObjectArray> extraObjectsDictionary;
    std::vector<TemplatePtr> cliffTemplates;
    int baseCliffsCount = 0;  ///< On a 500 m map.
    float minHillAngle = 0;
    std::vector<PropEntry> propsDictionary;

    TemplatePtr routeStartTemplate;
    TemplatePtr routeCheckpointTemplate;
    TemplatePtr routeFinishTemplate;
    TemplatePtr routeIndicatorTemplate;
    TemplatePtr mudIndicatorTemplate;
    MaterialPtr routeMaterial;
    MaterialPtr waterMaterial;
    MaterialPtr frozenWaterMaterial;

    /// Gives the terrain its layers' pictures and its kinds of tree, and the scene its light, to suit a base layer.
    std::function<void(Terrain&, int mainTextureID)> applyLook;
};
