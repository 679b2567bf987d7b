// Private to the renderer: what a view is about to draw.
#pragma once

#include "engine/render/drawable.h"
#include "engine/render/gl/objects.h"
#include "engine/render/renderer.h"

namespace gl {

/// What a matrix to clip space can see.
class Frustum {
public:
    /// One that sees nothing.
    Frustum();
    explicit Frustum(const Mat4& worldToClip);
    bool Sees(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> planes_;
};

struct DrawItem {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    Instance instance;
    float distance = 0;  ///< From the eye.
    const Properties* overrides = nullptr;
    std::string_view defines;
    bool takesShadows = true;  ///< False saves reading the shadow map.
    bool mayCull = false;      ///< Whether a processor may leave out the triangles that face away, before drawing.
    const JoinedMesh* joined = nullptr;  ///< Whose mesh it is, if it was joined from parts; `partModels` places them.
    std::span<const Mat4> partModels;
};

/// Whether two items look the same, whatever their meshes.
bool LookAlike(const DrawItem& a, const DrawItem& b);

/// Items to draw in one pass. What they point to must outlive the drawing.
class DrawList {
public:
    void Add(const DrawItem& item);
    /// From near to far, with equal things as instances of one draw. With `shader`, in place of their own. Seen from
    /// `eye`, a point or a direction as `AppendFacing` takes it, what may be culled is.
    void DrawOpaque(const std::string& defines, const char* shader = nullptr, std::optional<Vec4> eye = {});
    /// In the order in which they were added, until they are drawn.
    std::span<const DrawItem> Opaque() const { return opaque_; }
    /// In their materials' order, then from far to near.
    void DrawBlended(const std::string& defines);

private:
    std::vector<DrawItem> opaque_;
    std::vector<DrawItem> blended_;
};

/// Counts all that draw lists draw.
inline Renderer::Statistics statistics;

}  // namespace gl
