/*
 * Reads and writes a server's address as text; an unusable host or port refuses the whole text.
 */
#include "protocol/address.h"

#include <fmt/format.h>

#include "protocol/fields.h"

std::optional<ServerAddress> ServerAddress::Parse(std::string_view text) {
    const size_t colon = text.find(':');
    const std::string_view host = text.substr(0, colon);
    const auto port = colon == text.npos ? kDefaultPort : protocol::ParseNumber<uint16_t>(text.substr(colon + 1));
    // `value_or(0)` refuses an unreadable port together with port 0. Without a colon, the whole
    // text was taken as the host.
    if (!protocol::IsWord(host, ".-_") || port.value_or(0) == 0) return std::nullopt;
    return ServerAddress{std::string(host), *port};
}

std::string ServerAddress::Text() const {
    return fmt::format("{}:{}", host, port);
}
