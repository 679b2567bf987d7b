// The instruments, and the arrows that show the way.
#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "game/hud/car_ui_control.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/engine_controller.h"

namespace {

constexpr float kPitchScaleTravel = 30;  // Units, for a vehicle that stands on end.
constexpr float kRollDialTravel = 90;    // Degrees, for one on its side.

/// Counter-clockwise from straight ahead.
float ArrowAngle(const Node& viewer, const Node& target) {
    const Vec3 way = viewer.InverseTransformDirection(target.Position() - viewer.Position());
    return std::atan2(-way.x, way.z) * kRadToDeg;
}

}  // namespace

void CarUIControl::UpdateGauges(const CustomVP::CarController& car) {
    SpeedText->text = std::to_string(static_cast<int>(std::abs(car.Speed)));
    const float revs = InverseLerp(MinRevs, MaxRevs, std::abs(car.engine->RPM));
    RevsPointer->SetAngle(Lerp(TachoMinAngle, TachoMaxAngle, revs));
    HPBar->fillAmount = car.CarHealth / 100;
    InclinometerBG->node.SetLocalPosition(kUp * car.LongTilt * kPitchScaleTravel);
    InclinometerHolder->SetAngle(car.LatTilt * kRollDialTravel);
}

void CarUIControl::ToggleGauge() {
    MainGauge->SetActive(!MainGauge->ActiveInHierarchy());
    HideGaugeImage->SetLocalEuler({0, 0, -HideGaugeImage->LocalEuler().z});
}

void CarUIControl::SetCurrentGear(int number) {
    for (ui::Text* gear : GearTexts) gear->text = number == -1 ? "N" : number == -2 ? "R" : std::to_string(number);
}

void CarUIControl::UpdateThermometer(float TemperatureRatio) {
    TemperatureArrow->SetAngle(Lerp(ThermometerMinAngle, ThermometerMaxAngle, TemperatureRatio));
}

void CarUIControl::PointAtCheckpoint(const Node& car) {
    // As the screen shows the way, or else from the driver's seat: from the vehicle, the arrow pointed the wrong way
    // whenever the view looked back.
    const Camera* camera = Camera::Main();
    CheckpointArrow->element.SetAngle(ArrowAngle(camera ? camera->node : car, *CurrentCheckpoint));
    if (!camera) return;
    // A point behind the camera projects mirrored, so there the side is read from the camera's own frame, as the arrow
    // reads it: by the picture alone, the chevron pointed away from the arrow.
    const Vec3 way = camera->node.InverseTransformDirection(CurrentCheckpoint->Position() - camera->node.Position());
    const float across = camera->WorldToScreen(CurrentCheckpoint->Position()).x / float(camera->PixelSize().x);
    const bool behind = way.z <= 0;
    SetShown(LeftSideArrow, behind ? way.x < 0 : across < 0);
    SetShown(RightSideArrow, behind ? way.x >= 0 : across > 1);
}

void CarUIControl::DoDirectionalArrow(ui::Graphic& arrow, const Node& target) {
    if (const Camera* camera = Camera::Main()) arrow.element.SetAngle(ArrowAngle(camera->node, target));
    arrow.node.SetActive(true);
}

void CarUIControl::PointAtLockbox(const Node* lockbox) {
    lockbox ? DoDirectionalArrow(*LockboxArrow, *lockbox) : LockboxArrow->node.SetActive(false);
}

void CarUIControl::ToggleMap() {
    if (Map) Map->SetActive(!Map->ActiveSelf());
}
