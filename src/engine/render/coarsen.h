#pragma once

#include "engine/render/mesh.h"

/// A copy without its detail finer than `cellSize`: the vertices in each cube of that size meet at their average, and
/// the triangles that this flattens are dropped.
Mesh Coarsened(const Mesh& mesh, float cellSize);
