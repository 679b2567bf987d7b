// Private to the renderer: meshes, textures, shaders and targets on the graphics card.
#pragma once

#include <GLES3/gl3.h>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace gl {

inline constexpr int kShadowUnit = 15;
inline constexpr int kFrameBlock = 0;

/// Uploads what has changed, then draws.
void Draw(const Mesh& mesh);
/// Null binds a white pixel.
void Bind(const Texture* texture, int unit);

/// A file under assets/shaders, compiled with VERTEX and then FRAGMENT defined.
class Program {
public:
    /// `defines` are lines of the preprocessor. Throws with the compiler's message.
    static const Program& Get(const std::string& shader, const std::string& defines = "");

    void Use() const { glUseProgram(id_); }
    void SetModel(const Mat4& model) const;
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
    GLint model_ = -1;
    std::vector<Uniform> uniforms_;
};

/// Somewhere to draw.
class Target {
public:
    enum class Kind { ColorAndDepth, ShadowMap };

    explicit Target(Kind kind) : kind_(kind) {}

    /// Makes it the target, at this size.
    void Begin(Int2 size);
    GLuint Framebuffer() const { return framebuffer_; }
    GLuint DepthTexture() const { return depth_; }
    Int2 Size() const { return size_; }

private:
    Kind kind_;
    Int2 size_;
    GLuint framebuffer_ = 0;
    GLuint color_ = 0;
    GLuint depth_ = 0;
};

}  // namespace gl
