/*
 * Edits and measures triangle meshes. Each method here that alters the vertices or indices ends in
 * Changed(), and the new stamp tells LocalBounds to measure again. Code that writes to the public
 * vectors directly has to call Changed() itself, or the old bounds stay in use.
 */
#include "engine/render/mesh.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <string_view>
#include <unordered_map>

Triangle Mesh::TriangleAt(int index) const {
    // Both lookups throw std::out_of_range on a bad index.
    const auto corner = [&](size_t i) { return vertices.at(indices.at(3 * size_t(index) + i)).position; };
    return {corner(0), corner(1), corner(2)};
}

const Bounds& Mesh::LocalBounds() const {
    // Stamps start at 1 and measured_ at 0, so the first call measures.
    if (std::exchange(measured_, Stamp()) != Stamp()) {
        bounds_ = {};
        for (const Vertex& vertex : vertices) bounds_.Add(vertex.position);
    }
    return bounds_;
}

void Mesh::RecalculateNormals() {
    for (Vertex& vertex : vertices) vertex.normal = {};
    for (int i = 0; i < TriangleCount(); ++i) {
        const auto [a, b, c] = TriangleAt(i);
        // The cross product is twice as long as the triangle's area, so large triangles weigh more
        // in the smoothed normal.
        for (int corner = 0; corner < 3; ++corner) vertices[indices[3 * i + corner]].normal += Cross(b - a, c - a);
    }
    // A vertex without triangles, or whose normals cancel out, has no direction to normalize and
    // points up instead.
    for (Vertex& vertex : vertices) vertex.normal = vertex.normal == Vec3() ? kUp : glm::normalize(vertex.normal);
    Changed();
}

void Mesh::Clear() {
    vertices.clear();
    indices.clear();
    Changed();
}

void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    Changed();
}

void Mesh::Weld() {
    // Compared byte by byte, which holds only while a vertex has no padding.
    static_assert(sizeof(Vertex) == 2 * sizeof(Vec3) + sizeof(Vec2) + sizeof(Color32) + sizeof(Finish));
    std::vector<Vertex> kept;
    std::unordered_map<std::string_view, uint32_t> known;
    known.reserve(vertices.size());
    for (uint32_t& index : indices) {
        const Vertex& vertex = vertices.at(index);
        // The keys look straight into `vertices`, which must therefore stay untouched until the
        // loop is done.
        const std::string_view bytes(reinterpret_cast<const char*>(&vertex), sizeof vertex);
        const auto [place, isNew] = known.emplace(bytes, static_cast<uint32_t>(kept.size()));
        if (isNew) kept.push_back(vertex);
        // Indices 5, 3, 5 become 0, 1, 0 when those two vertices differ.
        index = place->second;
    }
    vertices = std::move(kept);
    Changed();
}

void Mesh::Append(const Mesh& other, const Mat4& transform) {
    const auto first = static_cast<uint32_t>(vertices.size());
    // The inverse transpose keeps normals at right angles to their surface under uneven scaling,
    // and its determinant has the sign of the transform's own.
    const glm::mat3 turn = glm::inverseTranspose(glm::mat3(transform));
    const bool mirrored = glm::determinant(turn) < 0;
    for (Vertex vertex : other.vertices) {
        vertex.position = TransformPoint(transform, vertex.position);
        vertex.normal = Normalized(turn * vertex.normal);
        vertices.push_back(vertex);
    }
    for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        for (const size_t corner : {0, mirrored ? 2 : 1, mirrored ? 1 : 2})
            indices.push_back(first + other.indices[i + corner]);
    }
    Changed();
}
