#pragma once

#include <functional>
#include <memory>

#include "protocol/address.h"
#include "server/http/request.h"

namespace server {

/// Takes HTTP requests on threads of its own, for as long as it lives. It bounds each one's size and time.
class Listener {
public:
    /// Called from several threads at once. It must not throw.
    using Handler = std::function<Reply(const Request&)>;

    /// Null when the address cannot be had. Port 0 takes any free one.
    static std::unique_ptr<Listener> Open(const ServerAddress& address, Handler handler);
    virtual ~Listener() = default;

    virtual uint16_t Port() const = 0;
};

/// The body of a good answer to a GET, waiting a second or two at most.
std::optional<std::string> Probe(const ServerAddress& address, const std::string& path);

}  // namespace server
