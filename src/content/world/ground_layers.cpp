/*
 * Paints the textures of the ground's layers from a table of passes in a YAML file. The table and
 * each finished texture are kept in the asset cache under their own keys, so a layer is painted
 * when it is first asked for and then shared. The names come from the same table, in its order.
 */
#include "content/world/scenery.h"
#include "engine/scene/assets.h"
#include "engine/shapes/patterns.h"
#include "engine/storage/yaml.h"

namespace {

std::shared_ptr<Yaml> Table() {
    return Assets::Cached<Yaml>("Ground", [] { return Yaml::Load("world/ground.yaml"); });
}

Texture PaintLayer(const Yaml& passes) {
    using Painter = void (*)(Texture&, const patterns::Style&);
    // In the same order as the names in `PaintLayer`, since the place of a name there is the index
    // here.
    constexpr Painter kPainters[] = {patterns::Clouds, patterns::Blotches, patterns::Blades,  patterns::Pebbles,
                                     patterns::Plates, patterns::Cracks,   patterns::Ripples, patterns::Strata};
    Texture texture(Int2(256));
    int seed = 0;
    for (const Yaml& pass : passes.Items()) {
        const int painter = pass["paint"].AsEnum<int>(
            {"clouds", "blotches", "blades", "pebbles", "plates", "cracks", "ripples", "strata"});
        // The first pass gets seed 7, the second 14, so moving a pass changes its pattern.
        patterns::Style style{.seed = seed += 7};
        pass.Required("dark", style.dark);
        style.light = pass.Get("light", style.dark);
        pass.Required("count", style.count);
        pass.Optional("size", style.size);
        // Each pass paints on what the earlier ones left.
        kPainters[painter](texture, style);
    }
    return texture;
}

}  // namespace

TerrainLayer GroundLayer(const std::string& name) {
    const std::shared_ptr<Yaml> table = Table();
    const Yaml& layer = (*table)[name];
    const TexturePtr texture = Assets::Cached<Texture>("Ground/" + name, [&] { return PaintLayer(layer["passes"]); });
    return {name, texture, layer["tile"].As<float>(), layer.Get("gloss", 0.0f)};
}

std::vector<std::string> GroundLayerNames() {
    std::vector<std::string> names;
    const std::shared_ptr<Yaml> table = Table();
    for (const Yaml& layer : table->Items()) names.push_back(layer.Key());
    return names;
}
