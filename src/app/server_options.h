#pragma once

#include <cstdlib>

#include "engine/storage/paths.h"
#include "protocol/web.h"
#include "server/server.h"

/// The settings that a server has whether it stands alone or runs inside the game. Both keep their data in the same
/// place unless told otherwise, so either one serves the maps that were uploaded to the other.
inline server::Options ServerOptions(const std::filesystem::path& dataFolder = {}) {
    const char* operatorToken = std::getenv(protocol::kOperatorVariable);
    return {.dataFolder = dataFolder.empty() ? Paths::Data() / "server" : dataFolder,
            .featuredFolder = Paths::Asset("featured_maps"),
            .operatorToken = operatorToken ? operatorToken : ""};
}
