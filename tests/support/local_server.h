#pragma once

#include "server/server.h"
#include "support/temporary_folder.h"

/// A real server on a free loopback port, with a data folder of its own. While it lives the game talks to it; without
/// one the game has no server, and every request fails on the next frame. Wait for it with `Player::WaitOnline`.
class LocalServer {
public:
    /// It starts without maps unless `options.featuredFolder` is given.
    explicit LocalServer(server::Options options = {});
    LocalServer(const LocalServer&) = delete;
    ~LocalServer();

    /// The game is left talking to a dead port.
    void Stop() { server_.reset(); }
    /// On the same port and data.
    void Restart();

    const ServerAddress& Address() const { return options_.address; }
    const std::filesystem::path& DataFolder() const { return folder_.Path(); }

private:
    TemporaryFolder folder_;
    server::Options options_;
    std::unique_ptr<server::Server> server_;
};
