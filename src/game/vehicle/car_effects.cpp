#include "game/vehicle/car_effects.h"

#include "engine/audio/audio.h"
#include "engine/render/particles.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "game/terrain/surface_material.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/engine_controller.h"
#include "game/vehicle/surface_lookup.h"

namespace CustomVP {
namespace {

constexpr float kSmokingSpeed = 10;  // mph, as are the next three.
constexpr float kLeastSkidSpeed = 1;
constexpr float kFullSkidSpeed = 7;
constexpr float kFullRumbleSpeed = 20;
constexpr float kSilentSlip = 0.3f;
constexpr float kHitSoundPause = 0.5f;  // s
/// The ground's sounds follow the ground over this long, rather than leaping from frame to frame.
constexpr float kSurfaceSmoothing = 0.2f;  // s
/// A bounce in a bog can leave no ground found under the car for a few frames; what was there is heard on meanwhile.
constexpr float kGroundGrace = 0.4f;  // s
/// The impulse at which a knock is heard in full; the softest that sounds at all is heard at `kSoftestKnock`.
constexpr float kHardestKnock = 20000;
constexpr float kSoftestKnock = 0.3f;

void Follow(AudioSource& source, float volume) {
    source.volume = MoveTowards(source.volume, volume, Time::Delta() / kSurfaceSmoothing);
}

}  // namespace

void CarEffects::OnCreate() {
    carController = node.Get<CarController>();
}

void CarEffects::OnFrame() {
    if (!carController) return;
    if (!std::exchange(ResourcesLoaded, true)) LoadResources();
    DoParticles();
    DoWheelBumpSounds();
    DoSurfaceSounds();
}

void CarEffects::LoadResources() {
    Node* holder = node.Find("Sounds");
    const auto load = [&](const std::string& path) {
        return Instantiate(path, node.WorldPose(), holder ? holder : &node).Get<AudioSource>();
    };
    HitSound = load("Sounds/Hit");
    SkidSound = load("Sounds/Skid");
    MudSound = load("Sounds/MudSound");
    WheelBumpSound = load("Sounds/WheelBump");
    OffroadSound = load("Sounds/Offroad");
    WaterSplashSound = load("Sounds/WaterSplash");
    ExhaustParticle = Instantiate("ParticleEffects/ExhaustParticle", &node).Get<ParticleSystem>();
}

void CarEffects::DoParticles() const {
    const CarController& car = *carController;
    const bool labouring = std::abs(car.Throttle) >= 1 && std::abs(car.Speed) < kSmokingSpeed;
    if (!ExhaustParticle || !car.engine || !car.engine->Diesel || !labouring || Time::Delta() == 0) return;
    for (const Ref<Node>& outlet : ExhaustPoints) {
        if (!outlet || !outlet->ActiveInHierarchy()) continue;
        ExhaustParticle->node.SetWorldPose(outlet->WorldPose());
        ExhaustParticle->Emit(1);
    }
}

void CarEffects::DoWheelBumpSounds() const {
    const auto struck = [this](const _Wheel& slot) {
        return slot.wc->IsGrounded && slot.wc->deltaCompression > MinWheelBumpValue / 10;
    };
    if (WheelBumpSound && !WheelBumpSound->IsPlaying() && std::ranges::any_of(carController->wheels, struck))
        WheelBumpSound->Play();
}

void CarEffects::DoSurfaceSounds() {
    // A sound template may come without its source; the splash and the mud are each optional.
    if (!SkidSound || !OffroadSound) return;
    static const SurfaceMaterial silent;
    const SurfaceLookup* surfaces = SurfaceLookup::Current;
    const SurfaceMaterial* found = surfaces ? surfaces->SurfaceMaterialUnderCar : nullptr;
    if (!found) groundLostFor += Time::Delta();
    if (found || groundLostFor > kGroundGrace) {
        lastGround = found;
        groundLostFor = 0;
    }
    const SurfaceMaterial& ground = lastGround ? *lastGround : silent;
    const CarController& car = *carController;
    const float speed = std::abs(car.Speed);
    const float rumble = car.Grounded ? Clamp01(speed / kFullRumbleSpeed) : 0;
    const float skid =
        InverseLerp(kLeastSkidSpeed, kFullSkidSpeed, speed) * (WorstSlip() - kSilentSlip) / (1 - kSilentSlip);
    Follow(*SkidSound, ground.SkidSounds && !car.tankController ? Clamp01(skid) * SkidMaxVolume : 0);
    Follow(*OffroadSound, ground.OffroadSounds ? rumble * OffroadMaxVolume : 0);
    if (WaterSplashSound) Follow(*WaterSplashSound, ground.WaterSplashSounds ? rumble * MaxSplashVolume : 0);
    if (MudSound) Follow(*MudSound, ground.mudSounds ? rumble : 0);
}

float CarEffects::WorstSlip() const {
    float slip = 0;
    for (const WheelView& wheel : carController->AllWheels()) {
        if (wheel.Grounded() && wheel.LongSlip() > slip) slip = wheel.CommonSlip();
    }
    return slip;
}

void CarEffects::OnContactBegin(const Contact& contact) {
    if (!HitSound || !carController || Time::Now() - LastHitTime < kHitSoundPause) return;
    const float impulse = Length(contact.impulse);
    if (impulse < MinCollisionSoundForce || !carController->TouchesBody(contact)) return;
    // The harder the knock, the louder.
    HitSound->PlayOneShot(HitSound->clip,
                          Lerp(kSoftestKnock, 1, InverseLerp(MinCollisionSoundForce, kHardestKnock, impulse)));
    LastHitTime = Time::Now();
}

}  // namespace CustomVP
