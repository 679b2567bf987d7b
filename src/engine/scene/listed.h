#pragma once

#include <vector>

#include "engine/scene/component.h"

/// A component that the engine can list: `T::All()` holds the live ones, in the order they were enabled.
template <class T>
class Listed : public Component {
public:
    static constexpr int kOrder = kEngineOrder;

    static const std::vector<T*>& All() {
        if (std::exchange(hasGaps_, false)) {
            std::erase(all_, nullptr);
            for (size_t i = 0; i < all_.size(); ++i) all_[i]->Listed::place_ = i;
        }
        return all_;
    }

    void OnEnable() override {
        place_ = all_.size();
        all_.push_back(static_cast<T*>(this));
    }
    void OnDisable() override {
        all_[place_] = nullptr;
        hasGaps_ = true;
    }

private:
    // Only `T` itself derives from it, so `all_` holds nothing but `T`s.
    Listed() = default;
    friend T;

    static inline std::vector<T*> all_;
    static inline bool hasGaps_ = false;
    size_t place_ = 0;
};
