#include "game/garage/wraps.h"

#include "engine/scene/assets.h"

namespace {

constexpr Int2 kBakeSize{512, 512};

Color Over(Color top, Color under) {
    const float alpha = top.a + under.a * (1 - top.a);
    return Lerp(under, top, top.a / alpha).WithAlpha(alpha);
}

void Lay(const Wrap& layer, Texture& baked) {
    const TexturePtr picture = WrapPicture(layer.ID);
    if (!picture) return;
    const Vec4 tiling = WrapTiling(layer.Coords);
    ForEachCell(baked.pixels.Area(), [&](int x, int y) {
        const Vec2 uv = (Vec2(x, y) + 0.5f) / Vec2(kBakeSize) * Vec2(tiling) + Vec2(tiling.z, tiling.w);
        const Int2 cell = glm::min(Int2(glm::fract(uv) * Vec2(picture->Size())), picture->Size() - 1);
        const Color ink = layer.color * picture->pixels(cell.x, cell.y);
        if (ink.a > 0) baked.pixels(x, y) = Over(ink, baked.pixels(x, y));
    });
}

}  // namespace

TexturePtr WrapPicture(int id) {
    return id == 0 ? nullptr : Assets::Load<Texture>(fmt::format("Wraps/Wrap{}", id));
}

TexturePtr BakeWraps(const std::vector<Wrap>& layers) {
    // Most vehicles have no layers, and need not hold a megabyte to say so.
    auto baked = std::make_shared<Texture>(layers.empty() ? Int2(1) : kBakeSize, kClear);
    baked->mipmaps = false;
    for (const Wrap& layer : layers) Lay(layer, *baked);
    return baked;
}
