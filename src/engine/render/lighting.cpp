/*
 * Holds the current scene's lighting, made on first use, and blends two lightings field by field.
 */
#include "engine/render/lighting.h"

#include "engine/scene/node.h"

namespace {

/// The lighting lives on a node, and so goes with its scene.
struct SceneLighting : Component {
    Lighting lighting;
};

}  // namespace

Lighting& Lighting::Current() {
    // Once the node is gone the reference tests false, and the next call starts again from the
    // defaults.
    static Ref<SceneLighting> current;
    if (!current) current = Node::Create("Lighting").Add<SceneLighting>();
    return current->lighting;
}

Lighting Lerp(const Lighting& a, const Lighting& b, float t) {
    Lighting between;
    const auto blend = [&](auto... field) { ((between.*field = Lerp(a.*field, b.*field, t)), ...); };
    using L = Lighting;
    // A field missing from this list would keep its default in the blend.
    blend(&L::sunDirection, &L::sunColor, &L::sunIntensity, &L::shadowStrength, &L::ambientSky, &L::ambientGround,
          &L::ambientTint, &L::zenith, &L::horizon, &L::cloudCover, &L::skyRotation, &L::overcast, &L::ridgeColor,
          &L::ridgeHeight, &L::wind, &L::fogDensity);
    // Halfway between two perpendicular unit vectors the length is just 0.71.
    between.sunDirection = Normalized(between.sunDirection);
    return between;
}
