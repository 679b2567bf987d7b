#pragma once

#include "engine/scene/node.h"

class AudioSource;
class ParticleSystem;
struct SurfaceMaterial;

namespace CustomVP {

class CarController;

/// A vehicle's sounds, other than its engine's, and its diesel smoke.
class CarEffects : public Component {
public:
    std::vector<Ref<Node>> ExhaustPoints;  ///< Each looks the way its smoke goes.
    float MinCollisionSoundForce = 2000;
    float SkidMaxVolume = 1;
    float MaxSplashVolume = 0.5f;
    float MinWheelBumpValue = 1;  ///< Tenths of a metre of compression in one frame.
    float OffroadMaxVolume = 0.2f;

    void OnCreate() override;
    void OnFrame() override;
    void OnContactBegin(const Contact& contact) override;

private:
    void LoadResources();
    void DoParticles() const;
    void DoWheelBumpSounds() const;
    void DoSurfaceSounds();
    float WorstSlip() const;

    Ref<CarController> carController;
    Ref<AudioSource> HitSound;
    Ref<AudioSource> SkidSound;
    Ref<AudioSource> MudSound;
    Ref<AudioSource> WheelBumpSound;
    Ref<AudioSource> OffroadSound;
    Ref<AudioSource> WaterSplashSound;
    Ref<ParticleSystem> ExhaustParticle;
    float LastHitTime = 0;
    bool ResourcesLoaded = false;
    /// The ground last found under the car, held for a moment while the wheels bounce clear of it.
    const SurfaceMaterial* lastGround = nullptr;
    float groundLostFor = 0;
};

}  // namespace CustomVP
