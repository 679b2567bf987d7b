/*
 * Simplifies a mesh in two passes: the first sums vertex positions per grid cell, the second
 * copies the triangles whose corners lie in three different cells, with the corners moved to the
 * cell averages.
 */
#include "engine/render/coarsen.h"

#include <array>
#include <map>
#include <span>
#include <unordered_map>

Mesh Coarsened(const Mesh& mesh, float cellSize, std::vector<uint32_t>* origins) {
    std::map<std::array<int, 3>, Vec4> cells;  // The sum of the positions in each, and their number.
    std::vector<const Vec4*> cellOf;
    for (const Vertex& vertex : mesh.vertices) {
        const Vec3 place = vertex.position / cellSize;
        // Cells centre on multiples of `cellSize`: with 0.5, x = 0.6 and x = 0.7 both round to 1.
        Vec4& cell = cells[{RoundToInt(place.x), RoundToInt(place.y), RoundToInt(place.z)}];
        cell += Vec4(vertex.position, 1);
        // Pointers into a std::map stay valid as it grows.
        cellOf.push_back(&cell);
    }
    Mesh coarse;
    std::unordered_map<uint32_t, uint32_t> kept;
    for (size_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
        const std::span corners(&mesh.indices[first], 3);
        const auto cell = [&](int corner) { return cellOf.at(corners[corner]); };
        if (cell(0) == cell(1) || cell(1) == cell(2) || cell(2) == cell(0)) continue;
        for (const uint32_t index : corners) {
            // Keyed by vertex, not by cell, so vertices that meet keep their own other attributes.
            const auto [entry, isNew] = kept.try_emplace(index, coarse.vertices.size());
            if (isNew) {
                coarse.vertices.emplace_back(mesh.vertices[index]).position = *cellOf[index] / cellOf[index]->w;
                if (origins) origins->push_back(index);
            }
            coarse.indices.push_back(entry->second);
        }
    }
    return coarse;
}
