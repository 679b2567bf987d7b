#pragma once

#include <cstddef>

namespace server {

/// What one player may ask of the relay. A game sends about 75 messages and 8 KB a second.
struct RelayLimits {
    double messagesPerSecond = 400;
    double bytesPerSecond = 128 << 10;
    /// How many seconds of those rates may be saved up and spent at once.
    double burstSeconds = 5;
    size_t bufferedBytes = 512 << 10;
    /// A game says hello as soon as it connects; a connection that has not by then is closed.
    double helloSeconds = 5;
    /// Connections at once from one address. A household or a club shares one, but rarely with more than a room's few.
    int connectionsPerAddress = 32;
    /// How often the lobby hears of one room's changes, at most.
    double lobbyUpdatesPerSecond = 4;
};

}  // namespace server
