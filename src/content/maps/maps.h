// Community maps: what they are made of, the ground they are built on, and the scene they are driven in.
#pragma once

#include <string>

class LevelBuilder;
class Node;

/// Builds and drives the map that `GameState::mapToDownload` names.
inline constexpr const char* kCommunityMapScene = "CommunityMap";

/// What every map scene starts with: the terrain with the country around it, "WaterPlane" and the surface manager.
void AddMapGround();
/// Makes the node a canvas above everything else, with the builder's progress and a Cancel button.
void AddBuildCover(Node& node, LevelBuilder& builder);

void RegisterMaps();
