/*
 * Copies a material unless `own_` shows that it is this renderer's copy already.
 */
#include "engine/render/drawable.h"

Material& Drawable::OwnMaterial() {
    if (material != own_.lock()) own_ = material = std::make_shared<Material>(*material);
    return *material;
}
