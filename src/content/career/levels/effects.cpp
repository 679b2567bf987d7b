// The sparks, flames and confetti of a level.
#include "content/career/levels/props.h"
#include "content/screens/kit/hooks.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/scene/template.h"

namespace props {
namespace {

using Range = ParticleSystem::Range;

constexpr Color kFlame = Color::Hex(0xffa030);
constexpr Color kEmber = Color::Hex(0xe03808);

ParticleSystem& Emitter(Node& node, ParticleLook look, Color color, Range size, Range speed, Range lifetime) {
    auto& particles = node.Add<ParticleSystem>();
    particles.material = ParticleMaterial(look);
    particles.color = color;
    particles.size = size;
    particles.speed = speed;
    particles.lifetime = lifetime;
    particles.fadeIn = 0;
    return particles;
}

ParticleSystem& Burst(ParticleSystem& particles, int count, float spread = 180) {
    particles.loop = false;
    particles.burst = count;
    particles.spread = spread;
    return particles;
}

/// A child that throws its particles upwards.
Node& Upright(Node& root, float height) {
    return root.AddChild("Emitter", kUp * height, Euler(-90, 0, 0));
}

ParticleSystem& Fireball(Node& node) {
    ParticleSystem& flames = Burst(Emitter(node, ParticleLook::Spark, kFlame, {1.2f, 2.4f}, {3, 11}, {0.4f, 0.9f}), 50);
    flames.endColor = kEmber;
    flames.drag = 3.5f;
    flames.gravity = -0.4f;
    return flames;
}

/// A white-hot flash inside orange billows, grey smoke that rises after them, and the barrel's pieces.
/// The smoke is pale and fades in, so that it never shows as a dark disc in front of the flames.
void Blast(Node& root) {
    root.SetLocalPosition(kUp);
    ParticleSystem& core =
        Burst(Emitter(root, ParticleLook::Spark, Color::Hex(0xfff2c0, 0.8f), {0.9f, 1.5f}, {1, 3}, {0.12f, 0.25f}), 6);
    core.endColor = kFlame;
    core.growth = 2;
    // Flat orange billows rather than more glow, which would add up to a white wall round the vehicle.
    ParticleSystem& flames =
        Burst(Emitter(root, ParticleLook::Puff, Color::Hex(0xffc040), {0.6f, 1.1f}, {3, 7}, {0.35f, 0.7f}), 16);
    flames.endColor = Color::Hex(0xd04010);
    flames.growth = 2;
    flames.drag = 3;
    flames.gravity = -0.3f;
    ParticleSystem& smoke = Burst(Emitter(Upright(root, 0.3f), ParticleLook::Puff, Color::Hex(0x6e6660, 0.6f),
                                          {0.7f, 1.2f}, {1, 4}, {1.6f, 2.6f}),
                                  12, 60);
    smoke.fadeIn = 0.2f;
    smoke.growth = 3;
    smoke.drag = 1.5f;
    smoke.gravity = -0.3f;
    ParticleSystem& pieces =
        Burst(Emitter(Upright(root, 0), ParticleLook::Slip, kRed.color, {0.12f, 0.26f}, {6, 12}, {1, 1.7f}), 14, 55);
    pieces.otherColor = kSoot.color;
    pieces.gravity = 1;
    pieces.spin = 700;
}

/// The box round the vehicle that carries an effect, in the vehicle's own space.
Bounds CarrierBounds(const Node& effect) {
    Node& vehicle = *effect.Parent();
    const Mat4 toVehicle = glm::inverse(vehicle.Matrix());
    Bounds bounds;
    for (const MeshRenderer* part : ShownMeshes(vehicle)) {
        if (part->mesh) bounds.Add(part->mesh->LocalBounds().Transformed(toVehicle * part->node.Matrix()));
    }
    return bounds;
}

/// Fits an effect to its vehicle, be that a quad or a monster truck, once it is on it.
struct Fitting : Component {
    std::function<void(const Bounds& vehicle)> fit;

    void OnStart() override { fit(CarrierBounds(node)); }
};

/// Tongues of flame, which stay with their node: left behind, they would be driven through.
ParticleSystem& Tongues(Node& node, ParticleLook look, Color color, Color endColor) {
    ParticleSystem& flames = Emitter(node, look, color, {}, {}, {0.25f, 0.5f});
    flames.endColor = endColor;
    flames.facing = ParticleSystem::Facing::Velocity;
    flames.followsNode = true;
    flames.growth = 0.25f;
    flames.fadeOut = 0.3f;
    return flames;
}

/// Flames and smoke that burn for as long as `leader` does.
void AddBlaze(Node& node, Vec3 vehicleSize, const ParticleSystem& leader) {
    ParticleSystem& flames = Tongues(node, ParticleLook::Dot, Color::Hex(0xffc020), kEmber);
    flames.rate = 80;
    ParticleSystem& smoke = Emitter(node, ParticleLook::Puff, Color::Hex(0x2c2826, 0.4f), {}, {}, {0.6f, 1});
    smoke.rate = 8;
    smoke.fadeIn = 0.5f;
    smoke.growth = 2.2f;
    smoke.followsNode = true;
    for (ParticleSystem* part : {&flames, &smoke}) {
        part->Stop();
        part->playOnEnable = false;
        part->spread = 10;
        part->box = {0.15f * vehicleSize.z, 0.1f * vehicleSize.x, 0};
        part->size = {0.2f * vehicleSize.x, 0.34f * vehicleSize.x};
        part->speed = {vehicleSize.y, 1.9f * vehicleSize.y};
        kit::EachFrame(node, [part, &leader] { leader.Playing() ? part->Play() : part->Stop(); });
    }
}

/// It leans out of both sides of the bonnet, where it shows from behind the cab and leaves the road in view.
void VehicleFire(Node& root) {
    ParticleSystem& glow = Emitter(root, ParticleLook::Spark, kFlame.WithAlpha(0.5f), {}, {0.2f}, {0.2f, 0.4f});
    glow.playOnEnable = false;
    glow.followsNode = true;
    glow.rate = 25;
    root.Add<Fitting>().fit = [&root, &glow](const Bounds& vehicle) {
        const Vec3 size = vehicle.Size();
        root.SetLocalPosition(vehicle.min + size * Vec3(0.5f, 0.5f, 0.78f));
        glow.box = {0.7f * size.x, 0, 0.15f * size.z};
        glow.size = {0.25f * size.x, 0.4f * size.x};
        for (const float side : {-1, 1})
            AddBlaze(root.AddChild("Blaze", kRight * (0.38f * side * size.x), Euler(-72, 90 * side, 0)), size, glow);
    };
}

void Paper(Node& node, Color color, Color otherColor, int count, float speed) {
    ParticleSystem& slips =
        Burst(Emitter(node, ParticleLook::Slip, color, {0.14f, 0.26f}, {speed / 2, speed}, {1.4f, 3.5f}), count, 32);
    slips.otherColor = otherColor;
    slips.drag = 1.8f;
    slips.gravity = 0.35f;
    slips.flutter = 0.3f;
    slips.spin = 500;
}

/// Two jets from under the tail.
void BoostFlames(Node& root) {
    root.Add<Fitting>().fit = [&root](const Bounds& vehicle) {
        const Vec3 size = vehicle.Size();
        for (const float across : {0.33f, 0.67f}) {
            Node& pipe = root.AddChild("Jet", vehicle.min + size * Vec3(across, 0.3f, 0.02f), Euler(0, 180, 0));
            ParticleSystem& jet = Tongues(pipe, ParticleLook::Spark, Color::Hex(0x2878ff), kEmber);
            jet.rate = 200;
            jet.spread = 4;
            jet.lifetime = {0.1f, 0.26f};
            jet.size = {0.17f * size.x, 0.24f * size.x};
            jet.speed = {2 * size.x, 3 * size.x};
        }
    };
}

}  // namespace

void RegisterEffects() {
    RegisterTemplate(kBlast, Blast);
    RegisterTemplate(kBoostFlames, BoostFlames);
    RegisterTemplate("ParticleEffects/VehicleFire", VehicleFire);
    RegisterTemplate("ParticleEffects/VehicleExplosion", [](Node& root) { Fireball(root).playOnEnable = false; });
    RegisterTemplate(kSparkle, [](Node& root) {
        Burst(Emitter(root, ParticleLook::Spark, Color::Hex(0xffd860), {0.2f, 0.45f}, {4, 9}, {0.3f, 0.6f}), 14).drag =
            3;
    });
    RegisterTemplate(kSplinters, [](Node& root) {
        Node& emitter = root.AddChild("Emitter", kUp * (kCrateSize / 2), Euler(-30, 0, 0));
        ParticleSystem& wood =
            Emitter(emitter, ParticleLook::Chunk, Color::Hex(0xd8ac68), {0.2f, 0.5f}, {8, 19}, {0.9f, 1.6f});
        Burst(wood, 12, 35).otherColor = Color::Hex(0x7a5a3c);
        wood.gravity = 1;
        wood.spin = 600;
    });
    RegisterTemplate(kStoneDust, [](Node& root) {
        ParticleSystem& dust =
            Emitter(root, ParticleLook::Puff, Color::Hex(0xc4b8a4, 0.45f), {0.8f, 1.4f}, {0, 1}, {0.8f, 1.5f});
        Burst(dust, 8).rate = 12;
        dust.duration = 2.5f;
        dust.growth = 2.6f;
    });
    RegisterTemplate(kCheckpointCheer, [](Node& root) {
        for (const float x : {-4.0f, 4.0f})
            Paper(root.AddChild("Emitter", {x, 1, 0}, Euler(-35, -4 * x, 0)), Color::Hex(0x2aa8f0), kWhite, 50, 26);
    });
    RegisterTemplate(kConfetti, [](Node& root) {
        Paper(Upright(root, 0), kAmber.color, kRed.color, 70, 18);
        Paper(Upright(root, 0), kWhite, Color::Hex(0x2aa8f0), 50, 16);
    });
}

}  // namespace props
