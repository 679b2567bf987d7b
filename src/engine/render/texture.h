#pragma once

#include <filesystem>
#include <functional>
#include <string>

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

    /// From the bytes of a PNG or JPEG file. Nothing for anything else, and for a picture too large to be meant well.
    static std::optional<Texture> Decode(std::string_view bytes);

    Grid<Color32> pixels;
    Wrap wrap = Wrap::Repeat;
    bool mipmaps = true;
    /// Set while a snapshot is still to be taken; see snapshot.h.
    mutable std::function<Grid<Color32>()> develop;

    Int2 Size() const { return pixels.Size(); }
    /// Blended between the pixels, and wrapped as `wrap` says.
    Color Sample(Vec2 uv) const;
    Texture Resized(Int2 size) const;
    std::string EncodePng() const;
    /// `quality` is 1..100.
    std::string EncodeJpeg(int quality = 75) const;
    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;
};
using TexturePtr = std::shared_ptr<Texture>;
