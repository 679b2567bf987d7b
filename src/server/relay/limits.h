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
};

}  // namespace server
