#pragma once

#include <chrono>
#include <thread>

#include "protocol/address.h"

/// A loopback proxy between one game and the relay, which delays datagrams and drops some, in both directions.
class LossyLink {
public:
    LossyLink(const ServerAddress& server, std::chrono::milliseconds delay, double dropChance);
    ~LossyLink();

    const ServerAddress& Address() const { return address_; }

private:
    void Forward(const std::stop_token& stop, uint16_t serverPort, std::chrono::milliseconds delay,
                 double dropChance) const;

    int socket_;
    ServerAddress address_;
    std::jthread thread_;
};
