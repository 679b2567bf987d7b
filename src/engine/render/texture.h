#pragma once

#include <filesystem>

#include "engine/math/color.h"
#include "engine/math/grid.h"
#include "engine/render/gpu_resource.h"

/// A picture whose pixels stay readable. Row 0 is the bottom one.
class Texture : public GpuResource {
public:
    enum class Wrap { Repeat, Clamp };

    Texture() = default;
    explicit Texture(Int2 size, Color32 fill = {}) : pixels(size, 1, fill) {}

    /// Asks `colorAt(Vec2 uv)` for the middle of each pixel.
    template <class Painter>
    static Texture Painted(Int2 size, Painter colorAt) {
        Texture texture(size);
        ForEachCell(texture.pixels.Area(),
                    [&](int x, int y) { texture.pixels(x, y) = colorAt((Vec2(x, y) + 0.5f) / Vec2(size)); });
        return texture;
    }

    Grid<Color32> pixels;
    Wrap wrap = Wrap::Repeat;
    bool mipmaps = true;

    Int2 Size() const { return pixels.Size(); }
    std::string EncodePng() const;
    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;
};
using TexturePtr = std::shared_ptr<Texture>;
