// The sparks, flames and confetti of a level.
#include "content/career/levels/props.h"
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

void Blast(Node& root) {
    root.SetLocalPosition(kUp);
    Fireball(root);
    ParticleSystem& smoke =
        Burst(Emitter(root, ParticleLook::Puff, Color::Hex(0x3a3634, 0.7f), {1, 1.6f}, {1, 5}, {1.2f, 1.9f}), 14);
    smoke.growth = 2.5f;
    smoke.drag = 2;
    smoke.gravity = -0.5f;
    Burst(Emitter(Upright(root, 0), ParticleLook::Chunk, kSoot.color, {0.1f, 0.28f}, {6, 13}, {1, 1.7f}), 18, 55)
        .gravity = 1;
}

void VehicleFire(Node& root) {
    root.SetLocalPosition({0, 0.5f, 1});
    root.SetLocalEuler({-90, 0, 0});
    ParticleSystem& flames = Emitter(root, ParticleLook::Spark, kFlame, {0.5f, 0.9f}, {1.5f, 3}, {0.3f, 0.6f});
    flames.playOnEnable = false;
    flames.rate = 50;
    flames.box = {0.7f, 0.6f, 0};
    flames.endColor = kEmber;
}

void Paper(Node& node, Color color, Color otherColor, int count, float speed) {
    ParticleSystem& slips =
        Burst(Emitter(node, ParticleLook::Chunk, color, {0.12f, 0.24f}, {speed / 2, speed}, {1.4f, 3.5f}), count, 32);
    slips.otherColor = otherColor;
    slips.drag = 1.8f;
    slips.gravity = 0.35f;
    slips.flutter = 0.3f;
    slips.spin = 500;
}

void BoostFlames(Node& root) {
    root.SetLocalPosition({0, 0, -1.8f});
    root.SetLocalEuler({0, 180, 0});
    ParticleSystem& jet = Emitter(root, ParticleLook::Spark, Color::Hex(0x50a8ff), {0.4f, 0.7f}, {6, 9}, {0.15f, 0.3f});
    jet.rate = 120;
    jet.spread = 7;
    jet.growth = 0.3f;
    jet.box = {0.9f, 0, 0};
    jet.endColor = kFlame;
    jet.followsNode = true;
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
