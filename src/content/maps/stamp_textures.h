// The pictures that maps are shaped with. They are file format, and are made with whole numbers alone, so that they
// are the same on every machine. Each list may only grow.
#pragma once

#include <vector>

#include "engine/render/texture.h"

std::vector<TexturePtr> GenerationStamps();
std::vector<TexturePtr> EditingStamps();
std::vector<TexturePtr> MudStamps();
std::vector<TexturePtr> PathPatterns();
