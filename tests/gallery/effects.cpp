/*
 * Builds one stand on the proving ground with a sample of what the renderer can draw: finishes,
 * parts that follow moving nodes, particles, a line, a glow, a sprite and a projector. The helpers
 * each add one group as children of the stand, so everything is placed in its space and in front
 * of its own camera. The same scene is shot by day, then at dusk, then blurred; each step builds
 * on the last and nothing is set back, so their order matters.
 */
#include <gtest/gtest.h>

#include "engine/heightfield/terrain.h"
#include "engine/render/camera.h"
#include "engine/render/followers.h"
#include "engine/render/light.h"
#include "engine/render/lighting.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particles.h"
#include "engine/render/snapshot.h"
#include "engine/render/sprite.h"
#include "support/player.h"

namespace {

constexpr shapes::Look kSteel{Color::Hex(0xb8bcc2), 0.8f, 1};
constexpr shapes::Look kRubber{Color::Hex(0x26272a), 0.25f};

void AddFinishes(Node& stand) {
    const std::array<shapes::Look, 5> looks{
        {{Color::Hex(0xc8281e), 0.9f}, {Color::Hex(0x1d5fc4), 0.5f}, {Color::Hex(0xe8e4da)}, kSteel, kRubber}};
    shapes::Builder balls;
    // Five balls in a row, 0.7 apart and centred on the stand: x runs from -1.4 for the first,
    // through 0, to 1.4 for the last.
    for (size_t i = 0; i < looks.size(); ++i)
        balls.Add(shapes::Sphere(0.3f, 32), looks[i], {0.7f * i - 1.4f, 0.4f, -1});
    // All the balls go into one shared mesh, so the looks must travel with the geometry and not
    // with separate materials.
    AddMesh(stand, balls.Share());
}

void AddFollowers(Node& stand) {
    Node& foot = stand.AddChild("Foot", {-2.6f, 0.3f, 0});
    Node& head = stand.AddChild("Head", {-2.3f, 1.5f, 0});
    // Rod, sleeve and coil all run between the same two nodes and together look like a shock
    // absorber. The sleeve starts from the head, so it covers the upper end of the rod.
    AddRod(foot, head, 0.03f, kSteel);
    AddSleeve(head, foot, 0.06f, 0.6f, kRubber);
    AddCoil(foot, head, 0.13f, 0.02f, 8, {Color::Hex(0xf2b21c), 0.7f});

    // Turned by 70 degrees, so the strip and belt, which extend along this node's z axis, lie
    // nearly across the picture and are seen from the side.
    Node& across = stand.AddChild("Across", {0, 1.2f, 0}, Euler(0, 70, 0));
    AddStrip(across, across.AddChild("Eye", {0, 0.2f, -1.7f}), across.AddChild("Seat", {0, -0.05f, -1}),
             across.AddChild("Shackle", {0, 0.2f, -0.3f}), 0.1f, 0.02f, kSteel);
    auto& belt = across.Add<Belt>();
    // The belt runs round two low idlers and a larger sprocket raised between them, so its path is
    // a triangle and shows how it bends round different radii.
    belt.wheels = {{across.AddChild("Idler", {0, 0, 0.4f}), 0.15f},
                   {across.AddChild("Sprocket", {0, 0.4f, 1}), 0.25f},
                   {across.AddChild("Idler", {0, 0, 1.7f}), 0.15f}};
    belt.width = 0.35f;
    belt.look = kRubber;
}

void AddParticles(Node& stand, Vec3 place, ParticleLook look, Color color, float size, float gravity) {
    // Turned by -90 degrees about x so that the system's forward direction points up.
    auto& particles = stand.AddChild("Particles", place, Euler(-90, 0, 0)).Add<ParticleSystem>();
    particles.material = ParticleMaterial(look);
    particles.color = color;
    particles.size = {0.6f * size, size};
    // The gravity also sets the launch speed: with 0 the particles drift off at 1 to 2, and with 1
    // they start at 4 to 5, so that they rise visibly before they fall.
    particles.speed = {1 + 3 * gravity, 2 + 3 * gravity};
    particles.gravity = gravity;
    particles.rate = 40;
}

void AddMarkers(Node& stand) {
    auto& rope = stand.Add<LineRenderer>();
    // The points are in the stand's space; as world positions they would lie far from it.
    rope.worldSpace = false;
    rope.points = {{-3, 2.2f, 0}, {-1, 1.9f, 0}, {1, 2.3f, 0}};
    rope.width = 0.04f;
    rope.color = Color::Hex(0xf2b21c);
    stand.AddChild("Glow", {1.1f, 2.3f, 0}).Add<Glow>().color = Color::Hex(0xff3020);
    auto& sprite = stand.AddChild("Sprite", {0, 3, 0}).Add<Sprite>();
    // The texture is a picture rendered from a vehicle template, so this also shows that a
    // snapshot can be used as a sprite.
    sprite.texture = Snapshot::OfTemplate(Assets::Require<Template>("Proving/Mule"));
    sprite.size = Vec2(1.6f);
    auto& projector = stand.AddChild("Projector", {0, 5, -1}).Add<Projector>();
    projector.orthographicSize = 2.5f;
    // Borrows the ring from the particle material, so the projector needs no image of its own.
    projector.material->Set("_ShadowTex", ParticleMaterial(ParticleLook::Ring)->Get<TexturePtr>("_MainTex"));
}

TEST(Effects, ByDayAtDuskAndBlurred) {
    Player player("ProvingGround");
    player.Wait(1);
    // Measured from the scene's main camera before the stand adds its own. The view direction is
    // flattened, so the spot is 20 units ahead along the ground even if that camera looks down.
    const Vec3 ahead = Camera::Main()->node.Position() + Flat(Camera::Main()->node.Forward()) * 20.0f;
    Node& stand = Node::Create("Stand");
    stand.SetPosition(Terrain::Active()->OnGround(ahead));
    auto& camera = stand.AddChild("Camera", {0, 2.2f, -5.5f}, Euler(9, 0, 0)).Add<Camera>();
    AddFinishes(stand);
    AddFollowers(stand);
    AddMarkers(stand);
    AddParticles(stand, {-4, 0.2f, 0.5f}, ParticleLook::Puff, Color::Hex(0xc9b08a, 0.6f), 1.1f, 0);
    AddParticles(stand, {2.7f, 0.2f, 0}, ParticleLook::Chunk, Color::Hex(0x54381f), 0.16f, 1);
    AddParticles(stand, {4, 0.2f, 0.5f}, ParticleLook::Spark, Color::Hex(0xff7a1c), 0.8f, 0);
    // At 40 particles a second, each system has sent out about 40 by the time of the first
    // picture.
    player.Wait(1);
    player.Screenshot("effects_day");

    Lighting& lighting = Lighting::Current();
    lighting.overcast = 1;
    // Scales the scene's own sunlight down to 15 percent, so the day picture has to come first.
    lighting.sunIntensity *= 0.15f;
    lighting.horizon = Color::Hex(0x7d8691);
    // With the sun this weak, the spot light's effect on the finishes can be seen.
    auto& lamp = stand.AddChild("Lamp", {-3, 2, -3}, Euler(22, 40, 0)).Add<Light>();
    lamp.kind = Light::Kind::Spot;
    lamp.range = 20;
    player.Screenshot("effects_dusk");

    // The lighting stays at dusk, so this picture differs from the previous one by the blur, apart
    // from what moved.
    camera.blur = {.enabled = true, .size = 10};
    player.Screenshot("effects_blurred");
}

}  // namespace
