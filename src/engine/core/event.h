#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/ref.h"

/// A list of listeners, called in the order they were added. A listener may change the list while it is called.
template <class... Args>
class Event {
public:
    using Call = std::function<void(Args...)>;

    void Add(Call call) { listeners_.push_back({std::nullopt, std::move(call)}); }
    /// The listener goes when `owner` is destroyed.
    void Add(const Object& owner, Call call) {
        std::erase_if(listeners_, [](const Listener& listener) { return listener.Orphaned(); });
        listeners_.push_back({Ref<const Object>(owner), std::move(call)});
    }
    void Remove(const Object& owner) {
        std::erase_if(listeners_, [&](const Listener& listener) { return listener.owner == &owner; });
    }
    void Clear() { listeners_.clear(); }
    bool Empty() const { return listeners_.empty(); }

    void operator()(Args... args) const {
        for (const Listener& listener : std::vector(listeners_)) {
            if (!listener.Orphaned()) listener.call(args...);
        }
    }

private:
    struct Listener {
        std::optional<Ref<const Object>> owner;
        Call call;
        bool Orphaned() const { return owner && !*owner; }
    };
    std::vector<Listener> listeners_;
};
