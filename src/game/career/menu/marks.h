// Showing one thing of several. An index outside the list shows none.
#pragma once

#include "engine/scene/node.h"

inline void ShowOnly(const std::vector<Ref<Node>>& nodes, int shown) {
    for (int i = 0; i < std::ssize(nodes); ++i) nodes[i]->SetActive(i == shown);
}

/// For buttons whose first child marks them as chosen.
inline void MarkOnly(const std::vector<Ref<Node>>& buttons, int chosen) {
    for (int i = 0; i < std::ssize(buttons); ++i) buttons[i]->Child(0).SetActive(i == chosen);
}
