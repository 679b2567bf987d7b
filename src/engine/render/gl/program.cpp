/*
 * Builds shader programs from text files and feeds them the values that materials hold. `Get`
 * keeps one program for each shader and set of defines. Building one compiles the same text as
 * both stages, links it and lists the uniforms that materials may set. `Apply` walks that list in
 * the order in which it was made, which keeps textures on the units their samplers were given, and
 * needs the program to be in use.
 */
#include <fmt/format.h>

#include <unordered_map>

#include "engine/core/text.h"
#include "engine/render/gl/objects.h"
#include "engine/storage/paths.h"

namespace gl {
namespace {

// An include line is replaced by the whole text of the file named between its quotes, read in the
// same way, so a file included twice appears twice.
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

// A program that fails to build throws before it is stored, so the next call tries again.
// References stay valid as the map grows, since its elements do not move.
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
        // GLSL wants the version before all else. The defines come ahead of the body so that its
        // conditions, and those of the files it includes, can test them.
        const std::string source = fmt::format("#version 300 es\n#define {}\n{}\n{}", name, defines, body);
        const char* characters = source.c_str();
        const GLuint stage = glCreateShader(type);
        glShaderSource(stage, 1, &characters, nullptr);
        glCompileShader(stage);
        glGetShaderiv(stage, GL_COMPILE_STATUS, &succeeded);
        if (!succeeded) ThrowLog(shader, stage, glGetShaderInfoLog);
        glAttachShader(id_, stage);
        // Only marks the stage for deletion; it lives on while it is attached to the program.
        glDeleteShader(stage);
    }
    glLinkProgram(id_);
    glGetProgramiv(id_, GL_LINK_STATUS, &succeeded);
    if (!succeeded) ThrowLog(shader, id_, glGetProgramInfoLog);
    FindUniforms();
}

/// A material's uniforms begin with "_"; the rest are the renderer's.
void Program::FindUniforms() {
    // Uniforms are set on the program in use. One that the shader lacks has location -1, which GL
    // ignores.
    Use();
    glUniform1i(glGetUniformLocation(id_, "noiseMap"), kNoiseUnit);
    glUniform1i(glGetUniformLocation(id_, "groundMap"), kGroundUnit);
    glUniform1i(glGetUniformLocation(id_, "shadowMap"), kShadowUnit);
    if (const GLuint block = glGetUniformBlockIndex(id_, "Frame"); block != GL_INVALID_INDEX)
        glUniformBlockBinding(id_, block, kFrameBlock);
    if (const GLuint block = glGetUniformBlockIndex(id_, "Parts"); block != GL_INVALID_INDEX)
        glUniformBlockBinding(id_, block, kPartsBlock);
    GLint count = 0;
    int unit = 0;
    glGetProgramiv(id_, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        std::array<char, 128> characters{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(id_, i, characters.size(), nullptr, &size, &type, characters.data());
        const std::string name = characters.data();
        // What a vector gets when nothing sets it: `_Color` falls back to four ones, a name ending
        // in "_ST" to 1, 1, 0, 0.
        const Vec4 unset = name.ends_with("Color") ? Vec4(1) : name.ends_with("_ST") ? Vec4(1, 1, 0, 0) : Vec4(0);
        if (!name.starts_with('_')) continue;
        uniforms_.push_back({name, glGetUniformLocation(id_, name.c_str()), type, unset});
        if (type == GL_SAMPLER_2D) glUniform1i(uniforms_.back().location, unit++);
    }
}

// An override wins over the material. A value of the wrong type counts as unset: a float becomes
// 0, a vector its `unset`.
void Program::Apply(const Properties& material, const Properties* overrides) const {
    int unit = 0;
    for (const Uniform& uniform : uniforms_) {
        const Properties::Value* value = overrides ? overrides->Find(uniform.name) : nullptr;
        if (!value) value = material.Find(uniform.name);
        // The unit advances even without a texture, or later samplers would read their
        // neighbour's.
        if (uniform.type == GL_SAMPLER_2D) {
            const auto* texture = std::get_if<TexturePtr>(value);
            Bind(texture ? texture->get() : nullptr, unit++);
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

}  // namespace gl
