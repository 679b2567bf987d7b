#include "engine/render/gl/objects.h"

#include <GLES2/gl2ext.h>

#include "engine/render/coarsen.h"

namespace gl {
namespace {

constexpr GLuint kFirstInstanceAttribute = 5;
constexpr GLuint kPartAttribute = 10;

std::vector<const Texture*> wantedSnapshots;
float anisotropy = 1;
GLuint instanceBuffer = 0;
GLuint facingBuffer = 0;
GLuint partsBuffer = 0;

struct MeshCopy {
    MeshCopy() {
        glGenVertexArrays(1, &array);
        glGenBuffers(3, buffers.data());
        glBindVertexArray(array);
        glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
        GLuint index = 0;
        const auto attribute = [&](GLint size, GLenum type, size_t offset) {
            glEnableVertexAttribArray(index);
            glVertexAttribPointer(index++, size, type, type != GL_FLOAT, sizeof(Vertex),
                                  reinterpret_cast<void*>(offset));
        };
        attribute(3, GL_FLOAT, offsetof(Vertex, position));
        attribute(3, GL_FLOAT, offsetof(Vertex, normal));
        attribute(2, GL_FLOAT, offsetof(Vertex, uv));
        attribute(4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
        attribute(4, GL_UNSIGNED_BYTE, offsetof(Vertex, finish));
    }
    ~MeshCopy() {
        glDeleteVertexArrays(1, &array);
        glDeleteBuffers(3, buffers.data());
    }

    GLuint array = 0;
    std::array<GLuint, 3> buffers{};  ///< The vertices, the indices and, for a joined mesh, the part of each vertex.
    uint64_t stamp = 0;
    int instancesFrom = -1;  ///< The first instance that its vertex array reads, if any.

    std::map<int, Mesh> coarse;  ///< By the power of two of their cell size, in quarters.
    uint64_t coarseStamp = 0;
    int steadyUses = 0;
    bool edited = false;  ///< Since it was first drawn.

    std::vector<Vec4> planes;  ///< Of each triangle: its front's direction, and how far along that it lies.
    uint64_t planesStamp = 0;
};

struct TextureCopy {
    TextureCopy() { glGenTextures(1, &id); }
    ~TextureCopy() { glDeleteTextures(1, &id); }

    GLuint id = 0;
    uint64_t stamp = 0;
};

template <class Copy>
Copy& CopyOf(const GpuResource& resource) {
    if (!resource.uploaded) resource.uploaded = std::make_shared<Copy>();
    return *static_cast<Copy*>(resource.uploaded.get());
}

MeshCopy& BindMesh(const Mesh& mesh) {
    auto& copy = CopyOf<MeshCopy>(mesh);
    glBindVertexArray(copy.array);
    if (copy.stamp == mesh.Stamp()) return copy;
    const GLenum usage = std::exchange(copy.stamp, mesh.Stamp()) ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    glBindBuffer(GL_ARRAY_BUFFER, copy.buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, std::span(mesh.vertices).size_bytes(), mesh.vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(mesh.indices).size_bytes(), mesh.indices.data(), usage);
    return copy;
}

/// The uploaded instances from `first` on, for the bound mesh.
void PointAtInstances(MeshCopy& copy, int first) {
    if (std::exchange(copy.instancesFrom, first) == first) return;
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    for (GLuint column = 0; column < sizeof(Instance) / sizeof(Vec4); ++column) {
        const GLuint attribute = kFirstInstanceAttribute + column;
        const size_t offset = first * sizeof(Instance) + column * sizeof(Vec4);
        glEnableVertexAttribArray(attribute);
        glVertexAttribDivisor(attribute, 1);
        glVertexAttribPointer(attribute, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), reinterpret_cast<void*>(offset));
    }
}

}  // namespace

void SetSampling(GLint wrap, GLint minFilter) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

void Draw(const Mesh& mesh) {
    BindMesh(mesh);
    glDrawElements(GL_TRIANGLES, 3 * mesh.TriangleCount(), GL_UNSIGNED_INT, nullptr);
}

void UploadInstances(std::span<const Instance> instances) {
    if (!instanceBuffer) glGenBuffers(1, &instanceBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, instances.size_bytes(), instances.data(), GL_STREAM_DRAW);
}

void DrawInstances(const Mesh& mesh, int first, int count) {
    PointAtInstances(BindMesh(mesh), first);
    glDrawElementsInstanced(GL_TRIANGLES, 3 * mesh.TriangleCount(), GL_UNSIGNED_INT, nullptr, count);
}

void PlaceParts(const JoinedMesh& joined, std::span<const Mat4> models) {
    auto& copy = CopyOf<MeshCopy>(joined.mesh);
    const bool fresh = copy.stamp != joined.mesh.Stamp();
    BindMesh(joined.mesh);
    if (fresh) {
        glBindBuffer(GL_ARRAY_BUFFER, copy.buffers[2]);
        glBufferData(GL_ARRAY_BUFFER, std::span(joined.partOfVertex).size_bytes(), joined.partOfVertex.data(),
                     GL_STATIC_DRAW);
        glEnableVertexAttribArray(kPartAttribute);
        glVertexAttribPointer(kPartAttribute, 1, GL_FLOAT, GL_FALSE, 0, nullptr);
    }
    // The whole block, which a shader may read all of.
    std::array<Mat4, kMostJoinedParts> block{};
    std::ranges::copy(models.first(std::min<size_t>(models.size(), kMostJoinedParts)), block.begin());
    if (!partsBuffer) glGenBuffers(1, &partsBuffer);
    glBindBufferBase(GL_UNIFORM_BUFFER, kPartsBlock, partsBuffer);
    glBufferData(GL_UNIFORM_BUFFER, sizeof block, block.data(), GL_STREAM_DRAW);
}

const Mesh& LightestForm(const Mesh& mesh, float tolerance, int fewest) {
    constexpr float kFinestCell = 1.0f / 64;
    // A mesh that has changed may keep changing, and is then not worth the work. One that has not is lightened at once,
    // so that a room filling up with vehicles is not drawn in all their detail for the first frames.
    constexpr int kSteadyUses = 20;
    if (mesh.TriangleCount() < fewest || !(tolerance >= kFinestCell)) return mesh;
    auto& copy = CopyOf<MeshCopy>(mesh);
    if (const uint64_t before = std::exchange(copy.coarseStamp, mesh.Stamp()); before != mesh.Stamp()) {
        copy.coarse.clear();
        copy.steadyUses = 0;
        copy.edited = copy.edited || before != 0;
    }
    copy.steadyUses = std::min(copy.steadyUses + 1, kSteadyUses);
    if (copy.edited && copy.steadyUses < kSteadyUses) return mesh;
    // Forms a quarter of an octave apart, so that the one drawn is nearly as light as the tolerance allows.
    constexpr int kStepsPerOctave = 4;
    const int step = static_cast<int>(std::floor(std::log2(tolerance) * kStepsPerOctave));
    const auto [form, isNew] = copy.coarse.try_emplace(step);
    if (isNew) form->second = Coarsened(mesh, std::exp2(static_cast<float>(step) / kStepsPerOctave));
    return form->second;
}

void AppendFacing(const Mesh& mesh, Vec4 eye, std::vector<uint32_t>& indices, int first, int end) {
    auto& copy = CopyOf<MeshCopy>(mesh);
    if (std::exchange(copy.planesStamp, mesh.Stamp()) != mesh.Stamp() || copy.planes.empty()) {
        copy.planes.clear();
        for (int i = 0; i < mesh.TriangleCount(); ++i) {
            const Triangle triangle = mesh.TriangleAt(i);
            const Vec3 front = Normalized(Cross(triangle.b - triangle.a, triangle.c - triangle.a));
            copy.planes.emplace_back(front, Dot(front, triangle.a));
        }
    }
    // A triangle seen edge on covers no pixel, and this slack keeps those that rounding might turn to the eye.
    constexpr float kSlack = 1e-3f;
    const Bounds& bounds = mesh.LocalBounds();
    float slack = kSlack * (Distance(Vec3(eye), bounds.Center()) + Length(bounds.Extents()));
    if (eye.w == 0) {
        eye = Normalized(eye);
        slack = kSlack;
    }
    if (end < 0) end = mesh.TriangleCount();
    // Room for all of them, and then the size of those that were kept.
    const size_t start = indices.size();
    indices.resize(start + 3 * static_cast<size_t>(end - first));
    uint32_t* kept = indices.data() + start;
    const uint32_t* corners = mesh.indices.data() + 3 * static_cast<size_t>(first);
    for (const Vec4& plane : std::span(copy.planes).subspan(first, end - first)) {
        if (Dot(Vec3(plane), Vec3(eye)) - plane.w * eye.w >= -slack) {
            std::copy_n(corners, 3, kept);
            kept += 3;
        }
        corners += 3;
    }
    indices.resize(static_cast<size_t>(kept - indices.data()));
}

void UploadFacing(std::span<const uint32_t> indices) {
    if (!facingBuffer) glGenBuffers(1, &facingBuffer);
    // Bound where no vertex array keeps it.
    glBindBuffer(GL_COPY_WRITE_BUFFER, facingBuffer);
    glBufferData(GL_COPY_WRITE_BUFFER, indices.size_bytes(), indices.data(), GL_STREAM_DRAW);
}

void DrawFacing(const Mesh& mesh, int instance, size_t first, int count) {
    PointAtInstances(BindMesh(mesh), instance);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, facingBuffer);
    glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<void*>(first * sizeof(uint32_t)), 1);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, CopyOf<MeshCopy>(mesh).buffers[1]);
}

void DrawCover() {
    // Two triangles that meet along a diagonal, which a processor that draws fills as one rectangle.
    static const Mesh* cover = [] {
        auto* mesh = new Mesh;
        for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)})
            mesh->vertices.push_back({Vec3(uv * 2.0f - 1.0f, 0), kBack, uv});
        mesh->indices = {0, 1, 2, 2, 1, 3};
        return mesh;
    }();
    glDisable(GL_CULL_FACE);
    Draw(*cover);
}

void Bind(const Texture* texture, int unit) {
    static const auto* white = new Texture({1, 1});
    if (!texture) texture = white;
    if (texture->develop) wantedSnapshots.push_back(texture);
    auto& copy = CopyOf<TextureCopy>(*texture);
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, copy.id);
    if (std::exchange(copy.stamp, texture->Stamp()) == texture->Stamp()) return;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->Size().x, texture->Size().y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture->pixels.Values().data());
    if (texture->mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    SetSampling(texture->wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE,
                texture->mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    if (anisotropy <= 1 || !texture->mipmaps) return;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, anisotropy);
}

void Refresh(const Texture& texture, const GridRect& area) {
    if (area.Empty() || CopyOf<TextureCopy>(texture).stamp != texture.Stamp()) return;
    Bind(&texture, 0);
    glTexSubImage2D(GL_TEXTURE_2D, 0, area.min.x, area.min.y, area.Size().x, area.Size().y, GL_RGBA, GL_UNSIGNED_BYTE,
                    texture.pixels.Cut(area).Values().data());
}

std::vector<const Texture*> TakeWantedSnapshots() {
    return std::exchange(wantedSnapshots, {});
}

void SetAnisotropy(float samples) {
    anisotropy = samples;
}

}  // namespace gl
