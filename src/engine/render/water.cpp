/*
 * Makes a blended, two-sided material from a look, and a flat mesh of one quad to show it on.
 */
#include "engine/render/water.h"

MaterialPtr WaterMaterial(const WaterLook& look) {
    auto material = std::make_shared<Material>("water");
    material->Set("_ShallowColor", look.shallow);
    material->Set("_DeepColor", look.deep);
    material->Set("_ClearDepth", look.clearDepth);
    material->Set("_Ripples", look.ripples);
    material->blend = Blend::Alpha;
    material->doubleSided = true;
    material->order = -1;
    return material;
}

MeshRenderer& AddWater(Node& node, Vec2 size, MaterialPtr material) {
    // With u and v from 0 to 1, a size of 10 by 4 puts the corners at x -5 and 5 and z -2 and 2.
    const auto corner = [&](float u, float v) { return Vertex{AtHeight((Vec2(u, v) - 0.5f) * size, 0), kUp, {u, v}}; };
    const auto sheet = std::make_shared<Mesh>();
    sheet->AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
    return AddMesh(node, sheet, std::move(material));
}
