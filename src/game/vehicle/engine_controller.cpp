/*
 * Works out engine speed from the driven wheels, picks the gear and feeds the result to the gauge,
 * the pulleys and the sound. Each frame runs as a chain: road speed, then revs and wheel slip,
 * then shifting, which relies on both, then display and sound. The gear feeds back through
 * `OverallRatio`, which sets the next frame's revs and the limit on wheel spin. Without a car
 * controller, speed comes from the body's motion and the default ratios are used. A dyno target
 * overrides the revs and stops shifting.
 */
#include "game/vehicle/engine_controller.h"

#include "engine/input/input.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "game/hud/car_ui_control.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/engine_sound_processor.h"

namespace {

constexpr float gearDownRpm = 3000;
constexpr float underThrottleGearDownRpm = 3500;
constexpr float gearUpRpm = 5500;
constexpr float throttleRpmBoost = 500;
// Added to `minRpm` it makes 6000, which is `maxRpm`, so full throttle out of gear reaches the top
// of the range with the wheels still.
constexpr float kFreeRevBoost = 5200;
constexpr float kDynoFullThrottleRpm = 1000;
constexpr float kSpinLimit = 275;
constexpr float kThrottleRate = 10;       // 1/s
constexpr float kLeastTimeInGear = 0.5f;  // s
// A shift down waits this long in a gear unless the engine is labouring far below the shift points, and comes only when
// the lower gear leaves the engine clear below the speed at which it would shift up again: wheelspin in mud must not
// make it hunt between two gears.
constexpr float kLeastTimeBeforeDownshift = 1;  // s
constexpr float kLuggingRpm = 2000;
constexpr float kDownshiftHeadroom = 0.85f;  // Of `gearUpRpm`.
constexpr float kQuietShiftTime = 1;         // s. A shift sooner than this after the last makes no sound.
constexpr float kClutchTime = 0.3f;          // s

struct SoundSet {
    const char* path;
    bool turbo = false;
};

SoundSet SoundSetFor(const CustomVP::CarController& car, const EngineController& engine) {
    using enum CustomVP::VehicleType;
    // Diesel is tested first and so overrides the kind of vehicle, always with a turbo layer. Of
    // the others, only a truck's sound heeds `TurboFitted`.
    if (engine.Diesel) return {"Sounds/DieselTruck", true};
    switch (car.Kind()) {
        case Truck:
            return {car.EngineBlockStage >= 2 ? "Sounds/GasTruckBigBlock" : "Sounds/GasTruck", engine.TurboFitted};
        case SideBySide: return {"Sounds/SideBySide"};
        case Crawler: return {"Sounds/Crawler"};
        default: return {"Sounds/ATV"};
    }
}

}  // namespace

void EngineController::OnCreate() {
    carController = node.Get<CustomVP::CarController>();
    lastPos = node.Position();
    // The valve is set from this resting pose each frame, not turned step by step, so it has to be
    // taken before the first turn.
    if (ThrottleValve.t) ThrottleValveDefaultRotation = ThrottleValve.t->LocalEuler();
}

void EngineController::OnEnable() {
    if (engineSoundProcessor) engineSoundProcessor->SetEnabled(true);
}

void EngineController::OnDisable() {
    if (engineSoundProcessor) engineSoundProcessor->SetEnabled(false);
}

void EngineController::OnFrame() {
    if (!engineSoundProcessor) LoadEngineSounds();
    CalculateSpeed();
    SimulateEngine();
    DoGearShifting();
    ShowGear();
    DoEngineSounds();
    RotatePulleys();
}

// A count, not the highest index: with 5 gears `Gear` runs from 0 to 4, hence the test `Gear + 1 <
// MaxGear()` before shifting up.
int EngineController::MaxGear() const {
    return carController ? carController->MaxGear : 5;
}

// With the default first gear of 3.0 and the stock final drive of 9 this is 27, and a low range of
// 2 would make it 54.
float EngineController::OverallRatio() const {
    if (!carController) return GearsManager::DefaultGears().at(Gear) * TopGear;
    return carController->GearRatios.at(Gear) * TopGear * (carController->LowGear ? carController->LowGearRatio : 1);
}

void EngineController::CalculateSpeed() {
    constexpr float kSpeedRate = 20;  // mph a second
    if (carController) {
        Speed = std::abs(carController->Speed);
    } else if (Time::Delta() > 0) {
        // Movement along the body's up axis is left out, and the change of speed is limited, so a
        // sudden jump in position does not become a sudden jump in revs. The check on the time
        // step avoids a division by zero.
        const Vec3 moved = ProjectOnPlane(node.Position() - std::exchange(lastPos, node.Position()), node.Up());
        Speed = MoveTowards(Speed, Length(moved) / Time::Delta() * CustomVP::kMphPerMetrePerSecond,
                            kSpeedRate * Time::Delta());
    }
}

void EngineController::SimulateEngine() {
    throttle = FakeRPMTarget > kDynoFullThrottleRpm ? 1 : carController ? std::abs(carController->Throttle) : 0;
    smoothThrottle = MoveTowards(smoothThrottle, throttle, kThrottleRate * Time::Delta());
    // Called even when the dyno sets the revs, because `FollowWheels` also updates the wheel
    // limits and the slip flags. Without a car controller, 20 mph in the default first gear gives
    // 800 + 20 * 5 * 27 = 3500.
    const float natural = carController ? FollowWheels() : minRpm + Speed * 5 * OverallRatio();
    const float target = FakeRPMTarget > 0 ? FakeRPMTarget : natural;
    // Settling is counted in frames: revs drop quickly, rise more slowly and move slowest in
    // neutral. At 60 frames a second, 25 frames are about 0.42 s.
    const float framesToSettle = NeutralGear ? 40 : RPM >= target ? 5 : 25;
    RPM = SmoothDamp(RPM, target, revvingSpeed, framesToSettle * Time::Delta(), Time::Delta());
}

/// Limits the wheels to what the gear allows, notes their slip, and returns the engine speed they ask for.
float EngineController::FollowWheels() {
    const CustomVP::CarController& car = *carController;
    // This comes after `smoothThrottle` has moved, so the raw input reaches the revs and the shift
    // points but not the pulleys or the sound's load.
    if (!car.vehicleIsActive) throttle = car.yInput;
    const float boost = !car.vehicleIsActive || NeutralGear ? kFreeRevBoost : throttleRpmBoost;

    float sum = 0;
    int driven = 0;
    // Every wheel with a collider gets the limit, but only driven ones count towards the average.
    // Weighting by radius lets wheels of different sizes be averaged.
    const auto follow = [&](const WheelView& wheel, bool drives) {
        if (!wheel.Cast()) return;
        wheel.Cast()->rpmLimit = kSpinLimit / wheel.Radius() / OverallRatio();
        if (!drives) return;
        sum += wheel.Rpm() * wheel.Radius();
        ++driven;
    };
    if (car.tankController) {
        for (const WheelView& roadWheel : car.AllWheels()) follow(roadWheel, true);
    } else {
        for (const CustomVP::_Wheel& slot : car.wheels) {
            if (slot.wc) follow(*slot.wc, slot.power);
        }
    }
    // The sign is dropped only after summing, so wheels turning opposite ways cancel out. With no
    // driven wheel the engine idles.
    const float tread = driven > 0 ? std::abs(sum) / float(driven) : 0;
    // At 20 mph on the ground, a tread above 100 counts as skidding and one above 200 as skidding
    // badly. Two-wheelers never set `Skidding`, but can set the stronger flag.
    const auto slipsBeyond = [&](float ratio) { return car.Grounded && tread / 2.5f > ratio * Speed; };
    Skidding = slipsBeyond(2) && car.wheels.size() != 2;
    SkiddingReallyMuch = slipsBeyond(4);
    return Clamp(minRpm + 2 * tread * OverallRatio() + boost * throttle, minRpm, maxRpm);
}

void EngineController::DoGearShifting() {
    if (FakeRPMTarget > 0) return;
    const int before = Gear;
    if (carController && carController->transmissionType == CustomVP::TransmissionType::Manual) {
        if (Input::VirtualButtonPressed("ShiftUp") && Gear + 1 < MaxGear()) ShiftGear(true);
        if (Input::VirtualButtonPressed("ShiftDown")) ShiftGear(false);
    } else {
        ShiftAutomatically();
    }
    // The time is added before the comparison and reset after it. Moves between neutral, reverse
    // and first leave `Gear` unchanged, so they neither sound nor restart the clock.
    TimeSinceGearSwitching += Time::Delta();
    if (Gear == before) return;
    if (TimeSinceGearSwitching > kQuietShiftTime && engineSoundProcessor) engineSoundProcessor->GearShift();
    TimeSinceGearSwitching = 0;
}

// Spinning or airborne wheels raise the revs without speed to match, so they do not cause an
// upshift. Low range and backing take the box down a gear a frame, without the checks on time and
// headroom. The tests for `Gear > 0` matter: a downshift from first would put the box in neutral.
void EngineController::ShiftAutomatically() {
    const bool gripping = !Skidding && (!carController || carController->Grounded);
    if (RPM > gearUpRpm && gripping && TimeSinceGearSwitching > kLeastTimeInGear && Gear + 1 < MaxGear())
        ShiftGear(true);
    const bool labouring = RPM < (throttle > 0.5f ? underThrottleGearDownRpm : gearDownRpm);
    if (Gear > 0 && (labouring || SkiddingReallyMuch) && RoomToShiftDown()) ShiftGear(false);
    if (Gear > 0 && carController && (carController->LowGear || MovingBack())) ShiftGear(false);
}

// Needs `Gear` above 0, which the caller tests first. Going from 0.9 to 1.4, 2900 rpm becomes
// about 4511, below the limit of 4675, and is allowed; 3200 becomes about 4978 and is refused.
bool EngineController::RoomToShiftDown() const {
    static const std::vector<float> kDefaultGears = GearsManager::DefaultGears();
    const std::vector<float>& gears = carController ? carController->GearRatios : kDefaultGears;
    const float lower = RPM * gears.at(Gear - 1) / gears.at(Gear);
    const bool settled = TimeSinceGearSwitching > kLeastTimeBeforeDownshift || RPM < kLuggingRpm;
    return settled && lower < kDownshiftHeadroom * gearUpRpm;
}

// Steps along reverse, neutral, first and up; a further step down in reverse changes nothing. The
// top is not checked here, so callers must do it, or `GearRatios.at` would be given an index past
// its end.
void EngineController::ShiftGear(bool Up) {
    if (ReverseGear) {
        NeutralGear = Up;
        ReverseGear = !Up;
    } else if (NeutralGear) {
        NeutralGear = false;
        ReverseGear = !Up;
    } else if (Up || Gear > 0) {
        Gear += Up ? 1 : -1;
    } else {
        NeutralGear = true;
    }
    if (carController && carController->Hud()) carController->Hud()->SetCurrentGear(ShownGear());
}

int EngineController::ShownGear() const {
    constexpr float kBacking = 1;  // mph
    const bool automatic = carController && carController->transmissionType != CustomVP::TransmissionType::Manual;
    const bool backing = automatic && (carController->Throttle < 0 || carController->Speed < -kBacking);
    return ReverseGear || backing ? -2 : NeutralGear ? -1 : Gear + 1;
}

void EngineController::ShowGear() {
    // `shownGear_` starts at 0, which `ShownGear` does not return, so the first call always counts
    // as a change.
    const int shown = ShownGear();
    if (shown == std::exchange(shownGear_, shown) || !carController || !carController->Hud()) return;
    carController->Hud()->SetCurrentGear(shown);
}

// Also true at a standstill, since it asks only that no main wheel turns forwards. That is what
// brings an automatic box down to first when the vehicle stops.
bool EngineController::MovingBack() const {
    return carController &&
           std::ranges::none_of(carController->MainWheels(), [](const WheelView& wheel) { return wheel.Rpm() > 0; });
}

void EngineController::RotatePulleys() {
    // A pulley turns by its own step at idle and by twice that at full throttle.
    for (const Pulley& pulley : pulleys) pulley.t->RotateLocal(Euler(pulley.Rotation * (1 + smoothThrottle)));
    if (ThrottleValve.t)
        ThrottleValve.t->SetLocalEuler(ThrottleValveDefaultRotation + ThrottleValve.Rotation * Clamp01(smoothThrottle));
}

// Tried again each frame until the vehicle's data manager is there. A processor already among the
// children, even a hidden one, is used as it is, and `Turbo` then keeps its value.
void EngineController::LoadEngineSounds() {
    if (!carController || !carController->vehicleDataManager) return;
    engineSoundProcessor = node.GetInChildren<EngineSoundProcessor>(Hidden::Include);
    if (engineSoundProcessor) return;
    const SoundSet set = SoundSetFor(*carController, *this);
    engineSoundProcessor = Instantiate(set.path, &node).Require<EngineSoundProcessor>();
    Turbo = set.turbo;
}

void EngineController::DoEngineSounds() const {
    constexpr float kLoadRate = 50;  // 1/s
    if (!engineSoundProcessor) return;
    const bool spinningFree = Skidding || FakeRPMTarget > 0;
    // Load drops for 0.3 s after a shift, as if the clutch were in, but not while the wheels spin
    // or the dyno runs. At the rate of 50 a full swing takes 0.02 s, which avoids a hard step in
    // volume.
    const bool declutched = TimeSinceGearSwitching < kClutchTime && !spinningFree;
    EngineSoundProcessor& sound = *engineSoundProcessor;
    sound.RevLimiterAllowed = spinningFree || NeutralGear || (carController && !carController->Grounded);
    sound.RPM = RPM;
    sound.load = MoveTowards(sound.load, declutched ? 0 : smoothThrottle, kLoadRate * Time::Delta());
    sound.Turbo = Turbo;
}
