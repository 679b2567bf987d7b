#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Where a server listens. It takes HTTP on the TCP port, and relays rooms on the UDP port of the same number.
struct ServerAddress {
    static constexpr uint16_t kDefaultPort = 27460;

    std::string host = "127.0.0.1";  ///< A name or an IPv4 address.
    uint16_t port = kDefaultPort;

    /// Reads "HOST" or "HOST:PORT".
    static std::optional<ServerAddress> Parse(std::string_view text);
    std::string Text() const;
};
