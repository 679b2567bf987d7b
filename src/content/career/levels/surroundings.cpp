// What a place adds to every level in it: its sound, its birds, and what drifts past the camera.
#include "content/career/levels/parts.h"
#include "engine/audio/synth.h"
#include "engine/math/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/scene/template.h"
#include "engine/shapes/shapes.h"
#include "game/terrain/scenery_motion.h"

namespace levels {
namespace {

using namespace synth;

// The gust curves in Wind are timed by it so that the sound repeats without a step. A change here
// stays in tune only while those curves make whole turns in one loop.
constexpr float kLoop = 10;  // Seconds.

/// Each ear hears its own gusts: `seed` 1 is the left and 2 the right.
Sound Wind(float hertz, float q, int seed) {
    const float phase = float(seed) * 2.1f;
    const auto gusts = [phase](float t) {
        // The swell runs from 0.2 to 1. Its two sines make one and three whole turns in the ten
        // seconds, so the level at the end equals the level at the start and the seam isn't heard.
        return 0.6f + 0.25f * std::sin(2 * kPi * t / kLoop + phase) + 0.15f * std::sin(6 * kPi * t / kLoop + 2 * phase);
    };
    return Noise(kLoop + 1, seed).BandPass(hertz, q).Looped(1).Shaped(gusts);
}

/// The same place for both ears, each from its own seed, so that it surrounds the listener.
AudioClip AllRound(const std::function<Sound(int)>& side, float peak) {
    return Stereo(side(1), side(2), peak);
}

Sound JungleSide(int seed) {
    Sound jungle = Wind(500, 0.7f, seed);
    // A flutter between silence and full volume, 15 times a second on the left and 16 on the
    // right. Whole numbers again, so that it also meets itself at the seam.
    const auto shrill = [seed](float t) { return 0.5f + 0.5f * std::sin(2 * kPi * (14 + float(seed)) * t); };
    jungle.Mix(Wind(5200, 14, seed).Shaped(shrill), 0, 0.8f);
    // Seeded by the side, so an ear gets the same calls on each build. The draws below are taken
    // in a fixed order, and swapping them changes the calls.
    Random random(seed);
    for (int call = 0; call < 7; ++call) {
        const float start = random.Float(0, kLoop);
        const float pitch = random.Float(1500, 3000);
        const Sound chirp = Sweep(pitch, pitch * random.Float(0.7f, 1.4f), 0.11f).Faded(0.02f, 0.06f);
        // Two, three or four notes by turns. A note lasts 0.11 of the 0.16 seconds between starts,
        // which leaves a short gap. A call that starts at 9.9 has its second note at 10.06, past
        // the loop's end, hence MixAround.
        for (int note = 0; note < 2 + call % 3; ++note) jungle.MixAround(chirp, start + 0.16f * float(note), 0.3f);
    }
    return jungle;
}

/// They circle over the way ahead of the start.
void AddBirds(Node& root, Color color, int count, float height, float span) {
    const Mesh wing = shapes::Extrude({{0, 0.25f}, {0.55f, 0.3f}, {1, -0.05f}, {0.5f, 0}, {0, -0.3f}}, 0.03f);
    const MeshPtr bird =
        shapes::Builder().AddPair(wing, {color}, {}, Euler(0, 0, 14) * Euler(90, 0, 0), Vec3(span / 2)).Share();
    for (int i = 0; i < count; ++i) {
        // The pivot stays in place and turns, carrying its bird round at arm's length. Each
        // further bird is 1.5 higher, 2 wider and a degree slower, and starts 137 degrees on, so
        // they don't fly in formation.
        Node& gyre = root.AddChild("Gyre", {0, height + 1.5f * float(i), 70}, Euler(0, 137 * float(i), 0));
        gyre.Add<Rotate>().speed = 22 - float(i);
        AddMesh(gyre.AddChild("Bird", kLeft * (14 + 2 * float(i)), Euler(0, 0, -20)), bird).castShadows = false;
    }
}

void AddDrift(Node& camera, const char* name, Color color, float rate, float size, float fall) {
    Node& node = camera.AddChild(name, {0, 2, 14});
    // Switched off before the particle system is added, so nothing drifts until the node is
    // activated. As a child of the camera, its box of specks travels with the view.
    node.SetActive(false);
    auto& specks = node.Add<ParticleSystem>();
    specks.material = ParticleMaterial(ParticleLook::Dot);
    specks.color = color;
    specks.rate = rate;
    specks.size = {size / 2, size};
    specks.box = {26, 10, 24};
    specks.spread = 180;
    specks.speed = {0.2f, 0.6f};
    // With the rate this sets how many specks hang in the air: about 250 for the snow, at 100 a
    // second living 2.5 seconds on average.
    specks.lifetime = {2, 3};
    specks.gravity = fall;
    specks.drag = 1;
    specks.flutter = 0.3f;
}

}  // namespace

void RegisterSurroundings() {
    Assets::Register<AudioClip>(kJungleSound, [] { return AllRound(JungleSide, 0.12f); });
    Assets::Register<AudioClip>(kDesertSound,
                                [] { return AllRound([](int seed) { return Wind(320, 0.9f, seed); }, 0.1f); });
    Assets::Register<AudioClip>(kSnowSound, [] {
        // Both winds use the same seed and so the same gusts: the narrow whistle at 720 rises and
        // falls with the low wind.
        return AllRound([](int seed) { return Wind(260, 1, seed).Mix(Wind(720, 9, seed), 0, 1.5f); }, 0.12f);
    });
    RegisterTemplate("Assets/MuddyJungle", [](Node& root) { AddBirds(root, Color::Hex(0xe8402c), 7, 20, 1.5f); });
    RegisterTemplate("Assets/Desert and Snow", [](Node& root) { AddBirds(root, Color::Hex(0x2c2624), 3, 26, 2.8f); });
}

void AddCameraEffects(Node& camera) {
    const Assembly assembly;
    AddDrift(camera, "Pollen", Color::Hex(0xfff4c0, 0.7f), 30, 0.06f, 0.01f);
    AddDrift(camera, "Dust", Color::Hex(0xe0c090, 0.6f), 40, 0.05f, 0);
    AddDrift(camera, "Snowfall", kWhite, 100, 0.11f, 0.15f);
}

}  // namespace levels
