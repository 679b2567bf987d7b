// What a stranger's map must keep to before any of it is built. Each check throws `std::invalid_argument`, saying why.
#pragma once

#include "game/maps/level_data.h"

void Validate(const RouteRecord& route);
/// All but its routes, and the lengths of the lists that the text counts.
void Validate(const LevelData& map, const LevelEditorResources& resources);
