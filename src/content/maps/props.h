// The props of community maps, and the markers of their routes and mud.
#pragma once

#include "engine/shapes/shapes.h"
#include "game/editor/prop.h"

namespace map_props {

/// Fills in the props, the kinds of extra object and the cliffs.
void AddProps(LevelEditorResources& resources);
void AddMarkers(LevelEditorResources& resources);

/// What every rock of a map is drawn with. Its "_Color" follows the map's look.
MaterialPtr StoneMaterial();
MaterialPtr HighlightMaterial();

// Roads and bridges: each fills in a prop that has its type already.
void Road(Prop& prop);
void ShortRoad(Prop& prop);
void RoadBend(Prop& prop);
void Crossing(Prop& prop);
void DirtTrack(Prop& prop);
void Bridge(Prop& prop);
void BridgeRamp(Prop& prop);

// Obstacles, each to be driven along z.
Mesh BigRamp();
Mesh TableTop();
Mesh Whoops();
/// The same banks without the stakes that mark them, which a vehicle drives through.
Mesh TableTopBank();
Mesh WhoopsBank();
Mesh LogSteps();
Mesh RockBed();

void SpawnPoint(SystemProp& prop);

}  // namespace map_props
