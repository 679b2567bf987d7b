// What the files that build a level's scene share.
#pragma once

#include "content/screens/hud/hud.h"

class Course;
class LevelInfo;
class M_GameManager;

namespace levels {

/// A look at the level's first obstacle and then round the vehicle, which holds until `EndOpening`.
void AddOpening(const Course& course, LevelInfo& info);
void EndOpening(const LevelInfo& info);
/// The podium, and the cut to it when the vehicle has crossed the line.
void AddCeremony(Course& course, LevelInfo& info);

/// The templates "Assets/MuddyJungle" and "Assets/Desert and Snow", and the sounds of each place.
void RegisterSurroundings();
inline constexpr const char* kJungleSound = "Sounds/Ambience/Jungle";
inline constexpr const char* kDesertSound = "Sounds/Ambience/Desert";
inline constexpr const char* kSnowSound = "Sounds/Ambience/Snow";
/// Hidden, in the order that `GraphicsQualityManager` expects.
void AddCameraEffects(Node& camera);

/// The arrow back to the trail ahead, shown while the vehicle is off it or faces away from the way.
void AddTrailGuide(Course& course);
/// The driving screen, with the level's gauges, notices and prompts.
HudLayout AddScreen(M_GameManager& level);
void AddPanels(Node& canvas, M_GameManager& level);

}  // namespace levels
