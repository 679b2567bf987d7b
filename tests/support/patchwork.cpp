/*
 * Makes a flat terrain with a collider and named surface layers, on which a test paints patches
 * and sets down a vehicle. The layers are set before the surface manager is added, and painting
 * finds them by name.
 */
#include "support/patchwork.h"

#include "content/ground/ground.h"
#include "engine/render/water.h"
#include "engine/scene/template.h"
#include "game/garage/body_parts_switcher.h"
#include "game/vehicle/player_vehicle.h"

Patchwork::Patchwork() : terrain(Node::Create("Field").Add<Terrain>()) {
    constexpr Vec3 kSize{256, 100, 256};
    terrain->data = std::make_shared<Heightfield>(257, kSize);
    // Heights are stored as fractions of the field's 100 m, so level ground at 10 m is 0.1.
    terrain->data->SetHeights({0, 0}, Grid<float>({257, 257}, 1, kLevel / kSize.y));
    terrain->data->SetLayers({{"Rock Red"}, {"Sand"}, {"Mud"}, {"Snow"}, {"Riverbed"}});
    terrain->node.Add<TerrainCollider>().Set(terrain->data);
    manager = AddSurfaces(*terrain, WaterMaterial());
}

void Patchwork::Paint(const std::string& layer, const Rect& area) const {
    const auto& layers = terrain->data->Layers();
    // The name must be one of the layers above; any other gives an index past the last of them.
    const auto index = static_cast<int>(std::ranges::find(layers, layer, &TerrainLayer::name) - layers.begin());
    Grid<float> weights(Int2(area.Size()), static_cast<int>(layers.size()));
    ForEachCell(weights.Area(), [&](int x, int z) { weights(x, z, index) = 1; });
    terrain->data->SetWeights(Int2(area.min), weights);
}

CustomVP::CarController& Patchwork::AddMule(Vec2 place) const {
    // Set down 0.8 m above the ground, to drop onto its wheels.
    Node& mule = Instantiate("Proving/Mule", Pose{AtHeight(place, kLevel + 0.8f)});
    mule.GetOrAdd<BodyPartsSwitcher>();
    PlayerVehicle::Register(PlayerVehicle::Source::FreeRoam, &mule);
    return mule.Require<CustomVP::CarController>();
}
