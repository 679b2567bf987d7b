// What wheels throw up, and the marks they leave.
#include "content/ground/ground.h"
#include "engine/math/noise.h"
#include "engine/render/particles.h"
#include "engine/scene/template.h"
#include "game/ground/volumetric_tire_track_renderer.h"
#include "game/terrain/tire_marks_renderer.h"

namespace {

void RegisterSpray(const std::string& name, ParticleLook look, void (*style)(ParticleSystem&)) {
    // The callback copies the look and the style, because it runs after this call has returned.
    // `style` is a plain function pointer, so the lambdas passed for it can't capture anything.
    RegisterTemplate("ParticleEffects/" + name, [=](Node& root) {
        auto& spray = root.Add<ParticleSystem>();
        spray.material = ParticleMaterial(look);
        spray.playOnEnable = false;
        spray.box = {0.25f, 0.05f, 0.25f};
        // Runs last, so a style can replace the defaults above, as RippleParticles does with the
        // box.
        style(spray);
    });
}

/// Flung out, to fall back.
void Thrown(ParticleSystem& spray, Color color, Color otherColor, ParticleSystem::Range size) {
    spray.color = color;
    spray.otherColor = otherColor;
    spray.size = size;
    spray.speed = {2.5f, 6.5f};
    spray.spread = 24;
    spray.gravity = 1;
    spray.lifetime = {0.5f, 1};
    spray.spin = 300;
    spray.fadeIn = 0;
    spray.fadeOut = 0.2f;
    spray.maxParticles = 500;
}

/// Left hanging in the air, to spread and thin out.
void Billowing(ParticleSystem& spray, Color color) {
    spray.color = color;
    spray.size = {0.35f, 0.55f};
    spray.growth = 3.2f;
    spray.speed = {0.6f, 1.6f};
    spray.spread = 35;
    spray.drag = 1.5f;
    // Slightly negative, so the cloud drifts upwards while the drag takes away its first push.
    spray.gravity = -0.02f;
    spray.lifetime = {0.5f, 1};
    spray.spin = 50;
    spray.fadeOut = 0.85f;
    spray.maxParticles = 110;
}

void RegisterSprays() {
    RegisterSpray("Mud", ParticleLook::Chunk, [](ParticleSystem& spray) {
        Thrown(spray, Color::Hex(0x3d2a19), Color::Hex(0x654526), {0.05f, 0.17f});
    });
    RegisterSpray("SandDust", ParticleLook::Puff,
                  [](ParticleSystem& spray) { Billowing(spray, Color::Hex(0xcdb08a, 0.2f)); });
    RegisterSpray("SkidSmoke", ParticleLook::Puff,
                  [](ParticleSystem& spray) { Billowing(spray, Color::Hex(0xd8d8d8, 0.22f)); });
    RegisterSpray("WaterSplash", ParticleLook::Puff, [](ParticleSystem& spray) {
        // Must come before the lines below, which replace some of what Thrown sets: the spread
        // goes from 24 to 45, the fade-out from 0.2 to 0.6 and the cap from 500 to 250. Snow is
        // built the same way.
        Thrown(spray, Color::Hex(0xffffff, 0.7f), Color::Hex(0xcfe6ea, 0.5f), {0.12f, 0.3f});
        spray.spread = 45;
        spray.growth = 2;
        spray.fadeOut = 0.6f;
        spray.maxParticles = 250;
    });
    RegisterSpray("Snow", ParticleLook::Puff, [](ParticleSystem& spray) {
        Thrown(spray, Color::Hex(0xffffff, 0.9f), Color::Hex(0xe2ecff, 0.6f), {0.1f, 0.3f});
        spray.drag = 2;
        spray.gravity = 0.6f;
        spray.fadeOut = 0.6f;
        spray.maxParticles = 220;
    });
    // Uses neither Thrown nor Billowing. The rings lie flat, start at one height in a box without
    // thickness, and grow where they are instead of moving.
    RegisterSpray("RippleParticles", ParticleLook::Ring, [](ParticleSystem& spray) {
        spray.facing = ParticleSystem::Facing::Up;
        spray.color = kWhite.WithAlpha(0.12f);
        spray.box = {1.5f, 0, 1.5f};
        spray.speed = {0};
        spray.size = {1.2f, 2};
        spray.growth = 3;
        spray.lifetime = {0.8f};
        spray.fadeOut = 0.8f;
        spray.maxParticles = 24;
    });
}

/// Three lugs in a V between two pressed-down walls, with crisp edges. `lugs` is how much of the mark they make up.
Texture Tread(float lugs) {
    return Texture::Painted({64, 64}, [lugs](Vec2 uv) {
        const float fromMiddle = std::abs(uv.x - 0.5f);
        // PingPong repeats every 2, and uv.y * 6 runs through 6 along the texture, which gives
        // three whole lugs and lets the pattern tile. The distance from the middle shifts the
        // pattern equally on both sides, which bends each lug into a V: at the edge it is 1.5
        // further on, three quarters of a lug's spacing.
        const float lug = SmoothRamp(0.35f, 0.45f, PingPong(uv.y * 6 + fromMiddle * 3, 1));
        const float wall = SmoothRamp(0.36f, 0.43f, fromMiddle);
        // Falls to nothing over the last 0.035 of the width, about two of the 64 pixels, which
        // keeps the border clear but crisp.
        const float edge = SmoothRamp(0.5f, 0.465f, fromMiddle);
        // `lugs` sets how faint the gaps are: 0.15 leaves them at 0.85, 0.6 at 0.4. Walls aim at
        // 1.35 and are clamped to 1, so they turn solid before their ramp ends. With `lugs` at
        // 0.5, a gap is full from about 0.59 of the ramp.
        return kWhite.WithAlpha(edge * Clamp01(Lerp(Lerp(1, lug, lugs), 1.35f, wall)));
    });
}

void RegisterMark(const std::string& name, Color color, float lugs) {
    RegisterTemplate("TireTracks/" + name, [=](Node& root) {
        auto& marks = root.Add<TireMarksRenderer>();
        marks.castShadows = false;
        marks.material = Material::Lit(
            color, Assets::Cached<Texture>("TireTracks/" + name, [=] { return Tread(lugs); }), Blend::Alpha);
        marks.material->decal = true;
    });
}

/// The light shapes the ridges and walls; the paint adds a packed blue floor with the tread printed in it.
Texture SnowRut() {
    const Texture tread = Tread(1);
    return Texture::Painted({64, 32}, [&](Vec2 uv) {
        const float fromEdge = 0.5f - std::abs(uv.x - 0.5f);
        // Squeezes the tread into the middle 0.6 of the rut. Beyond that the clamp stays on the
        // tread's border, where its alpha is 0, so nothing is printed on the sides. Doubling uv.y
        // prints it twice, six lugs to a texture.
        const float print = tread.Sample({Clamp01(InverseLerp(0.2f, 0.8f, uv.x)), uv.y * 2}).a;
        // 0 is the pale colour and 1 the blue one. Shade climbs to 1 at 0.2 from the edge, the
        // foot of the side, then eases to 0.65 on the floor, where a full lug brings it back to 1.
        const float shade =
            SmoothRamp(0.1f, 0.2f, fromEdge) * (1 - 0.35f * SmoothRamp(0.2f, 0.32f, fromEdge)) + 0.35f * print;
        const Color ridges =
            Lerp(Color::Hex(0xeef3f9), Color::Hex(0xa9bcd9), shade + 0.15f * TilingNoise(uv, {8, 4}, 2));
        // Down at its outer edges the thrown-up snow meets trodden ground, which is greyer than its crest.
        return Lerp(ridges, Color::Hex(0xbac7da), SmoothRamp(0.07f, 0, fromEdge));
    });
}

}  // namespace

void RegisterWheelEffects() {
    RegisterSprays();
    RegisterMark("SnowMark", Color::Hex(0xffffff, 0.45f), 0.5f);
    RegisterMark("SandMark", Color::Hex(0x2e1d0c, 0.33f), 0.6f);
    RegisterMark("MudMark", Color::Hex(0x20160c, 0.5f), 0.5f);
    // With so small a share of lugs this is close to a plain dark stripe.
    RegisterMark("SkidMark", Color::Hex(0x101010, 0.45f), 0.15f);
    // Not made by RegisterMark: this one has real height from its renderer, and its material is
    // given no alpha blending.
    RegisterTemplate("TireTracks/SnowTrack", [](Node& root) {
        auto& rut = root.Add<VolumetricTireTrackRenderer>();
        rut.material = Material::Lit(kWhite, Assets::Cached<Texture>("TireTracks/SnowTrack", SnowRut));
        rut.castShadows = false;
        rut.BumpHeight = 0.11f;
        rut.BumpWidth = 0.22f;
        rut.VerticalOffset = 0.035f;
        rut.Randomness = 0.04f;
    });
}
