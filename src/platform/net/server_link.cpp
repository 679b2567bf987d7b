/*
 * Keeps one optional address for the process; passing an empty one to `Use` clears it.
 */
#include "platform/net/server_link.h"

namespace ServerLink {
namespace {

std::optional<ServerAddress> chosen;

}  // namespace

void Use(std::optional<ServerAddress> address) {
    chosen = std::move(address);
}

const std::optional<ServerAddress>& Address() {
    return chosen;
}

}  // namespace ServerLink
