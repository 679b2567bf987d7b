#include "engine/render/gl/draw_list.h"

#include <unordered_map>

#include "engine/render/screen.h"

namespace gl {
namespace {

using Batch = std::vector<const DrawItem*>;

bool Mirrored(const DrawItem& item) {
    return glm::determinant(glm::mat3(item.instance.model)) < 0;
}

bool DrawAlike(const DrawItem& a, const DrawItem& b) {
    return a.mesh == b.mesh && a.partModels.data() == b.partModels.data() && LookAlike(a, b);
}

void Switch(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

void SetState(const Material& material) {
    Switch(GL_CULL_FACE, !material.doubleSided);
    Switch(GL_DEPTH_TEST, !material.onTop);
    Switch(GL_POLYGON_OFFSET_FILL, material.decal);
    Switch(GL_BLEND, material.blend != Blend::Opaque);
    glDepthMask(material.blend == Blend::Opaque);
    switch (material.blend) {
        case Blend::Additive: return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        case Blend::Multiply: return glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
        default: return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

/// The variant of a shader that does no more than this item needs.
std::string DefinesFor(const DrawItem& item) {
    std::string defines(item.defines);
    if (item.material->Find("_MainTex") || (item.overrides && item.overrides->Find("_MainTex")))
        defines += "#define TEXTURED\n";
    if (item.material->blend != Blend::Opaque) defines += "#define BLENDED\n";
    if (item.material->cutout) defines += "#define CUTOUT\n";
    if (!item.takesShadows) defines += "#define NO_SHADOW_MAP\n";
    if (item.joined) defines += "#define JOINED\n";
    return defines;
}

/// A processor that draws fills pixels on other threads, but only once it is told to start. It is told as soon as
/// those threads have finished what they were given, so that they seldom stand idle while this one goes on with the
/// next vertices, and at the latest every so many triangles. Each time costs a wait for their slowest thread, which a
/// few triangles are not worth.
class HandOver {
public:
    void Count(int triangles) {
        constexpr int kFewestTriangles = 3000;
        constexpr int kMostTriangles = 10000;
        waiting_ += triangles;
        if (waiting_ < kFewestTriangles) return;
        const bool busy = filled_ && glClientWaitSync(filled_, 0, 0) == GL_TIMEOUT_EXPIRED;
        if (busy && waiting_ < kMostTriangles) return;
        glDeleteSync(filled_);
        filled_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        glFlush();
        waiting_ = 0;
    }

private:
    int waiting_ = 0;          ///< Triangles not yet handed over.
    GLsync filled_ = nullptr;  ///< Signalled once the others have filled in all that was handed over.
};

void Count(int triangles) {
    statistics.triangles += triangles;
    ++statistics.draws;
    static HandOver handOver;
    if (Screen::ThisMachine().softwareGraphics) handOver.Count(triangles);
}

/// The indices of each instance's triangles that face the eye.
struct Facing {
    size_t first;
    int count;
};

/// A processor shades the corners of the triangles that face away before it culls them; a mesh of a few thousand
/// triangles is quicker to sift for them here. Many instances of a mesh are cheaper drawn as one.
bool WorthCulling(const Batch& batch) {
    constexpr int kFewTriangles = 64;
    constexpr int kMostInstances = 4;
    constexpr int kTrianglesToSplit = 256;  // For instances that are then drawn one by one.
    const DrawItem& item = *batch.front();
    if (!item.mayCull || item.material->doubleSided) return false;
    if (item.joined) return true;  // Drawn alone, and sifted part by part.
    const int triangles = item.mesh->TriangleCount();
    return triangles >= kFewTriangles &&
           (batch.size() == 1 || (std::ssize(batch) <= kMostInstances && triangles >= kTrianglesToSplit));
}

/// For each batch, nothing or each of its instances' triangles that face the eye, which are then uploaded.
std::vector<std::vector<Facing>> SiftFacing(const std::vector<Batch>& batches, std::optional<Vec4> eye) {
    std::vector<std::vector<Facing>> facing(batches.size());
    if (!eye || !Screen::ThisMachine().softwareGraphics) return facing;
    static std::vector<uint32_t> indices;  // Kept, so that it does not grow afresh each pass.
    indices.clear();
    for (size_t i = 0; i < batches.size(); ++i) {
        if (!WorthCulling(batches[i])) continue;
        for (const DrawItem* item : batches[i]) {
            const size_t first = indices.size();
            if (item->joined) {
                const std::vector<int>& parts = item->joined->firstTriangles;
                for (size_t part = 0; part + 1 < parts.size(); ++part)
                    AppendFacing(*item->mesh, glm::inverse(item->partModels[part]) * *eye, indices, parts[part],
                                 parts[part + 1]);
            } else {
                AppendFacing(*item->mesh, glm::inverse(item->instance.model) * *eye, indices);
            }
            facing[i].push_back({first, static_cast<int>(indices.size() - first)});
        }
    }
    if (!indices.empty()) UploadFacing(indices);
    return facing;
}

void DrawBatches(const std::vector<Batch>& batches, const std::string& defines, const char* shader,
                 std::optional<Vec4> eye = {}) {
    static std::vector<Instance> instances;
    instances.clear();
    for (const Batch& batch : batches) {
        for (const DrawItem* item : batch) instances.push_back(item->instance);
    }
    UploadInstances(instances);
    const std::vector<std::vector<Facing>> facing = SiftFacing(batches, eye);
    glPolygonOffset(-1.5f, -4);

    int first = 0;
    for (size_t i = 0; i < batches.size(); ++i) {
        const DrawItem& item = *batches[i].front();
        const auto count = static_cast<int>(batches[i].size());
        const Program& program = Program::Get(shader ? shader : item.material->shader, defines + DefinesFor(item));
        program.Use();
        program.Apply(*item.material, item.overrides);
        SetState(*item.material);
        glFrontFace(Mirrored(item) ? GL_CCW : GL_CW);
        if (item.joined) PlaceParts(*item.joined, item.partModels);
        if (facing[i].empty()) {
            DrawInstances(*item.mesh, first, count);
            Count(item.mesh->TriangleCount() * count);
        }
        for (int instance = 0; instance < std::ssize(facing[i]); ++instance) {
            const auto [from, indices] = facing[i][instance];
            if (indices > 0) DrawFacing(*item.mesh, first + instance, from, indices);
            Count(indices / 3);
        }
        first += count;
    }
    SetState(Material());
}

}  // namespace

bool LookAlike(const DrawItem& a, const DrawItem& b) {
    const bool sameOverrides = a.overrides && b.overrides ? *a.overrides == *b.overrides : a.overrides == b.overrides;
    return a.material == b.material && a.takesShadows == b.takesShadows && Mirrored(a) == Mirrored(b) && sameOverrides;
}

Frustum::Frustum() {
    planes_.fill({0, 0, 0, -1});
}

Frustum::Frustum(const Mat4& worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    for (int side = 0; side < 6; ++side) planes_[side] = rows[3] + rows[side / 2] * (side % 2 ? -1.0f : 1.0f);
}

bool Frustum::Sees(const Bounds& bounds) const {
    const Vec3 center = bounds.Center();
    const Vec3 extents = bounds.Extents();
    return std::ranges::all_of(
        planes_, [&](const Vec4& plane) { return Dot(plane, center) + Dot(glm::abs(plane), extents) + plane.w >= 0; });
}

void DrawList::Add(const DrawItem& item) {
    if (item.mesh->indices.empty()) return;
    DrawItem& added = (item.material->blend == Blend::Opaque ? opaque_ : blended_).emplace_back(item);
    if (added.overrides && added.overrides->Empty()) added.overrides = nullptr;
}

void DrawList::DrawOpaque(const std::string& defines, const char* shader, std::optional<Vec4> eye) {
    std::ranges::stable_sort(opaque_, {},
                             [](const DrawItem& item) { return std::pair(item.material->onTop, item.distance); });
    std::vector<Batch> batches;
    std::unordered_map<const Mesh*, std::vector<size_t>> batchesOfMesh;
    for (const DrawItem& item : opaque_) {
        std::vector<size_t>& known = batchesOfMesh[item.mesh];
        auto found =
            std::ranges::find_if(known, [&](size_t index) { return DrawAlike(*batches[index].front(), item); });
        if (found == known.end()) {
            found = known.insert(found, batches.size());
            batches.emplace_back();
        }
        batches[*found].push_back(&item);
    }
    DrawBatches(batches, defines, shader, eye);
}

void DrawList::DrawBlended(const std::string& defines) {
    std::ranges::stable_sort(blended_, {}, [](const DrawItem& item) {
        return std::tuple(item.material->onTop, !item.material->decal, item.material->order, -item.distance);
    });
    std::vector<Batch> batches;
    for (const DrawItem& item : blended_) {
        if (batches.empty() || !DrawAlike(*batches.back().front(), item)) batches.emplace_back();
        batches.back().push_back(&item);
    }
    DrawBatches(batches, defines, nullptr);
}

}  // namespace gl
