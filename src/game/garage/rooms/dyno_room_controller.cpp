/*
 * Puts a vehicle on the rollers and plays a timed run. DoDyno only moves DynoRatio; OnFrame turns
 * that ratio into wheel spin, body torque, engine speed and roller motion, and it also runs at
 * idle between runs. The chart is filled at the end of the hold. InitializeDyno has to place a
 * vehicle with wheels first, or car stays null and both StartDyno and OnFrame do nothing.
 */
#include "game/garage/rooms/dyno_room_controller.h"

#include "engine/render/line_renderer.h"
#include "engine/ui/graphics.h"
#include "game/garage/body_parts_switcher.h"
#include "game/garage/rooms/test_stand.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/engine_controller.h"

namespace {

constexpr int kSpinUpFrames = 100;
constexpr int kSpinDownFrames = 200;
constexpr float kHoldSeconds = 3;
constexpr float kIdleRatio = 0.3f;
constexpr float kWheelTurn = 15;  // Degrees a frame, for each unit of the ratio.
constexpr float kRollerTurn = 20;
constexpr float kSquatTorque = 5000;
constexpr float kRpmOfEqualTorque = 5252;  // Where horsepower and pound-feet are the same number.
constexpr float kChartHeadroom = 1.1f;

void SlideUnder(Node& stand, const CustomVP::_Wheel& slot) {
    // Only z changes, so the stand keeps its height and sideways position.
    stand.SetPosition({stand.Position().x, stand.Position().y, slot.wc->node.Position().z});
}

}  // namespace

void DynoRoomController::InitializeDyno(Node& Vehicle) {
    dynoRoutine.Stop();
    // A run that is stopped midway leaves the ratio where it was, so it is reset to idle here.
    DynoRatio = 0;
    CustomVP::CarController& placed = PutOnTestStand(Vehicle, *CarPos);
    placed.engine->SetEnabled(true);
    // Without a wheel there is nothing to put on the rollers, and nothing for a run to turn.
    car = nullptr;
    if (placed.wheels.empty()) return;
    // This relies on the wheels being listed from front to rear.
    SlideUnder(*FrontDynoStand, placed.wheels.front());
    SlideUnder(*RearDynoStand, placed.wheels.back());
    car = placed;
}

void DynoRoomController::StartDyno() {
    dynoRoutine.Stop();
    if (car) dynoRoutine = Start(DoDyno());
}

Routine DynoRoomController::DoDyno() {
    // The ratio climbs by 0.01 a frame, so frame 50 gives 0.5, and the inclusive bound makes it
    // reach exactly 1. The way down takes twice as many steps and ends at exactly 0.
    for (int frame = 0; frame <= kSpinUpFrames; ++frame) {
        DynoRatio = float(frame) / kSpinUpFrames;
        co_await NextFrame();
    }
    co_await Seconds(kHoldSeconds);
    // The vehicle may have gone during the waits, so it is checked again.
    if (car) BuildCurve(car->GetMaxTorque());
    for (int frame = kSpinDownFrames; frame >= 0; --frame) {
        DynoRatio = float(frame) / kSpinDownFrames;
        co_await NextFrame();
    }
}

void DynoRoomController::OnFrame() {
    if (!car) return;
    for (const CustomVP::_Wheel& slot : car->wheels) {
        // The idle share keeps the wheels turning between runs: the value goes from 0.3 * 15 = 4.5
        // at idle to 1.3 * 15 = 19.5 at full power.
        if (slot.wc->wheelCollider) slot.wc->wheelCollider->FakeRPM = (DynoRatio + kIdleRatio) * kWheelTurn;
    }
    // Element 0 exists, because InitializeDyno leaves car null for a vehicle without wheels.
    if (car->wheels[0].wc->IsGrounded) car->m_Rigidbody->AddRelativeTorque(kRight * (-kSquatTorque * DynoRatio));
    car->engine->FakeRPMTarget = Lerp(EngineController::minRpm, EngineController::maxRpm, DynoRatio);
    for (const Ref<Node>& roller : Rollers)
        roller->RotateLocal(AngleAxis((DynoRatio + kIdleRatio) * kRollerTurn, kForward));
    const auto& body = car->node.Require<BodyPartsSwitcher>();
    Strap(FStraps, body.FrontWinchPoint, 0);
    Strap(RStraps, body.RearWinchPoint, 1);
}

/// To the winch point or, without one, to the middle of that axle.
void DynoRoomController::Strap(const std::vector<Ref<LineRenderer>>& straps, const Node* winchPoint,
                               size_t axle) const {
    // Two-wheelers have one wheel to an axle, others are read as two. For axle 1 of a four-wheeler
    // the wheels are 2 and 3, and their midpoint is used; on a two-wheeler both lookups give wheel
    // 1.
    const size_t across = car->wheels.size() == 2 ? 1 : 2;
    const auto wheel = [&](size_t side) { return car->wheels.at(axle * across + side).wc->node.Position(); };
    const Vec3 point = winchPoint ? winchPoint->Position() : (wheel(0) + wheel(across - 1)) / 2.0f;
    // Only the second point moves; the first stays where the strap is anchored.
    for (const Ref<LineRenderer>& strap : straps) strap->points.at(1) = point;
}

// A kind without a shape leaves both curves empty, which clears the chart.
void DynoRoomController::BuildCurve(float PeakHP) {
    HPCurve.clear();
    TQCurve.clear();
    if (const auto shape = shapes.find(car->Kind()); shape != shapes.end()) {
        const bool diesel = car->Kind() == CustomVP::VehicleType::Truck && car->engine->Diesel;
        const auto& keys = (diesel ? DieselTruckCurve : shape->second.curve).Keys();
        const float peak = shape->second.HPMultiplier * PeakHP;
        float highest = 0;
        for (const Curve::Key& key : keys) highest = std::max(highest, key.value);
        for (const Curve::Key& key : keys) {
            // Torque divides by the key's time, which is the engine speed, and the scaling divides
            // by the highest value, so neither may be zero.
            if (key.time <= 0 || highest == 0) continue;
            // With PeakHP 300 and a multiplier of 2, peak is 600, and a key at half the highest
            // value gives 300 horsepower. At 3000 rpm and a torque multiplier of 0.5, the next
            // lines chart a torque of 0.5 * 300 * 5252 / 3000 = 262.6.
            const float horsepower = peak * key.value / highest;
            HPCurve.emplace_back(key.time, horsepower);
            TQCurve.emplace_back(key.time, TorqueCurveMultiplier * horsepower * kRpmOfEqualTorque / key.time);
        }
        graph->range.max.y = peak * kChartHeadroom;
    }
    graph->series.at(0).points = HPCurve;
    graph->series.at(1).points = TQCurve;
}
