// The menu's pictures, rendered from small models and from the real places. Each is made once.
#pragma once

#include "engine/render/texture.h"

struct Prize;
class Yaml;

namespace career_menu {

/// "Coin", "Fuel", "Trophy", "Cone", "Gem" or "Again".
TexturePtr Token(const std::string& name);
/// A heap that grows with the amount.
TexturePtr CoinsPicture(int coins);
TexturePtr PrizePicture(const Prize& prize);

/// One for each of the table's drivers.
std::vector<TexturePtr> DriverPortraits();
TexturePtr FlagPicture(const Yaml& country);

/// Takes the pictures of the four modes' countries. Call it while the scene is still empty.
void PhotographPlaces();
/// Null without a window.
TexturePtr PlacePicture(int mode);

}  // namespace career_menu
