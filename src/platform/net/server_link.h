// Which server the game talks to. Until one is chosen there is none, and whatever needs it fails on the next frame.
#pragma once

#include <optional>

#include "protocol/address.h"

namespace ServerLink {

/// Holds for the whole process, across restarts of the engine.
void Use(std::optional<ServerAddress> address);
const std::optional<ServerAddress>& Address();

}  // namespace ServerLink
