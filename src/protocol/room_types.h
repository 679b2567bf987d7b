// What rooms are described with, on both sides of the relay.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

/// A property, an argument of a call or a value in a stream. One that is not finite never arrives.
using NetValue = std::variant<bool, uint8_t, int32_t, float, glm::vec3, glm::quat, std::string>;

/// Named values of a room or a player.
struct NetProperties {
    std::map<std::string, NetValue> values;

    void Set(const std::string& key, NetValue value) { values[key] = std::move(value); }
    bool Has(const std::string& key) const { return values.contains(key); }
    /// Nothing when it is absent, or of another type.
    template <class T>
    std::optional<T> Get(const std::string& key) const {
        const auto found = values.find(key);
        const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? std::optional(*value) : std::nullopt;
    }

    auto Fields() { return std::tie(values); }
};

/// Fixed when the room is created.
struct RoomOptions {
    int32_t maxPlayers = 5;
    NetProperties properties;
    std::vector<std::string> listedKeys;  ///< The properties that the lobby may see.

    auto Fields() { return std::tie(maxPlayers, properties, listedKeys); }
};

/// A room as it stands. In the lobby it has only its listed properties.
struct RoomInfo {
    std::string name;
    int32_t playerCount = 0;
    int32_t maxPlayers = 0;
    bool open = true;     ///< Whether anyone more may join.
    bool visible = true;  ///< Whether the lobby lists it.
    NetProperties properties;

    auto Fields() { return std::tie(name, playerCount, maxPlayers, open, visible, properties); }
};

/// Who gets a call. A buffered call also reaches those who join later.
enum class CallTarget : uint8_t { Others, OthersBuffered, All, AllBuffered, OnePlayer };

/// Why a room was not created or joined. `Invalid` is for a name or options that no room can have.
enum class RoomRefusal : uint8_t { NameTaken, Missing, Full, Closed, WrongPassword, Invalid };
