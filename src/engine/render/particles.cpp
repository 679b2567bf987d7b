/*
 * Paints the particle pictures, and throws, ages and draws particles as quads in one mesh.
 * OnLateFrame advances the clock, drops dead particles from the front of the queue and spawns new
 * ones at the back; ShapeFor then rebuilds the mesh for a view, with Flight working out each place
 * from the particle's age. As no current position is stored, a change of gravity, drag or flutter
 * also shifts the particles already in flight.
 */
#include "engine/render/particles.h"

#include <fmt/format.h>

#include "engine/math/noise.h"
#include "engine/render/view.h"
#include "engine/scene/assets.h"
#include "engine/scene/time.h"

namespace {

constexpr float kGravity = 9.81f;

/// `place` is -1..1 across the picture.
Color Paint(ParticleLook look, Vec2 place) {
    const float radius = Length(place);
    switch (look) {
        case ParticleLook::Puff: {
            const float billow = FractalNoise(place * 2.2f, 3, 5);
            return kWhite.Shade(0.92f + 0.14f * billow).WithAlpha(SmoothRamp(0.9f, 0.15f, radius + 0.22f * billow));
        }
        case ParticleLook::Chunk: {
            // The noise depends on the direction alone, so it dents the outline and leaves the
            // inside solid.
            const float edge = radius + 0.4f * Noise(Normalized(place) * 1.3f, 3);
            return kWhite.Shade(0.82f + 0.25f * place.y).WithAlpha(SmoothRamp(0.75f, 0.65f, edge));
        }
        case ParticleLook::Slip: {
            // A strip twice as long as it is wide, with a crease that catches the light on one half.
            const float inside =
                std::min(SmoothRamp(0.95f, 0.85f, std::abs(place.x)), SmoothRamp(0.5f, 0.4f, std::abs(place.y)));
            return kWhite.Shade(place.x < 0 ? 1.0f : 0.8f).WithAlpha(inside);
        }
        case ParticleLook::Dot: return kWhite.WithAlpha(SmoothRamp(0.95f, 0.45f, radius));
        case ParticleLook::Ring: return kWhite.WithAlpha(SmoothRamp(0.16f, 0, std::abs(radius - 0.8f)));
        case ParticleLook::Spark: break;
    }
    return kWhite.WithAlpha(std::pow(Clamp01(1 - radius), 1.6f));
}

}  // namespace

MaterialPtr ParticleMaterial(ParticleLook look) {
    // The look's number is part of the key, so each look is painted once and then shared.
    return Assets::Cached<Material>(fmt::format("Materials/Particle{}", int(look)), [look] {
        const auto texture = std::make_shared<Texture>(
            Texture::Painted({48, 48}, [&](Vec2 uv) { return Paint(look, uv * 2.0f - 1.0f); }));
        texture->wrap = Texture::Wrap::Clamp;
        const bool glows = look == ParticleLook::Spark;
        MaterialPtr material = Material::Unlit(kWhite, texture, glows ? Blend::Additive : Blend::Alpha);
        material->Set("_Lit", glows ? 0.0f : 1.0f);
        return material;
    });
}

void ParticleSystem::Play() {
    if (std::exchange(playing_, true)) return;
    roundTime_ = 0;
    burstDue_ = true;
}

void ParticleSystem::Emit(int count) {
    // More than maxParticles would only push out others from the same call.
    for (int i = 0; i < std::min(count, maxParticles); ++i) Spawn(node.WorldPose(), clock_);
}

int ParticleSystem::Count() const {
    // Lifetimes differ, so a dead particle can wait in the queue behind an older one that still
    // lives. It is not counted here, and AddQuad skips it.
    return static_cast<int>(std::ranges::count_if(
        particles_, [&](const Particle& particle) { return clock_ - particle.born < particle.lifetime; }));
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    Stop();
    Clear();
}

void ParticleSystem::OnLateFrame() {
    const float dt = Time::Delta();
    clock_ += dt;
    while (!particles_.empty() && clock_ - particles_.front().born >= particles_.front().lifetime)
        particles_.pop_front();
    if (!playing_) return;

    if (std::exchange(burstDue_, false)) Emit(burst);
    // At a rate of 30 and a frame of 0.05 seconds 1.5 are owed: one is spawned and 0.5 carried
    // over, so the next frame spawns two. The cap bounds the work after a long frame.
    owed_ = std::min(owed_ + std::max(rate, 0.0f) * dt, float(maxParticles));
    // Births are scattered over the past frame, or a steady stream would come out in clumps.
    for (; owed_ >= 1; --owed_) Spawn(node.WorldPose(), clock_ - dt * random_.Value());
    roundTime_ += dt;
    if (roundTime_ < duration) return;
    // Play does nothing while a round is running, so the round has to be stopped first. The new
    // round's burst comes out in the next frame.
    Stop();
    if (loop) Play();
}

void ParticleSystem::Spawn(const Pose& source, double born) {
    const auto draw = [&](Range range) { return random_.Float(range.low, range.high); };
    // Drawing the cosine evenly, not the angle, spreads directions evenly over the cone instead of
    // crowding them at its axis. A spread of 180 gives -1 to 1, the full sphere.
    const float ahead = draw({std::cos(spread * kDegToRad), 1});
    const float around = draw({0, 2 * kPi});
    const Vec3 direction(Vec2(std::cos(around), std::sin(around)) * std::sqrt(Clamp01(1 - ahead * ahead)), ahead);
    const Vec3 within{draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f})};
    // Particles that follow the node are stored in its space, and Flight applies the node's pose
    // when they are drawn; the others are put into the world here, once.
    const Pose frame = followsNode ? Pose() : source;
    particles_.push_back({frame * (within * box), frame.rotation * direction * draw(speed),
                          Lerp(color, otherColor.value_or(color), draw({0, 1})), born, draw(lifetime), draw(size),
                          draw({-1, 1})});
    if (std::ssize(particles_) > maxParticles) particles_.pop_front();
}

std::pair<Vec3, Vec3> ParticleSystem::Flight(const Particle& particle, float age) const {
    const Pose frame = followsNode ? node.WorldPose() : Pose();
    const Vec3 thrown = frame.rotation * particle.velocity;
    const Vec3 pull = kDown * (kGravity * gravity);
    const float phase = 2 * age + 40 * particle.chance;
    const Vec3 start = frame * particle.origin + Vec3(std::sin(phase), 0, std::cos(0.7f * phase)) * flutter;
    // The formulas below divide by drag, so next to none is treated as plain constant
    // acceleration.
    if (drag < 0.01f) return {start + (thrown + pull * (age / 2)) * age, thrown + pull * age};
    // The speed at which drag balances the pull: gravity 1 and drag 2 give about 4.9 metres a
    // second downwards. The velocity closes in on it exponentially.
    const Vec3 terminal = pull / drag;
    const float left = std::exp(-drag * age);
    return {start + terminal * age + (thrown - terminal) * ((1 - left) / drag), terminal + (thrown - terminal) * left};
}

void ParticleSystem::AddQuad(const Particle& particle, const View& view) {
    const auto age = static_cast<float>(clock_ - particle.born);
    const float t = age / particle.lifetime;
    // Written this way round, the test also turns away the NaN of 0 / 0, from a lifetime of 0 at
    // age 0.
    if (!(t < 1)) return;
    const auto [center, velocity] = Flight(particle, age);
    // Growth is fastest at first: with size 1 and growth 3, half the lifetime gives a factor of
    // 2.5 and a radius of 1.25.
    const float radius = particle.size * Lerp(1, growth, t * (2 - t)) / 2;

    // One that would fill the picture fades out: it hides the game, and is the dearest thing to draw.
    Color tint = Lerp(particle.color, endColor.value_or(particle.color), t);
    tint.a *= std::min(fadeIn > 0 ? t / fadeIn : 1, 1.0f) * std::min(fadeOut > 0 ? (1 - t) / fadeOut : 1, 1.0f) *
              InverseLerp(3, 6, view.HeightAt(center) / radius);
    if (tint.a < 0.01f) return;

    // The 1000 scatters the starting angles, and the sign of `chance` also decides which way the
    // particle spins.
    const Quat turn = (facing == Facing::Up ? Euler(90, 0, 0) : view.pose.rotation) *
                      AngleAxis(particle.chance * (1000 + spin * age), kForward);
    Vec3 right = turn * kRight * radius;
    Vec3 up = turn * kUp * radius;
    if (facing == Facing::Velocity) {
        // At 20 metres a second a streak of 0.04 adds 0.4 metres at either end. The cross product
        // below turns the strip's flat side to the camera.
        up = velocity * (streak / 2) + Normalized(velocity) * radius;
        right = Normalized(Cross(up, center - view.pose.position)) * radius;
    }
    mesh_.AddQuad({center - right - up, kUp, {0, 0}, tint}, {center - right + up, kUp, {0, 1}, tint},
                  {center + right + up, kUp, {1, 1}, tint}, {center + right - up, kUp, {1, 0}, tint});
}

PlacedMesh ParticleSystem::ShapeFor(const View& view) {
    mesh_.Clear();
    for (const Particle& particle : particles_) AddQuad(particle, view);
    return {&mesh_};
}
