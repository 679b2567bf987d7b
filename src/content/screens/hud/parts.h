// What the files that build the HUD share.
#pragma once

#include "content/screens/hud/hud.h"
#include "content/screens/kit/effects.h"
#include "game/hud/car_ui_control.h"

namespace hud {

inline constexpr float kEdge = 16;        ///< Kept free round the screen.
inline constexpr float kPadHeight = 176;  ///< Of the steering and the pedals, in the lower corners.
inline constexpr float kSteeringWidth = 200;
inline constexpr float kPedalsWidth = 168;

using Button = kit::Handle<ui::Button>;

/// Puts a key's cap on the button's upper edge.
Button Capped(const Button& button, KeyCode key);
/// Binds the keys, and shows the first.
Button Keyed(const Button& button, const kit::Keys& keys);
/// A square key of the dashboard: an icon over a short label.
Button Switch(const kit::Parent& parent, std::string icon, std::string label, kit::Action action = {});

void AddInstruments(const HudLayout& screen);
void AddSteering(HudLayout& screen, bool inLevel);
void AddPedals(HudLayout& screen);
void AddDroneControls(const HudLayout& screen);
void AddSwitches(HudLayout& screen);
void AddWinchControls(HudLayout& screen);
void AddTrailerButtons(const HudLayout& screen);
void AddWindows(const HudLayout& screen);
/// The player's last choice in the pause menu.
ControlType StoredControlType();

}  // namespace hud
