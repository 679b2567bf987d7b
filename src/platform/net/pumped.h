#pragma once

#include <memory>

#include "engine/loop/engine.h"

/// The running engine's one `Client`, made on first use. Its `Pump` is called first in each frame, and it goes when
/// the engine does.
template <class Client>
Client& Pumped() {
    static std::weak_ptr<Client> current;
    if (current.expired()) {
        const auto client = std::make_shared<Client>();
        Engine::Get().frameBegun.Add([client] { client->Pump(); });
        current = client;
    }
    return *current.lock();
}
