// The two random secrets by which a server knows this copy of the game. Never log or show them. Each is made on first
// use and has a file of its own in the data folder, so that clearing the preferences loses no account and no map.
#pragma once

#include <string>

namespace Installation {

/// Logs in to the online service.
std::string Identifier();
/// Owns the maps uploaded from here. `Http` sends it with every request.
std::string Token();

}  // namespace Installation
