/*
 * Reads, samples, resizes and writes pictures of four 8-bit channels. Rows are flipped on both
 * reading and writing, so in memory the bottom row comes first, while files keep the usual order.
 */
#include "engine/render/texture.h"

#include <stb_image.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>

#include <fstream>

namespace {

constexpr int kChannels = 4;
constexpr int kLargestDecodedSide = 8192;

// The encoder may hand over its output in several pieces, so each is added to the end.
void AppendBytes(void* text, void* data, int size) {
    static_cast<std::string*>(text)->append(static_cast<char*>(data), size);
}

}  // namespace

std::optional<Texture> Texture::Decode(std::string_view bytes) {
    if (!bytes.starts_with("\x89PNG") && !bytes.starts_with("\xff\xd8")) return std::nullopt;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const auto length = static_cast<int>(bytes.size());
    Int2 size;
    if (!stbi_info_from_memory(data, length, &size.x, &size.y, nullptr)) return std::nullopt;
    // The size comes from the header alone, so too large a picture is refused before memory is
    // spent on its pixels.
    if (std::max(size.x, size.y) > kLargestDecodedSide) return std::nullopt;

    stbi_set_flip_vertically_on_load(1);
    const std::unique_ptr<void, void (*)(void*)> decoded(
        stbi_load_from_memory(data, length, &size.x, &size.y, nullptr, kChannels), stbi_image_free);
    if (!decoded) return std::nullopt;
    Texture texture(size);
    std::ranges::copy_n(static_cast<const Color32*>(decoded.get()), size.x * size.y, texture.pixels.Values().begin());
    return texture;
}

Color Texture::Sample(Vec2 uv) const {
    if (pixels.Values().empty()) return kClear;
    // Pixel centres lie at halves: at width 4, u = 0.5 gives 1.5, an even mix of pixels 1 and 2.
    const Vec2 place = (wrap == Wrap::Repeat ? glm::fract(uv) : glm::clamp(uv, 0.0f, 1.0f)) * Vec2(Size()) - 0.5f;
    const Int2 corner = glm::floor(place);
    const Vec2 within = place - Vec2(corner);
    const auto at = [&](Int2 step) -> Color {
        // The size is added because the corner can be -1, and % would keep the sign: (-1 + 4) % 4
        // = 3, the far edge.
        const Int2 cell = wrap == Wrap::Repeat ? (corner + step + Size()) % Size() : corner + step;
        return pixels.Clamped(cell.x, cell.y);
    };
    return Lerp(Lerp(at({0, 0}), at({1, 0}), within.x), Lerp(at({0, 1}), at({1, 1}), within.x), within.y);
}

Texture Texture::Resized(Int2 size) const {
    constexpr int kAlphaChannel = 3;
    Texture resized(size);
    resized.wrap = wrap;
    // Without pixels on either side there is no first pixel to point at below.
    if (pixels.Values().empty() || resized.pixels.Values().empty()) return resized;
    stbir_resize_uint8_srgb(&pixels(0, 0).r, Size().x, Size().y, 0, &resized.pixels(0, 0).r, size.x, size.y, 0,
                            kChannels, kAlphaChannel, 0);
    return resized;
}

std::string Texture::EncodePng() const {
    std::string bytes;
    stbi_flip_vertically_on_write(1);
    stbi_write_png_to_func(AppendBytes, &bytes, Size().x, Size().y, kChannels, pixels.Values().data(), 0);
    return bytes;
}

std::string Texture::EncodeJpeg(int quality) const {
    std::string bytes;
    stbi_flip_vertically_on_write(1);
    stbi_write_jpg_to_func(AppendBytes, &bytes, Size().x, Size().y, kChannels, pixels.Values().data(), quality);
    return bytes;
}

void Texture::SavePng(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::binary);
    // Flushing before the test brings out errors that buffering would otherwise hide until the
    // stream closes.
    if (!(out << EncodePng()).flush()) throw std::runtime_error("cannot write " + file.string());
}
