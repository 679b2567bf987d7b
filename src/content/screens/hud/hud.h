// The screen and the camera of every driving scene.
//
//     AddDrivingCamera();
//     const HudLayout screen = AddHud();
//     screen.topCenter.Chip("timer", "01:30");
#pragma once

#include "content/screens/kit/kit.h"

class CameraController;
class CarUIControl;

/// What a career level does itself. With these the hub's pause menu is out of reach, and the wheel stands, hidden,
/// beside the two arrows in `ArrowControls`, for the level to choose between them.
struct LevelHudActions {
    kit::Action pause;
    kit::Action respawn;
    kit::Action changeControls;
};

/// A HUD that has just been built: its free places, and the parts that a level shows and hides.
struct HudLayout {
    CarUIControl& hub;
    kit::Box canvas;  ///< The parent for windows.
    kit::Box panel;   ///< All that stands on the screen while driving, and no window.

    // Columns in `panel` that grow downwards.
    kit::Box topLeft;    ///< Under the tool bar, 360 by 260 at most: chat, hints.
    kit::Box topCenter;  ///< 360 by 110 at most: a clock, a score.
    kit::Box topRight;   ///< 320 by 280 at most: bars, coins, the map.
    kit::Box toolbar;    ///< A row; add to it with `ToolButton`.

    Ref<Node> throttle, brake, left, right, wheel;
    Ref<Node> rangeSwitch;          ///< Holds the hub's two `GearButtons`.
    Ref<Node> changeControls;       ///< In a level. Child 0 is the picture for the arrows, and child 1 for the wheel.
    std::vector<Ref<Node>> extras;  ///< The other switches, the winch and the view buttons.
    Ref<Node> respawn;              ///< One of `extras`.
};

HudLayout AddHud(const std::optional<LevelHudActions>& level = {});
/// The main camera, following the player's vehicle.
CameraController& AddDrivingCamera();

/// A round button with its first key on it.
kit::Handle<ui::Button> ToolButton(const kit::Parent& parent, std::string icon, std::string name, kit::Keys keys,
                                   kit::Action action = {});

/// The templates "UI/PlayerInfoPanel" and "UI/DroneInfoPanel".
void RegisterNameLabels();
