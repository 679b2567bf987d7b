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
    bool operator==(const Properties&) const = default;

    /// A texture's scale and offset are the two halves of the vector named after it with "_ST".
    Vec4 Tiling(const std::string& texture) const { return Get(texture + "_ST", Vec4(1, 1, 0, 0)); }
    Vec2 TextureOffset(const std::string& texture) const { return {Tiling(texture).z, Tiling(texture).w}; }
    void SetTextureOffset(const std::string& texture, Vec2 offset) {
        Set(texture + "_ST", Vec4(Vec2(Tiling(texture)), offset));
    }
    void SetTextureScale(const std::string& texture, Vec2 scale) {
        Set(texture + "_ST", Vec4(scale, TextureOffset(texture)));
    }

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
    /// A new lit material: `color` ("_Color") times `texture` ("_MainTex") times the vertices' colours.
    static std::shared_ptr<Material> Lit(Color color, TexturePtr texture = nullptr, Blend blend = Blend::Opaque);
    /// The same, two-sided and untouched by light: for markers, lines and sprites.
    static std::shared_ptr<Material> Unlit(Color color = kWhite, TexturePtr texture = nullptr,
                                           Blend blend = Blend::Alpha);

    std::string name;
    std::string shader;  ///< A file under assets/shaders, without ".glsl".
    Blend blend = Blend::Opaque;
    bool doubleSided = false;
    bool cutout = false;  ///< Opaque, with holes where the alpha is under a half.
    bool decal = false;   ///< Lies on another surface and wins against it, as tyre marks do.
    bool onTop = false;   ///< Shows through whatever stands in front.
    int order = 0;        ///< Among blended materials lower ones are drawn first, and equal ones from far to near.
};
using MaterialPtr = std::shared_ptr<Material>;
