// What the owner of a vehicle streams of it, and how a copy reads that back. The order of the values is what every peer
// speaks: each optional section is a flag, then, if it is set, its values.
#pragma once

#include <optional>

#include "engine/math/math.h"
#include "platform/rooms/network_view.h"

struct VehiclePacket {
    struct Drone {
        Vec3 position;
        Vec3 angles;  ///< Yaw, side tilt and forward tilt.
    };

    Pose pose;
    std::optional<Pose> trailer;        ///< Of its own trailer.
    std::optional<float> loadHeight;    ///< Of the vehicle on its own trailer, above that trailer.
    std::optional<float> ridingHeight;  ///< Its own, above the trailer of another player that it rides.
    std::optional<Drone> drone;         ///< While it is flown.

    void Write(StreamWriter& stream) const;
    /// False once a value is missing or of another type; the packet is then partly read and is not to be used. A
    /// rotation is made whole, since any four numbers may arrive.
    bool Read(StreamReader& stream);
};
