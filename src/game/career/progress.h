// Where the player stands in the career, and what they own. Whatever is stored out of range reads as 0 here.
#pragma once

#include <string>

struct FleetEntry;

namespace Career {

inline constexpr int kModes = 4;
inline constexpr int kLevelsPerMode = 10;
inline constexpr int kVehicleTypes = 4;
inline constexpr int kColors = 5;  ///< Of a vehicle; colour 0 is the one it comes in.
inline constexpr const char* kMenuScene = "MyMainMenu";

/// The stored int if it lies in 0..count - 1, or else 0.
int StoredIndex(const std::string& key, int count);

int Mode();
int Level();
int VehicleType();
const FleetEntry& Vehicle();
/// The scene in which a mode's levels are played.
const char* SceneOf(int mode);

/// Until the player has won a level or gone home from one.
bool IsFirstVisit();
bool HasWonALevel();

/// The highest level of a mode that can be played.
int Frontier(int mode);
/// Never lowers it, and stops at the last level. False if nothing opened.
bool RaiseFrontier(int mode, int level);

bool Owns(int type, int vehicle);
void GiveVehicle(int type, int vehicle);
bool OwnsColor(int type, int vehicle, int color);
void GiveColor(int type, int vehicle, int color);
/// The colour that the vehicle was last taken out in: 0 until then, and for a colour no longer owned.
int ChosenColor(int type, int vehicle);
void ChooseColor(int type, int vehicle, int color);

/// Takes the coins, or none if there are too few.
[[nodiscard]] bool Spend(int coins);

}  // namespace Career
