// Private to the renderer: meshes, textures, shaders and targets on the graphics card.
#pragma once

#include <GLES3/gl3.h>

#include <array>
#include <span>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace gl {

// The texture units of the samplers in common.glsl.
inline constexpr int kNoiseUnit = 13;
inline constexpr int kGroundUnit = 14;
inline constexpr int kShadowUnit = 15;
inline constexpr int kFrameBlock = 0;
inline constexpr int kPartsBlock = 1;
/// As many as the "Parts" block of common.glsl holds.
inline constexpr int kMostJoinedParts = 64;

/// What the shaders read as `model` and `instanceTint`.
struct Instance {
    Mat4 model{1};
    Vec4 tint{1};
};

/// Uploads what has changed, then draws.
void Draw(const Mesh& mesh);
/// Replaces the instances that `DrawInstances` picks from.
void UploadInstances(std::span<const Instance> instances);
void DrawInstances(const Mesh& mesh, int first, int count);
/// Parts joined into one mesh, each in its own space: every vertex names its part.
struct JoinedMesh {
    Mesh mesh;
    std::vector<float> partOfVertex;
    std::vector<int> firstTriangles;  ///< Of each part, and then the end.
};
/// Has the joined mesh's next draws put each part where `models` puts it.
void PlaceParts(const JoinedMesh& joined, std::span<const Mat4> models);
/// Fewer triangles than this are not worth lightening, unless the mesh is drawn with others.
inline constexpr int kFewestToLighten = 100;
/// The mesh, or a lighter copy that is wrong by less than `tolerance` of its units, if it has at least `fewest`
/// triangles. Valid until the mesh changes.
const Mesh& LightestForm(const Mesh& mesh, float tolerance, int fewest = kFewestToLighten);
/// Adds the triangles of the mesh that may face `eye`, as three indices each. In the mesh's own space, `eye` is a point
/// (w 1), or the direction towards an eye without perspective (w 0). The others would be culled, but only once their
/// corners had been shaded.
/// Only the triangles from `first` to `end` are sifted, if those are given.
void AppendFacing(const Mesh& mesh, Vec4 eye, std::vector<uint32_t>& indices, int first = 0, int end = -1);
/// Replaces the indices that `DrawFacing` picks from.
void UploadFacing(std::span<const uint32_t> indices);
/// One of the uploaded instances, with `count` of the uploaded indices from `first` on.
void DrawFacing(const Mesh& mesh, int instance, size_t first, int count);
/// Covers the target: `position.xy` is -1..1 over it and `uv` 0..1.
void DrawCover();

/// Null binds a white pixel.
void Bind(const Texture* texture, int unit);
/// In place of `Changed`, when only these pixels of a texture without mipmaps have been edited.
void Refresh(const Texture& texture, const GridRect& area);
/// The snapshots that have been bound, since the last call, before they were taken.
std::vector<const Texture*> TakeWantedSnapshots();
/// Sharpens tiled textures at a low angle, from their next upload on. 1 is off.
void SetAnisotropy(float samples);

/// A file under assets/shaders, compiled with VERTEX and then FRAGMENT defined.
class Program {
public:
    /// `defines` are lines of the preprocessor. Throws with the compiler's message.
    static const Program& Get(const std::string& shader, const std::string& defines = "");

    void Use() const { glUseProgram(id_); }
    void Apply(const Properties& material, const Properties* overrides = nullptr) const;

private:
    struct Uniform {
        std::string name;
        GLint location;
        GLenum type;
        Vec4 unset;
    };

    Program(const std::string& shader, const std::string& defines);
    void FindUniforms();

    GLuint id_ = 0;
    std::vector<Uniform> uniforms_;
};

/// Somewhere to draw. It lasts as long as the context.
class Target {
public:
    /// A `Window` target is the window's own back buffer, which has no depth and no texture. A `ShadowMap` is read by
    /// comparing with its depths, a `Depth` map by its depths themselves.
    enum class Kind { Color, ColorAndDepth, ShadowMap, Depth, Window };

    explicit Target(Kind kind) : kind_(kind) {}

    /// Makes it the target, at this size. With several samples it has no texture, and must be copied at its own size.
    void Begin(Int2 size, int samples = 1);
    /// Stretches the picture over another target, which it then begins. Leaves depth, blending and scissors off.
    void CopyTo(Target& other, Int2 size) const;
    void BindTexture(int unit) const;
    Grid<Color32> Read() const;
    GLuint Framebuffer() const { return framebuffer_; }
    Int2 Size() const { return size_; }

private:
    void Allocate();

    Kind kind_;
    Int2 size_;
    int samples_ = 1;
    GLuint framebuffer_ = 0;
    GLuint texture_ = 0;
    std::array<GLuint, 2> renderbuffers_{};
};

/// For the bound texture.
void SetSampling(GLint wrap, GLint minFilter);

}  // namespace gl
