// What the driving screen and the camera show of the winch. A scene may lack either.
#include "game/hud/camera_controller.h"
#include "game/hud/car_ui_control.h"
#include "game/vehicle/winch/winch_manager.h"

void WinchManager::ShowWinchState() const {
    const bool choosing = WinchMode && !WinchAttached;
    const WinchTarget* target = choosing && !LandAnchorMode ? SelectedTarget() : nullptr;
    if (CameraController* camera = CameraController::Instance)
        camera->SelectedWinchTarget = target ? &target->node : nullptr;

    CarUIControl* hud = CarUIControl::Instance;
    if (!hud) return;
    hud->ToggleCarControls(!choosing);
    hud->ToggleCarExtras(!choosing);
    hud->SwitchWinchTargetSelector(choosing && !LandAnchorMode);
    hud->ToggleAttachButton(target && target->DynamicTarget, target != nullptr);
    hud->SwitchWinchTowButton(WinchAttached);
    if (!choosing) return hud->HideNotification();
    hud->ShowNotification(LandAnchorMode ? "Tap on ground"
                          : target       ? "Choose winch target"
                                         : "No winch targets available",
                          true);
}

/// By way of the side view, so that it also returns from the free one in which an anchor is placed.
void WinchManager::ReturnCamera() {
    CameraController* camera = CameraController::Instance;
    if (!camera) return;
    camera->SetSideCamera();
    camera->GetCameraBack();
}
