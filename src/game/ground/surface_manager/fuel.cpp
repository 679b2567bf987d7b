// The career's fuel, which burns twice as fast on ground that drags.
#include "engine/animation/animator.h"
#include "engine/ui/graphics.h"
#include "game/ground/surface_manager.h"
#include "game/vehicle/car_controller.h"

namespace {

constexpr float kBurningSpeed = 3;  // mph
// Shares of the tank, for each processed frame.
constexpr float kBurn = 0.0001f;
constexpr float kRefill = 0.005f;
constexpr float kFull = 0.99f;

void Tint(const FuelGauge& gauge, Color color, bool warn) {
    gauge.FuelFillerBar->color = color;
    if (gauge.FuelWarning) gauge.FuelWarning->SetActive(warn);
    if (!gauge.FuelIcon) return;
    gauge.FuelIcon->color = color;
    if (auto* blink = gauge.FuelIcon->node.Get<Animator>()) blink->SetEnabled(warn);
}

/// Between a fifth and a half, the gauge keeps the colour it had.
void ShowLevel(const FuelGauge& gauge, float level) {
    if (level > 0.8f) Tint(gauge, {0, 1, 0, 1}, false);
    if (level > 0.5f && level < 0.8f) Tint(gauge, {1, 235 / 255.0f, 4 / 255.0f, 1}, false);
    if (level < 0.2f) Tint(gauge, {1, 0, 0, 1}, true);
}

}  // namespace

void SurfaceManager::BurnFuel(const Car& car) {
    if (!fuel.FuelFillerBar || TimeIsStopped()) return;
    float& level = fuel.FuelFillerBar->fillAmount;
    if (car.Speed > kBurningSpeed) level = Clamp01(level - kBurn * (car.m_Rigidbody->drag > 0 ? 2 : 1));
    ShowLevel(fuel, level);
    StartRefillingFuel &= level <= kFull;
    if (StartRefillingFuel) level += kRefill;
    if (level <= 0 && !std::exchange(failOnce, true) && fuel.levelFail) fuel.levelFail();
}
