#include "engine/render/gl/objects.h"

#include "engine/core/text.h"
#include "engine/storage/paths.h"

namespace gl {
namespace {

struct MeshCopy {
    MeshCopy() {
        glGenVertexArrays(1, &array);
        glGenBuffers(2, buffers.data());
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
        glDeleteBuffers(2, buffers.data());
    }

    GLuint array = 0;
    std::array<GLuint, 2> buffers{};
    uint64_t stamp = 0;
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

void SetSampling(GLint wrap, GLint minFilter) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

std::string ReadShader(const std::string& file) {
    std::string source;
    for (const std::string& line : text::Split(Paths::ReadFile(Paths::Asset("shaders") / file), '\n')) {
        source += line.starts_with("#include") ? ReadShader(text::Split(line, '"').at(1)) : line + '\n';
    }
    return source;
}

template <class GetLog>
[[noreturn]] void ThrowLog(const std::string& shader, GLuint id, GetLog getLog) {
    std::array<char, 4096> log{};
    getLog(id, log.size(), nullptr, log.data());
    throw std::runtime_error(fmt::format("shader \"{}\": {}", shader, log.data()));
}

}  // namespace

void Draw(const Mesh& mesh) {
    auto& copy = CopyOf<MeshCopy>(mesh);
    glBindVertexArray(copy.array);
    if (std::exchange(copy.stamp, mesh.Stamp()) != mesh.Stamp()) {
        glBindBuffer(GL_ARRAY_BUFFER, copy.buffers[0]);
        glBufferData(GL_ARRAY_BUFFER, std::span(mesh.vertices).size_bytes(), mesh.vertices.data(), GL_STATIC_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(mesh.indices).size_bytes(), mesh.indices.data(),
                     GL_STATIC_DRAW);
    }
    glDrawElements(GL_TRIANGLES, 3 * mesh.TriangleCount(), GL_UNSIGNED_INT, nullptr);
}

void Bind(const Texture* texture, int unit) {
    static const auto* white = new Texture({1, 1});
    if (!texture) texture = white;
    auto& copy = CopyOf<TextureCopy>(*texture);
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, copy.id);
    if (std::exchange(copy.stamp, texture->Stamp()) == texture->Stamp()) return;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->Size().x, texture->Size().y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture->pixels.Values().data());
    if (texture->mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    SetSampling(texture->wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE,
                texture->mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

const Program& Program::Get(const std::string& shader, const std::string& defines) {
    static std::unordered_map<std::string, Program> programs;
    const std::string key = shader + defines;
    const auto found = programs.find(key);
    return found != programs.end() ? found->second : programs.emplace(key, Program(shader, defines)).first->second;
}

Program::Program(const std::string& shader, const std::string& defines) : id_(glCreateProgram()) {
    const std::string body = ReadShader(shader + ".glsl");
    GLint succeeded = 0;
    for (const auto& [type, name] :
         {std::pair(GL_VERTEX_SHADER, "VERTEX"), std::pair(GL_FRAGMENT_SHADER, "FRAGMENT")}) {
        const std::string source = fmt::format("#version 300 es\n#define {}\n{}\n{}", name, defines, body);
        const char* characters = source.c_str();
        const GLuint stage = glCreateShader(type);
        glShaderSource(stage, 1, &characters, nullptr);
        glCompileShader(stage);
        glGetShaderiv(stage, GL_COMPILE_STATUS, &succeeded);
        if (!succeeded) ThrowLog(shader, stage, glGetShaderInfoLog);
        glAttachShader(id_, stage);
        glDeleteShader(stage);
    }
    glLinkProgram(id_);
    glGetProgramiv(id_, GL_LINK_STATUS, &succeeded);
    if (!succeeded) ThrowLog(shader, id_, glGetProgramInfoLog);
    FindUniforms();
}

/// A material's uniforms begin with "_"; the rest are the renderer's.
void Program::FindUniforms() {
    Use();
    model_ = glGetUniformLocation(id_, "model");
    glUniform1i(glGetUniformLocation(id_, "shadowMap"), kShadowUnit);
    if (const GLuint block = glGetUniformBlockIndex(id_, "Frame"); block != GL_INVALID_INDEX)
        glUniformBlockBinding(id_, block, kFrameBlock);
    GLint count = 0;
    glGetProgramiv(id_, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        std::array<char, 128> characters{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(id_, i, characters.size(), nullptr, &size, &type, characters.data());
        const std::string name = characters.data();
        const Vec4 unset = name.ends_with("Color") ? Vec4(1) : name.ends_with("_ST") ? Vec4(1, 1, 0, 0) : Vec4(0);
        if (name.starts_with('_')) uniforms_.push_back({name, glGetUniformLocation(id_, name.c_str()), type, unset});
    }
}

void Program::SetModel(const Mat4& model) const {
    glUniformMatrix4fv(model_, 1, GL_FALSE, &model[0][0]);
}

void Program::Apply(const Properties& material, const Properties* overrides) const {
    int unit = 0;
    for (const Uniform& uniform : uniforms_) {
        const Properties::Value* value = overrides ? overrides->Find(uniform.name) : nullptr;
        if (!value) value = material.Find(uniform.name);
        if (uniform.type == GL_SAMPLER_2D) {
            const auto* texture = std::get_if<TexturePtr>(value);
            Bind(texture ? texture->get() : nullptr, unit);
            glUniform1i(uniform.location, unit++);
        } else if (uniform.type == GL_FLOAT) {
            const auto* number = std::get_if<float>(value);
            glUniform1f(uniform.location, number ? *number : 0);
        } else {
            const auto* color = std::get_if<Color>(value);
            const auto* vector = std::get_if<Vec4>(value);
            const Vec4 numbers = color ? color->Linear() : vector ? *vector : uniform.unset;
            glUniform4fv(uniform.location, 1, &numbers.x);
        }
    }
}

void Target::Begin(Int2 size) {
    if (!framebuffer_) glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size.x, size.y);
    if (std::exchange(size_, size) == size) return;

    const auto attach = [&](GLuint& texture, GLenum format, GLenum attachment) {
        glDeleteTextures(1, &texture);
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
        SetSampling(GL_CLAMP_TO_EDGE, GL_LINEAR);
        glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
    };
    glActiveTexture(GL_TEXTURE0);
    if (kind_ == Kind::ColorAndDepth) attach(color_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(depth_, kind_ == Kind::ShadowMap ? GL_DEPTH_COMPONENT16 : GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (kind_ == Kind::ShadowMap) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

}  // namespace gl
