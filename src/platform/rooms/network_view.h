#pragma once

#include <span>

#include "engine/scene/component.h"
#include "platform/rooms/rooms.h"

namespace Rooms {
class Session;
}

/// Collects one packet of a view's stream, which may hold some 500 bytes.
struct StreamWriter {
    std::vector<NetValue> values;

    void Write(const std::convertible_to<NetValue> auto& value) { values.emplace_back(value); }
};

/// Gives values back in the order in which they were written.
class StreamReader {
public:
    explicit StreamReader(std::span<const NetValue> values) : rest_(values) {}

    bool HasNext() const { return !rest_.empty(); }
    /// If the next value is missing or of another type: false, `value` stays as it is, and the rest is dropped.
    template <class T>
    bool Read(T& value) {
        const T* next = HasNext() ? std::get_if<T>(&rest_.front()) : nullptr;
        rest_ = rest_.subspan(next ? 1 : rest_.size());
        if (next) value = *next;
        return next != nullptr;
    }

private:
    std::span<const NetValue> rest_;
};

/// A call as it arrives. Anyone in the room can send any call on any view, so check `sender`, which cannot be forged.
struct RemoteCall {
    const RoomPlayer& sender;
    std::string_view name;
    CallTarget target;
    std::span<const NetValue> arguments;

    /// Nothing unless the arguments are exactly of these types.
    template <class... Args>
    std::optional<std::tuple<Args...>> As() const {
        StreamReader reader(arguments);
        std::tuple<Args...> typed;
        const bool read = std::apply([&](auto&... each) { return (reader.Read(each) && ...); }, typed);
        return read && !reader.HasNext() ? std::optional(typed) : std::nullopt;
    }
};

/// Ties a node to its copies on the other players' machines: calls by name, and a stream of state from its owner.
/// Unless `Rooms::Instantiate` made it in a room it is offline: it is this player's own, and sends nothing.
class NetworkView : public Component {
public:
    static constexpr int kOrder = kEngineOrder;

    static NetworkView* Find(int id);
    /// Those of the room, in the order of their ids, and so of their owners' numbers.
    static std::vector<Ref<NetworkView>> All();

    // These three are set before any `OnCreate` of the node runs.
    /// The same on every machine; 0 while offline.
    int Id() const { return id_; }
    bool IsMine() const { return mine_; }
    const RoomPlayer& Owner() const;

    /// Reliable and in order. Even the sender's own copy of a call to all arrives in a later frame.
    void Call(const std::string& name, CallTarget target, std::vector<NetValue> arguments = {}) const;
    void Call(const std::string& name, const RoomPlayer& addressee, std::vector<NetValue> arguments = {}) const;

    /// `On<int, bool>("Name", *this, [](const RoomPlayer& sender, int, bool) {})`. Ignores other argument types.
    template <class... Args, class Handler>
    void On(std::string name, const Object& listener, Handler handler) {
        called.Add(listener, [name = std::move(name), handler = std::move(handler)](const RemoteCall& call) {
            const auto arguments = call.name == name ? call.As<Args...>() : std::nullopt;
            if (arguments) std::apply([&](const Args&... each) { handler(call.sender, each...); }, *arguments);
        });
    }

    /// Every call on this view. A copy's components have started before its first.
    Event<const RemoteCall&> called;
    /// On the owner's machine, 60 times a second. All listeners write into one packet.
    Event<StreamWriter&> writing;
    /// On a copy, at most once a frame, with the newest packet. Listen in the same order as to `writing`.
    Event<StreamReader&> reading;

    void OnDestroy() override;

private:
    friend class Rooms::Session;

    int id_ = 0;
    bool mine_ = true;
    Ref<const RoomPlayer> owner_;
};
