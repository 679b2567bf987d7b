// What the ground does to the vehicle: sinking, drag, spray, dirt and wetness.
#include "engine/render/particles.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "game/garage/body_parts_switcher.h"
#include "game/ground/surface_manager.h"
#include "game/ground/weather_controller.h"
#include "game/terrain/tire_marks_renderer.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/player_vehicle.h"
#include "game/vehicle/wheel/wheel_view.h"

namespace {

constexpr int kLeastQualityForEffects = 2;
constexpr float kTrackedDragShare = 0.25f;
constexpr float kSunkDrag = 3;  ///< Of a body that is wholly under water; it grows with the square of the share.
/// 1/s more at a body wholly under water, from none at half of it: a vehicle more under water than out of it wades, and
/// does not drive on at speed along a river's bed.
constexpr float kDeepDrag = 8;
constexpr float kDeepFrom = 0.5f;  ///< Of the body's height.
constexpr float kThrowPitch = -45;
constexpr float kRippleLift = 0.01f;
// Shares of a whole coat, for each second of the frames that are processed.
constexpr float kWadingCleanSpeed = 0.2f;
constexpr float kWettingSpeed = 0.2f;
constexpr float kDryingSpeed = 0.05f;

/// Tracks slip whenever they turn slowly, so their slip only counts from 3 mph on.
float SlipOf(const CustomVP::CarController& car, const WheelView& wheel) {
    // At 4.5 mph half of the slip counts, and from 6 mph all of it.
    return wheel.CommonSlip() * (wheel.IsRoadWheel() ? InverseLerp(3, 6, std::abs(car.Speed)) : 1);
}

}  // namespace

void SurfaceManager::ProcessWheels(Car& car) {
    const std::vector<WheelView> wheels = car.MainWheels();
    // Records are matched to wheels by index, so another car or another number of wheels needs a
    // new set.
    if (&car != lastCarController || m_fxData.size() != wheels.size()) InitializeTireFxData(car);
    lastCarController = car;
    // There must be at least one wheel, since `at` throws on an empty list. The first wheel may
    // still lack a cast.
    const CustomVP::CastWheel* first = wheels.at(0).Cast();
    // Found before the rest because wetness, dirt and ground drag all work from this one material
    // for the whole car, while ProcessWheel looks up one for its own wheel.
    SurfaceMaterialUnderCar =
        GetSurfaceMaterialAtPoint(car.node.Position(), first ? first->hitCollider.Get() : nullptr);
    UpdateCarWetness();
    for (size_t i = 0; i < wheels.size(); ++i) {
        if (wheels[i].Cast()) ProcessWheel(car, wheels[i], m_fxData[i]);
    }
    // Assigned, not added, so this replaces whatever drag the body had.
    car.m_Rigidbody->drag = DragOn(car);
}

void SurfaceManager::ProcessWheel(const Car& car, const WheelView& wheel, TireFxData& record) {
    const SurfaceMaterial* surface = GetSurfaceMaterialAtPoint(wheel.Mount().Position(), wheel.Cast()->hitCollider);
    record.surfaceMaterial = surface;
    if (!wheel.IsRoadWheel()) {
        record.marksRenderer = surface ? MarksFor(*surface, wheel) : nullptr;
        // Written on each pass, so that the offset returns to 0 when the wheel leaves the snow.
        wheel.Cast()->hitOffset = surface && surface->surfaceType == SurfaceType::Snow ? surface->MaxDepth : 0;
    }
    // Below that quality the mud is not pressed either. What stands above this line happens at any
    // quality, and also while time is stopped.
    if (!surface || CurrentQuality < kLeastQualityForEffects || TimeIsStopped()) return;
    PushTerrain(wheel, *surface);
    DoParticles(car, wheel, *surface);
}

float SurfaceManager::DragOn(const Car& car) const {
    return GroundDragOn(car) + WaterDragOn(car);
}

float SurfaceManager::GroundDragOn(const Car& car) const {
    if (!SurfaceMaterialUnderCar || !car.Grounded) return 0;
    const float usual = SurfaceMaterialUnderCar->AddedDrag;
    // A stamp's drag replaces the surface's own and is not added to it. It counts just where the
    // surface slows a car anyway, so hard ground inside a mud terrain's square stays fast.
    const bool stamped = usual > 0 && CurrentMudTerrain && CurrentMudTerrain->drag != 0;
    return (stamped ? CurrentMudTerrain->drag : usual) * (car.tankController ? kTrackedDragShare : 1);
}

// Water that covers the body holds it back, so that no vehicle drives on under a lake as if on land.
float SurfaceManager::WaterDragOn(const Car& car) const {
    const std::optional<float> level = WaterLevelAtCar();
    if (!level) return 0;
    Bounds body;
    for (const Collider* part : car.BodyColliders) {
        // Parts that are no longer live are left out, so the body's height follows what is still
        // there.
        if (part && part->Live()) body.Add(part->WorldBounds());
    }
    // Also keeps the division below from a height of zero.
    if (body.Empty() || body.Size().y <= 0) return 0;
    const float sunk = Clamp01((*level - body.min.y) / body.Size().y);
    // Half sunk gives 3 * 0.25 = 0.75. Three quarters give 3 * 0.5625 + 8 * 0.25 / 0.5 = 5.69, and
    // wholly sunk gives 3 + 8 = 11.
    return kSunkDrag * sunk * sunk + kDeepDrag * std::max(sunk - kDeepFrom, 0.0f) / (1 - kDeepFrom);
}

void SurfaceManager::LoadParticles() {
    const auto load = [this](const std::string& name) {
        return Ref(Instantiate("ParticleEffects/" + name, &node).Require<ParticleSystem>());
    };
    // These must cover the types for which ParticleCount can answer more than 0, since DoParticles
    // looks them up with `at`.
    particles_ = {{ParticlesType::MudPieces, load("Mud")},
                  {ParticlesType::SandDust, load("SandDust")},
                  {ParticlesType::SkidSmoke, load("SkidSmoke")},
                  {ParticlesType::WaterSplash, load("WaterSplash")},
                  {ParticlesType::Snow, load("Snow")}};
    RippleParticles = load("RippleParticles");
}

int SurfaceManager::ParticleCount(ParticlesType type, const Car& car, const WheelView& wheel) const {
    const float slip = SlipOf(car, wheel);
    const auto bySlip = [slip](float threshold, int strength) {
        // The product is cut to a whole number, so a slip just over the threshold may still give
        // 0.
        return slip > threshold ? int(slip * float(strength)) : 0;
    };
    const auto bySpin = [&](float threshold, int strength) { return std::abs(wheel.Rpm()) > threshold ? strength : 0; };
    const float overcast = WeatherController::Instance ? WeatherController::Instance->overcast : 0;
    switch (type) {
        // Mud flies up to twice as thickly as the sky clouds over: a count of 5 becomes 7 at an
        // overcast of 0.5, and 10 at 1.
        case ParticlesType::MudPieces: return int((overcast + 1) * float(bySlip(MudSlipThreshold, MudEmitStrength)));
        case ParticlesType::SkidSmoke:
            return wheel.IsRoadWheel() ? 0 : bySlip(SkidSmokeSlipThreshold, SkidSmokeEmitStrength);
        case ParticlesType::SandDust: return bySpin(SandDustMinRpm, SandDustEmitStrength);
        case ParticlesType::WaterSplash: return bySpin(WaterSplashMinRpm, WaterSplashEmitStrength);
        case ParticlesType::Snow: return bySpin(SnowRPMThreshold, SnowEmitStrength);
        default: return 0;
    }
}

void SurfaceManager::DoParticles(const Car& car, const WheelView& wheel, const SurfaceMaterial& surface) {
    if (!wheel.Grounded()) return;
    const Vec3 point = wheel.Cast()->hitPoint;
    const std::optional<float> waterLevel = WaterLevelAtCar();
    // The level belongs to the water at the car's own position, but it is compared with this
    // wheel's contact point, so one wheel may wade while another is dry.
    const bool wading = waterLevel && point.y < *waterLevel;
    // Wading cleans even when the wheel stands still. If it also throws spray, the surface's own
    // cleaning is added further down.
    if (wading) CleanBody(true);
    const ParticlesType type = wading ? ParticlesType::WaterSplash : surface.particlesType;

    if (const int count = ParticleCount(type, car, wheel); count > 0) {
        ParticleSystem& system = *particles_.at(type);
        // The turn of 180 degrees sends the spray out behind a wheel that rolls forwards; for one
        // that rolls backwards it is left out.
        system.node.SetWorldPose(
            {point, Euler(wheel.Mount().WorldEuler() + Vec3(kThrowPitch, wheel.Rpm() >= 0 ? 180 : 0, 0))});
        system.Emit(count);
        if (type == ParticlesType::MudPieces) AddDirtToCarBody();
        if (type == ParticlesType::WaterSplash) CleanBody(false);
    }
    // A surface may ask for splashes by itself where the car is in no water, and then there is no
    // level to lay ripples on.
    if (type == ParticlesType::WaterSplash && waterLevel && std::abs(car.Speed) > float(RipplesSpeedThreshold)) {
        RippleParticles->node.SetPosition(AtHeight(XZ(car.node.Position()), *waterLevel + kRippleLift));
        RippleParticles->Emit(1);
    }
}

void SurfaceManager::AddDirtToCarBody() {
    if (const SurfaceMaterial* surface = SurfaceMaterialUnderCar)
        Soak(surface->DirtinessSpeed, surface->MinimumDirtiness);
}

void SurfaceManager::CleanBody(bool useDefault) {
    const SurfaceMaterial* surface = SurfaceMaterialUnderCar;
    if (!surface) return;
    // Wading can wash the car down to 0, but the surface's own cleaning stops at the least dirt
    // that this surface leaves.
    useDefault ? Soak(-kWadingCleanSpeed, 0) : Soak(-surface->CleaningSpeed, surface->MinimumDirtiness);
}

void SurfaceManager::Soak(float dirtPerSecond, float leastDirt) {
    auto* body = PlayerVehicle::Get<BodyPartsSwitcher>();
    if (!body) return;
    // The floor is applied last, so a car cleaner than `leastDirt` jumps up to it at once, even
    // while being cleaned: 0.1 with a floor of 0.3 becomes 0.3.
    body->Dirtiness = std::max(leastDirt, Clamp01(body->Dirtiness + dirtPerSecond * Time::Delta()));
    body->UpdateDirtiness();
    // Both dirt and cleaning wet the car. ProcessWheels moves the wetness before it handles the
    // wheels, so this takes effect on its next call.
    CarWetnessTarget = 1;
}

void SurfaceManager::UpdateCarWetness() {
    auto* body = PlayerVehicle::Get<BodyPartsSwitcher>();
    if (!body) return;
    // Once the target is reached the car begins to dry, unless Soak sets the target to 1 again.
    // The equality can be relied on because MoveTowards stops exactly at its target.
    if (body->MudWetness == CarWetnessTarget) CarWetnessTarget = 0;
    // From dry to fully wet takes 5 seconds, and back again 20.
    const float speed = CarWetnessTarget > body->MudWetness ? kWettingSpeed : kDryingSpeed;
    body->MudWetness = MoveTowards(body->MudWetness, CarWetnessTarget, speed * Time::Delta());
    body->Dirtiness = Clamp01(body->Dirtiness);
    body->UpdateDirtiness();
}
