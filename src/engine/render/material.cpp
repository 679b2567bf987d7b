/*
 * Makes the stock materials: Standard hands out one cached object, while Lit and Unlit return a
 * new one on each call, which the caller may change alone.
 */
#include "engine/render/material.h"

#include "engine/scene/assets.h"

MaterialPtr Material::Standard() {
    return Assets::Cached<Material>("Materials/Standard", [] { return Material(); });
}

MaterialPtr Material::Lit(Color color, TexturePtr texture, Blend blend) {
    auto material = std::make_shared<Material>();
    material->Set("_Color", color);
    // A null texture stays unset, and so counts as white.
    if (texture) material->Set("_MainTex", std::move(texture));
    material->blend = blend;
    return material;
}

MaterialPtr Material::Unlit(Color color, TexturePtr texture, Blend blend) {
    MaterialPtr material = Lit(color, std::move(texture), blend);
    material->shader = "unlit";
    material->doubleSided = true;
    return material;
}
