// Playing a career level from a test.
#pragma once

#include <functional>

#include "support/key_pilot.h"

class Course;
class M_GameManager;

/// Loads a level as the level grid would, and stops at its objective.
M_GameManager& OpenLevel(Player& player, int mode, int level);
/// Waits for the objective's button, and taps it.
void CloseObjective(Player& player);
/// Both of the above.
M_GameManager& StartLevel(Player& player, int mode, int level);
Course& TheCourse();

/// Drives the course's line from wherever the vehicle is, in high range and at a careful pace for each obstacle, until
/// `done` or the end of the level. It turns down any offer that it runs into.
void DriveCourse(Player& player, const std::function<bool()>& done = {}, Pilot pilot = Pilot::Pad);
/// Drives the level to its end with the `KeyPilot`, answering each tutorial card with the key that it names, as a
/// player who reads it does, and going on from where the level puts the vehicle back after a fall. Gives the falls.
int DriveLevelOnKeys(Player& player);
/// Presses what each tutorial card on the screen asks for, as a player who reads it does, until none is shown.
void AnswerCards(Player& player);
/// Sets the vehicle down `right` metres beside the middle of the trail where it is, and drives on that far from it with
/// the `KeyPilot`, among whatever grows there, for `length` metres or as long as that should take. Whether it got
/// there.
bool DriveBesideTheTrail(Player& player, float right, float length);
/// Sets the vehicle down on the route, as a shortcut to what a test is about.
void SkipTo(Player& player, float along, float right = 0);
/// Skips to just before the finish, drives over it, and waits for the first panel after the celebration.
void WinQuickly(Player& player);
/// Until that control can be tapped, sitting through any adverts. Throws if it never can.
void WaitToTap(Player& player, const std::string& control, float seconds = 40);
void TapWhenReady(Player& player, const std::string& control);
