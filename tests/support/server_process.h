#pragma once

#include "protocol/address.h"
#include "support/child_process.h"
#include "support/temporary_folder.h"

/// The real velkrath-server, with its real limits, on a free loopback port. While it lives this process's game talks to
/// it too.
class ServerProcess {
public:
    /// Without a folder it has an empty one of its own.
    explicit ServerProcess(const std::filesystem::path& folder = {});
    ~ServerProcess();

    const ServerAddress& Address() const { return address_; }
    /// Gives its wait status.
    int End(int signal) { return process_.End(signal); }

private:
    TemporaryFolder ownFolder_;
    ChildProcess process_;
    ServerAddress address_;
};
