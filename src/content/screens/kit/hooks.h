// For the small rules of a screen that are not worth a class.
#pragma once

#include "engine/scene/node.h"

namespace kit {

inline void WhenShown(Node& node, std::function<void()> call) {
    struct Hook : Component {
        std::function<void()> call;
        void OnEnable() override { call(); }
    };
    node.Add<Hook>([&](Hook& hook) { hook.call = std::move(call); });
}

/// Late in each frame in which the node is shown, paused or not.
inline void EachFrame(Node& node, std::function<void()> call) {
    struct Hook : Component {
        std::function<void()> call;
        void OnLateFrame() override { call(); }
    };
    node.Add<Hook>().call = std::move(call);
}

}  // namespace kit
