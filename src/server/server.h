#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "protocol/address.h"
#include "server/relay/limits.h"

namespace server {

struct Options {
    ServerAddress address;  ///< Port 0 takes any free one.
    std::filesystem::path dataFolder;
    /// Maps to start with, as ID.txt and ID.jpg. It need not exist.
    std::filesystem::path featuredFolder;
    std::string operatorToken;  ///< If it is empty, nobody has the operator's rights.
    RelayLimits relayLimits;
    /// Told of failures on the server's own side, from any of its threads.
    std::function<void(std::string_view)> reportError = [](std::string_view) {};
};

struct AddressTaken : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Serves maps and accounts and relays rooms, on threads of its own, for as long as it lives.
class Server {
public:
    /// Ready when it returns. Throws `AddressTaken`, or another error when its data cannot be opened.
    explicit Server(Options options);
    ~Server();

    const ServerAddress& Address() const;

private:
    class Running;
    std::unique_ptr<Running> running_;
};

/// Null if a server already answers at the address. Otherwise starts one: there or, if another program has that port,
/// on any free one.
std::unique_ptr<Server> StartUnlessRunning(Options options);

}  // namespace server
