#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/geometry.h"
#include "engine/render/gpu_resource.h"

/// How a vertex takes the light, each 0..255. With its colour, this lets one mesh and one material show rubber, glass
/// and chrome in a single draw.
struct Finish {
    uint8_t gloss = 0;
    uint8_t metal = 0;
    uint8_t glow = 0;
    uint8_t tint = 255;  ///< How much of the material's "_Color" it takes.
};

struct Vertex {
    Vec3 position;
    Vec3 normal = kUp;
    Vec2 uv;
    Color32 color;
    Finish finish;
};

/// Triangles, three indices each. The front of a, b, c is where (b - a) x (c - a) points.
class Mesh : public GpuResource {
public:
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    Triangle TriangleAt(int index) const;
    const Bounds& LocalBounds() const;
    /// Smooth wherever triangles share a vertex.
    void RecalculateNormals();
    void Clear();
    /// Two triangles, whose front is that of the first three corners.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    /// Joins the vertices that are the same in every way, and drops those that no triangle uses. The triangles keep
    /// their order, and the vertices come in the order that the triangles first use them.
    void Weld();
    /// A mirroring transform turns the triangles round, so that they still face outwards.
    void Append(const Mesh& other, const Mat4& transform = Mat4(1));

private:
    mutable Bounds bounds_;
    mutable uint64_t measured_ = 0;
};
using MeshPtr = std::shared_ptr<Mesh>;
