// What the fitted parts, the tune and the health make of the engine, and the record in which they are saved.
#include "engine/math/random.h"
#include "game/garage/body_parts_switcher.h"
#include "game/garage/power_parts.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/engine_controller.h"

namespace CustomVP {
namespace {

constexpr float kTuneRange = 10;

/// Percent of power: +5 at the ideal setting, down to -15 at 10 away from it.
float TuneBonus(float setting, float ideal) {
    return 5 - 20 * std::min(std::abs(ideal - setting) / kTuneRange, 1.0f);
}

/// A vehicle without an ideal setting draws one.
float IdealTune(float stored) {
    const auto snapped = [](float value) { return Round(value * 2) / 2; };
    float tune = snapped(stored);
    while (tune == 0) tune = snapped(Random::Shared().Float(-10, 10));  // A stored 0 would be drawn again at each load.
    return tune;
}

/// A stronger engine pulls a longer gear: 9 at a torque of 80, 5 at 360.
float FinalDrive(float tunedTorque) {
    return std::max(9 - 4 * (tunedTorque - 80) / 280, 1.0f);
}

}  // namespace

float CarController::PartBonus(PowerPartType type, int stage) const {
    const PowerPart* part = PowerParts::GetPart(Kind(), type, stage);
    return part ? part->IncrementPercantage : 0;
}

/// Percent, from the engine's parts and its tune.
float CarController::EngineBonus() const {
    using enum PowerPartType;
    return PartBonus(EngineBlock, EngineBlockStage) + PartBonus(Head, HeadStage) +
           PartBonus(Valvetrain, ValvetrainStage) + PartBonus(Turbo, TurboStage) + PartBonus(Blower, BlowerStage) +
           TuneBonus(FuelRatio, PerfectFuelRatio) + TuneBonus(TimingRatio, PerfectTimingRatio);
}

/// A gain counts for more than a loss.
float CarController::Boosted(float percent) const {
    return percent * (percent >= 0 ? ModsAdditionalBoost : 1);
}

void CarController::UpdateMotorPower() {
    const float percent = FinalTorquePercentage = EngineBonus() + PartBonus(PowerPartType::Weight, WeightStage);
    const float gain = Boosted(percent) / 100;
    const float health = Lerp(0.5f, 1, CarHealth / 100);
    LeveledMaxTorque = BaseTorque * health * (1 + gain);
    LeveledMaxSpeed = BaseMaxSpeed * health * (1 + gain * (percent >= 0 ? ModsMaxSpeedBoost : 1));
    if (!engine) return;
    engine->TopGear = tankController ? EngineController::kStockTopGear : FinalDrive(BaseTorque * (1 + percent / 100));
}

float CarController::GetMaxTorque() const {
    return BaseTorque * (1 + Boosted(EngineBonus()) / 100);
}

void CarController::UpdateEngineModel() {
    if (!bodyPartsSwitcher) return;
    const EngineType unblown = BlowerStage > 0 ? EngineType::Blower : EngineType::Stock;
    bodyPartsSwitcher->UpdateEngineModel(TurboStage > 0 || IsDiesel() ? EngineType::Turbo : unblown);
}

void CarController::SetCarControllerData(const CarControllerData& cData) {
    CarControllerData data = cData;
    if (data.GearRatios.size() != GearsManager::DefaultGears().size()) {
        data.GearRatios = GearRatios;
        data.LowGearRatio = LowGearRatio;
    }
    data.PerfectFuelRatio = IdealTune(data.PerfectFuelRatio);
    data.PerfectTimingRatio = IdealTune(data.PerfectTimingRatio);
    static_cast<CarControllerData&>(*this) = std::move(data);
    OnValidate();
    UpdateEngineModel();
}

}  // namespace CustomVP
