#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/ref.h"

/// A list of listeners, called in the order they were added. A listener may change the list while it is called.
template <class... Args>
class Event {
public:
    using Call = std::function<void(Args...)>;

    void Add(Call call) { Edit().push_back({std::nullopt, std::move(call)}); }
    /// The listener goes when `owner` is destroyed.
    void Add(const Object& owner, Call call) { Edit().push_back({Ref<const Object>(owner), std::move(call)}); }
    void Remove(const Object& owner) {
        std::erase_if(Edit(), [&](const Listener& listener) { return listener.owner == &owner; });
    }
    void Clear() { listeners_.reset(); }
    bool Empty() const { return !listeners_ || listeners_->empty(); }

    void operator()(Args... args) const {
        const auto listeners = listeners_;
        if (!listeners) return;
        for (const Listener& listener : *listeners) {
            if (!listener.Orphaned()) listener.call(args...);
        }
    }

private:
    struct Listener {
        std::optional<Ref<const Object>> owner;
        Call call;
        bool Orphaned() const { return owner && !*owner; }
    };
    using List = std::vector<Listener>;

    /// A copy, if the list is being called or is shared with a copy of the event.
    List& Edit() {
        if (listeners_.use_count() != 1) listeners_ = std::make_shared<List>(listeners_ ? *listeners_ : List());
        std::erase_if(*listeners_, [](const Listener& listener) { return listener.Orphaned(); });
        return *listeners_;
    }

    std::shared_ptr<List> listeners_;
};
