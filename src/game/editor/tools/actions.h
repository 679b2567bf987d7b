// The toolkit's actions, each for any brush.
#pragma once

#include "game/editor/level_editor_tools.h"
#include "game/editor/tools/brush.h"

namespace LevelEditorTools {

void ApplySmooth(Terrain& terrain, const Brush& brush);
void ApplyPaint(Terrain& terrain, const Brush& brush, int layer);
void ApplyAddExtraObjects(MapGround& ground, const Brush& brush);
void ApplyRemoveExtraObjects(MapGround& ground, const Brush& brush, bool previewOnly);

}  // namespace LevelEditorTools
