#pragma once

#include <deque>

#include "engine/math/random.h"
#include "engine/render/drawable.h"

/// The ready-made pictures of a particle.
enum class ParticleLook {
    Puff,   ///< Smoke, dust and spray.
    Chunk,  ///< Mud and stones.
    Slip,   ///< Paper and shards: a flat strip that shows its turning.
    Dot,    ///< Snow and drops; rain, when stretched.
    Ring,   ///< Ripples.
    Spark,  ///< Adds light: fire, sparks and boosts.
};
/// Shared. All but `Spark` take the scene's light.
MaterialPtr ParticleMaterial(ParticleLook look);

/// Throws particles along its node's forward axis. They live in the world and in game time, whatever the node does
/// next. A particle's path is worked out from its age when it is drawn, so living ones cost nothing until then.
class ParticleSystem : public Drawable {
public:
    /// Each particle draws its own value between the two.
    struct Range {
        float low = 0;
        float high = low;
    };
    enum class Facing { Camera, Up, Velocity };

    ParticleSystem() { material = ParticleMaterial(ParticleLook::Puff); }

    // ---- When

    bool playOnEnable = true;
    bool loop = true;
    float duration = 1;      ///< Seconds of one round.
    float rate = 0;          ///< A second, while playing.
    int burst = 0;           ///< At the start of each round.
    int maxParticles = 300;  ///< The oldest make way.

    // ---- Where and how fast

    Vec3 box;           ///< The size of the space about the node in which they start.
    float spread = 20;  ///< Degrees from the forward axis, up to 180.
    Range speed{1};
    float gravity = 0;         ///< Times the world's; negative rises.
    float drag = 0;            ///< A rate a second.
    float flutter = 0;         ///< Metres of drifting from side to side.
    bool followsNode = false;  ///< They move with the node, as a jet of flame does.

    // ---- Looks

    Range lifetime{1};
    Range size{0.3f};  ///< Metres across, at birth.
    float growth = 1;  ///< The size at death, against that at birth.
    float spin = 0;    ///< The most degrees a second, either way.
    Color color;
    std::optional<Color> otherColor;  ///< Each starts between `color` and this.
    std::optional<Color> endColor;
    float fadeIn = 0.1f;  ///< Shares of the lifetime.
    float fadeOut = 0.5f;
    Facing facing = Facing::Camera;
    float streak = 0.04f;  ///< With `Facing::Velocity`: as long as it flies in this many seconds.

    /// Starts a round, unless one is running.
    void Play();
    /// Lets the living ones live on.
    void Stop() { playing_ = false; }
    void Clear() { particles_.clear(); }
    bool Playing() const { return playing_; }
    /// At once, from where the node is now, playing or not.
    void Emit(int count);
    int Count() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    PlacedMesh ShapeFor(const View& view) override;

private:
    struct Particle {
        Vec3 origin;
        Vec3 velocity;
        Color color;
        double born;
        float lifetime;
        float size;
        float chance;  ///< -1..1: decides its angle, spin and flutter.
    };

    void Spawn(const Pose& source, double born);
    /// Its place and velocity in the world at that age.
    std::pair<Vec3, Vec3> Flight(const Particle& particle, float age) const;
    void AddQuad(const Particle& particle, const View& view);

    std::deque<Particle> particles_;  ///< Oldest first.
    Random random_{ObjectId().slot};
    Mesh mesh_;
    double clock_ = 0;
    float roundTime_ = 0;
    float owed_ = 0;  ///< The part of a particle that `rate` has yet to emit.
    bool playing_ = false;
    bool burstDue_ = false;
};
