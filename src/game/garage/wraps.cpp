/*
 * Finds wrap pictures by number and draws a stack of tinted, tiled wraps into one 512 by 512
 * texture through the bake material.
 */
#include "game/garage/wraps.h"

#include <fmt/format.h>

#include <span>

#include "engine/render/snapshot.h"

TexturePtr WrapPicture(int id) {
    return id == 0 ? nullptr : Assets::Load<Texture>(fmt::format("Wraps/Wrap{}", id));
}

TexturePtr BakeWraps(const std::vector<Wrap>& layers) {
    constexpr Int2 kSize{512, 512};
    // Most vehicles have no layers, and need not hold a megabyte to say so.
    if (layers.empty()) return std::make_shared<Texture>(Int2(1), kClear);

    Material bake("Korrinth/Bake");
    // Of 15 layers, the last 12 are kept, so slot 0 takes layer 3 and slot 11 takes layer 14.
    const auto shown = std::span(layers).last(std::min<size_t>(layers.size(), kShownWrapLayers));
    for (size_t i = 0; i < kShownWrapLayers; ++i) {
        const TexturePtr picture = i < shown.size() ? WrapPicture(shown[i].ID) : nullptr;
        // Every slot gets a colour, and one without a picture gets a clear one.
        bake.Set(fmt::format("_WrapColor{}", i), picture ? shown[i].color : kClear);
        if (!picture) continue;
        bake.Set(fmt::format("_Wrap{}", i), picture);
        bake.Set(fmt::format("_Wrap{}_ST", i), WrapTiling(shown[i].Coords));
    }
    const TexturePtr baked = Snapshot::OfMaterial(bake, kSize);
    baked->mipmaps = false;
    return baked;
}
