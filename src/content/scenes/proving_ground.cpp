#include "content/scenes/proving_ground.h"

#include "engine/heightfield/terrain.h"
#include "engine/math/noise.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/shapes/shapes.h"

namespace {

constexpr Vec3 kSize{500, 100, 500};
constexpr Vec2 kStart{250, 200};

float DistanceToTrail(Vec2 place) {
    return std::abs(place.x - kStart.x -
                    18 * std::sin((place.y - kStart.y) / 40) * SmoothRamp(0, 60, place.y - kStart.y));
}

TerrainLayer Speckled(const std::string& name, Color dark, Color light, float tileSize) {
    const auto colorAt = [&](Vec2 uv) { return Lerp(dark, light, 0.5f + TilingNoise(uv, {8, 8}, 5, 0, 0.75f)); };
    return {name, std::make_shared<Texture>(Texture::Painted({256, 256}, colorAt)), tileSize};
}

std::shared_ptr<Heightfield> Hills() {
    const auto data = std::make_shared<Heightfield>(513, kSize);
    Grid<float> heights = data->Heights();
    ForEachCell(heights.Area(), [&](int x, int z) {
        const Vec2 place = Vec2(x, z) * data->CellSize();
        const float wild = SmoothRamp(3, 50, DistanceToTrail(place));
        heights(x, z) = (30 + 5 * Noise(place / 90.0f) + wild * (8 + 26 * FractalNoise(place / 80.0f, 4, 1)) +
                         0.25f * Noise(place / 4.0f)) /
                        kSize.y;
    });
    data->SetHeights({0, 0}, heights);

    data->SetLayers({Speckled("Grass", Color::Hex(0x47662a), Color::Hex(0x7c9440), 14),
                     Speckled("Dirt", Color::Hex(0x70502f), Color::Hex(0xa07c50), 6),
                     Speckled("Rock", Color::Hex(0x5d5a55), Color::Hex(0x938d82), 12)});
    Grid<float> weights = data->Weights();
    ForEachCell(weights.Area(), [&](int x, int z) {
        const Vec2 place = (Vec2(x, z) + 0.5f) * data->CellSize();
        weights(x, z, 1) = SmoothRamp(3.6f, 2.2f, DistanceToTrail(place) + Noise(place / 2.5f));
        weights(x, z, 2) = (1 - weights(x, z, 1)) * SmoothRamp(30, 40, data->SteepnessAt(place));
        weights(x, z, 0) = 1 - weights(x, z, 1) - weights(x, z, 2);
    });
    data->SetWeights({0, 0}, weights);
    return data;
}

void ScatterRocks(const Terrain& terrain) {
    constexpr int kRocks = 120;
    Random random(1);
    for (int i = 0; i < kRocks; ++i) {
        const Vec2 place = kStart + random.InsideUnitCircle() * 90.0f;
        const float size = random.Float(0.8f, 3.5f);
        if (DistanceToTrail(place) < 3 + size) continue;
        const MeshPtr mesh =
            shapes::Builder().Add(shapes::Rock(Vec3(1.3f, 0.9f, 1) * size, i), {Color::Hex(0x8a857c)}).Share();
        Node& rock = terrain.node.AddChild("Rock", terrain.OnGround(AtHeight(place, 0)));
        AddMesh(rock, mesh);
        rock.Add<MeshCollider>().Set(mesh, true);
    }
}

struct Chase : Component {
    Ref<Node> target;

    void OnLateFrame() override {
        const Vec3 behind = target->Position() - Normalized(Flat(target->Forward())) * 6.5f + kUp * 2.4f;
        node.SetPosition(Lerp(node.Position(), behind, 8 * Time::Delta()));
        node.LookAt(target->Position() + kUp);
    }
};

void BuildProvingGround() {
    auto& terrain = Node::Create("Terrain").Add<Terrain>();
    terrain.data = Hills();
    terrain.node.Add<TerrainCollider>().Set(terrain.data);
    ScatterRocks(terrain);

    Node& mule = Instantiate("Proving/Mule", Pose{terrain.OnGround(AtHeight(kStart, 0)) + kUp});
    Node& camera = Node::Create("Camera");
    camera.SetPosition(mule.Position() + kBack * 8.0f);
    camera.Add<Camera>();
    camera.Add<Chase>().target = mule;
}

}  // namespace

void RegisterProvingGround() {
    Scene::Register("ProvingGround", BuildProvingGround);
}
