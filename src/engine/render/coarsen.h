#pragma once

#include "engine/render/mesh.h"

/// A copy without its detail finer than `cellSize`: the vertices in each cube of that size meet at their average, and
/// the triangles that this flattens are dropped. Each vertex of the copy is one of the mesh's, moved: `origins` gets
/// their indices in the mesh.
Mesh Coarsened(const Mesh& mesh, float cellSize, std::vector<uint32_t>* origins = nullptr);
