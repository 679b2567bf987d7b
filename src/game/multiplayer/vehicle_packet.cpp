/*
 * Writes a vehicle's packet to a stream and reads it back in the same order, first the pose and
 * then four optional sections. A flag before each section tells whether it follows, so both
 * directions must change together. Reading stops at the first failure and may leave the packet
 * half filled, so it may be used only after a true result.
 */
#include "game/multiplayer/vehicle_packet.h"

namespace {

void Write(StreamWriter& stream, const Pose& pose) {
    stream.Write(pose.position);
    stream.Write(pose.rotation);
}

void Write(StreamWriter& stream, float value) {
    stream.Write(value);
}

void Write(StreamWriter& stream, const VehiclePacket::Drone& drone) {
    stream.Write(drone.position);
    stream.Write(drone.angles);
}

template <class T>
void Write(StreamWriter& stream, const std::optional<T>& section) {
    stream.Write(section.has_value());
    if (section) Write(stream, *section);
}

bool Read(StreamReader& stream, float& value) {
    return stream.Read(value);
}

bool Read(StreamReader& stream, Pose& pose) {
    if (!stream.Read(pose.position) || !stream.Read(pose.rotation)) return false;
    // A rotation of no length turns nothing and would normalise to NaN: the packet is not read.
    const float length = glm::length(pose.rotation);
    // Written as a negation so that a NaN length, which fails every comparison, is refused too.
    if (!(length > 1e-6f)) return false;
    pose.rotation /= length;
    return true;
}

bool Read(StreamReader& stream, VehiclePacket::Drone& drone) {
    return stream.Read(drone.position) && stream.Read(drone.angles);
}

template <class T>
bool Read(StreamReader& stream, std::optional<T>& section) {
    bool present = false;
    // An absent section is not reset here, so the packet read into has to be a fresh one.
    return stream.Read(present) && (!present || Read(stream, section.emplace()));
}

}  // namespace

void VehiclePacket::Write(StreamWriter& stream) const {
    ::Write(stream, pose);
    ::Write(stream, trailer);
    ::Write(stream, loadHeight);
    ::Write(stream, ridingHeight);
    ::Write(stream, drone);
}

bool VehiclePacket::Read(StreamReader& stream) {
    // The leading colons are needed because inside the class the member Read hides the functions
    // above.
    return ::Read(stream, pose) && ::Read(stream, trailer) && ::Read(stream, loadHeight) &&
           ::Read(stream, ridingHeight) && ::Read(stream, drone);
}
