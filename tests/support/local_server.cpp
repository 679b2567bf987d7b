/*
 * Starts a server on whatever port is free and then keeps the address it got, so that a restart
 * comes back where the game already looks.
 */
#include "support/local_server.h"

#include "engine/core/log.h"
#include "platform/net/server_link.h"

LocalServer::LocalServer(server::Options options) : options_(std::move(options)) {
    options_.address = {.port = 0};
    options_.dataFolder = folder_.Path();
    options_.relayLimits.burstSeconds = 1e6;  // A test plays minutes of the game within a second.
    options_.reportError = [](std::string_view error) { Log::Error("Server: {}", error); };
    Restart();
    ServerLink::Use(Address());
}

LocalServer::~LocalServer() {
    ServerLink::Use(std::nullopt);
}

void LocalServer::Restart() {
    // The old server has to give up the port before the new one asks for it.
    Stop();
    server_ = std::make_unique<server::Server>(options_);
    options_.address = server_->Address();
}
