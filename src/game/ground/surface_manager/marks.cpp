// Hands each wheel's path to the renderer of the mark or rut that its ground takes.
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "game/ground/surface_manager.h"
#include "game/ground/volumetric_tire_track_renderer.h"
#include "game/suspension/suspension_controller.h"
#include "game/terrain/tire_marks_renderer.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/wheel/wheel_view.h"

namespace {

constexpr float tireMarksUpdateInterval = 0.02f;
constexpr float kSkiddingSlip = 0.5f;
constexpr float kMarkWidth = 0.3f;  // Metres, for a tyre of stock width.
constexpr float kRutWidth = 0.4f;
constexpr float kLeadPerMph = 0.01f;

/// Against a stock tyre's.
float TyreWidth(const CustomVP::CarController& car, bool front) {
    const auto* suspension = car.node.Get<SuspensionController>();
    if (!suspension) return 1;
    return (front ? suspension->FrontWheelsControls : suspension->RearWheelsControls).WheelsWidth.FloatValue;
}

}  // namespace

// Starts afresh for a car: each wheel's record is blank, with no strip open, so no index into a
// destroyed renderer survives. Wheels share one mark renderer for each kind, while snow ruts have
// one renderer per wheel.
void SurfaceManager::InitializeTireFxData(const Car& car) {
    m_fxData.assign(car.WheelsCount(), {});
    // The exchange empties the member first, so it holds no reference to a renderer that is being
    // destroyed.
    for (const auto& [kind, renderer] : std::exchange(marksRenderers_, {})) renderer->node.Destroy();
    for (const auto& renderer : std::exchange(SnowTracksRenderers, {})) renderer->node.Destroy();

    const auto used = [this](TireTracks kind) {
        return std::ranges::count(surfaceMaterials, kind, &SurfaceMaterial::tireTracks) > 0;
    };
    for (const auto& [kind, name] : {std::pair(TireTracks::SnowMark, "TireTracks/SnowMark"),
                                     {TireTracks::SandMark, "TireTracks/SandMark"},
                                     {TireTracks::MudMark, "TireTracks/MudMark"},
                                     {TireTracks::SkidMark, "TireTracks/SkidMark"}}) {
        if (used(kind)) marksRenderers_[kind] = Instantiate(name).Require<TireMarksRenderer>();
    }
    // Leaving the rut list empty is enough to switch ruts off, as UpdateTireMarks tests the
    // wheel's index against its size.
    if (!used(TireTracks::SnowTrack) || car.tankController) return;
    for (const CustomVP::_Wheel& slot : car.wheels) {
        SnowTracksRenderers.emplace_back(Instantiate("TireTracks/SnowTrack").Require<VolumetricTireTrackRenderer>())
            ->wheelCollider = slot.wc;
    }
}

TireMarksRenderer* SurfaceManager::MarksFor(const SurfaceMaterial& surface, const WheelView& wheel) const {
    const auto found = marksRenderers_.find(surface.tireTracks);
    // Skid marks need a slip above 0.5: at exactly 0.5 the tyre still grips and leaves none. The
    // other kinds do not depend on slip.
    const bool gripping = surface.tireTracks == TireTracks::SkidMark && wheel.CommonSlip() <= kSkiddingSlip;
    return found == marksRenderers_.end() || gripping ? nullptr : found->second.Get();
}

void SurfaceManager::UpdateTireMarks(const Car& car, size_t WheelID) {
    TireFxData& record = m_fxData[WheelID];
    const CustomVP::WheelComponent& wheel = *car.wheels[WheelID].wc;
    if (WheelID < SnowTracksRenderers.size()) {
        VolumetricTireTrackRenderer& rut = *SnowTracksRenderers[WheelID];
        rut.wheelCollider = car.wheels[WheelID].wc;  // A change of suspension brings new wheels.
        rut.RenderTrack = record.surfaceMaterial && record.surfaceMaterial->tireTracks == TireTracks::SnowTrack;
        // The first half of the wheels counts as the front: 0 and 1 of four.
        rut.TireWidth = kRutWidth * TyreWidth(car, WheelID < car.wheels.size() / 2);
    }

    // An open strip waits between points. At 60 frames a second the delta goes 0, 0.017, 0.033, so
    // every third frame adds one. A wheel that leaves the ground skips the wait, so its strip ends
    // at once.
    if (record.lastMarksIndex != -1 && wheel.IsGrounded && record.marksDelta < tireMarksUpdateInterval) {
        record.marksDelta += Time::Delta();
        return;
    }
    // Taking the elapsed time also resets it for the next wait. A zero means that no wait was
    // counted, and this frame's time stands in.
    const float elapsed = record.marksDelta == 0 ? Time::Delta() : std::exchange(record.marksDelta, 0);
    // An index means something only to the renderer that returned it. On a change of renderer, or
    // in the air, the strip is closed, so the next mark starts a new one instead of joining across
    // the gap.
    if (!wheel.IsGrounded || record.marksRenderer != record.lastRenderer) record.lastMarksIndex = -1;
    record.lastRenderer = record.marksRenderer;
    if (!wheel.IsGrounded || !record.marksRenderer) return;
    // The point is put ahead of the contact along the wheel's forward direction: at 30 mph, with
    // 0.033 s elapsed, by 0.3 + 0.033 = 0.333.
    const Vec3 point = wheel.wheelCollider->realHitPoint + wheel.node.Forward() * (car.Speed * kLeadPerMph + elapsed);
    // The index returned is handed back with the next point, which is how the points of one strip
    // are joined.
    record.lastMarksIndex = record.marksRenderer->AddMark(
        point, wheel.wheelCollider->hitNormal, kMarkWidth * TyreWidth(car, WheelID < 2), record.lastMarksIndex);
}
