#include "engine/render/texture.h"

#include <stb_image_write.h>

#include <fstream>

std::string Texture::EncodePng() const {
    std::string bytes;
    const auto append = [](void* to, void* data, int size) {
        static_cast<std::string*>(to)->append(static_cast<char*>(data), size);
    };
    stbi_flip_vertically_on_write(1);
    stbi_write_png_to_func(append, &bytes, Size().x, Size().y, 4, pixels.Values().data(), 0);
    return bytes;
}

void Texture::SavePng(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::binary);
    if (!(out << EncodePng()).flush()) throw std::runtime_error("cannot write " + file.string());
}
