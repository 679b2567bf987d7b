// What landscapes are made of, by name. Every model is also a template, with its foot at the origin:
//   "Plants/..."           trees, bushes and tufts; a tree's template has a solid trunk
//   "Rocks/STONE/SHAPE"    Granite, Sandstone, Basalt or Mossy; Boulder, Block, Slab, Crag, Spire, Arch or Stones
//   "Trail/..."            markers, tyre stacks, logs, a bridge, a ramp, a gate
//   "Landmarks/..."        buildings and wrecks
// `Assets::Names<Template>("Plants/")` lists a family.
#pragma once

#include "engine/heightfield/heightfield.h"

void RegisterScenery();

/// A layer of assets/world/ground.yaml. The first word of its name is the kind of surface: Grass, DryGrass, Dirt,
/// Gravel, Rock, Sand, Mud, Snow, Ice or Riverbed. Each name has one texture. Throws for an unknown name.
TerrainLayer GroundLayer(const std::string& name);
std::vector<std::string> GroundLayerNames();

/// A plant, "Rocks/STONE/Stones" or a trail marker, for a terrain to draw in bulk. Throws for an unknown name.
TreePrototype BulkModel(const std::string& name);
