#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/render/texture.h"

/// Values for a shader's uniforms, by name. A `Color` reaches the shader as linear light.
class Properties {
public:
    using Value = std::variant<float, Vec4, Color, TexturePtr>;

    void Set(const std::string& name, Value value) { values_[name] = std::move(value); }
    void Remove(const std::string& name) { values_.erase(name); }
    const Value* Find(const std::string& name) const {
        const auto found = values_.find(name);
        return found == values_.end() ? nullptr : &found->second;
    }
    template <class T>
    T Get(const std::string& name, T fallback = {}) const {
        const T* value = std::get_if<T>(Find(name));
        return value ? *value : fallback;
    }
    bool Empty() const { return values_.empty(); }

private:
    std::map<std::string, Value> values_;
};

enum class Blend { Opaque, Alpha, Additive, Multiply };

/// A shader and its properties. Renderers share a material; copy it to change one of them alone.
/// Unset colours and textures are white, an unset "_ST" tiling is 1 with offset 0, and the rest are 0.
class Material : public Properties {
public:
    explicit Material(std::string shader = "standard") : shader(std::move(shader)) {}
    /// The shared "standard" material, for meshes that carry their look in their vertices.
    static std::shared_ptr<Material> Standard();

    std::string name;
    std::string shader;  ///< A file under assets/shaders, without ".glsl".
    Blend blend = Blend::Opaque;
    bool doubleSided = false;
};
using MaterialPtr = std::shared_ptr<Material>;
