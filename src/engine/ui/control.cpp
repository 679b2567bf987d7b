/*
 * Decides whether a control can be worked, and feeds virtual axes. Hover, focus and holds live in
 * the one Dispatcher, which a control asks about itself and must leave when it is disabled.
 */
#include "engine/ui/control.h"

#include "engine/ui/dispatcher.h"

namespace ui {

Control::Control() : element(node.GetOrAdd<Element>()) {
    element.control = this;
}

bool Control::Usable() const {
    if (!Live() || !interactable) return false;
    // Climbs to the canvas, which settles the answer; a node without an element on the way makes
    // the control unusable.
    for (const Node* above = &node; above; above = above->Parent()) {
        const auto* group = above->Get<Element>();
        if (!group || !group->interactable) return false;
        if (group->canvas) return group->canvas->Live() && !group->canvas->BehindModal();
    }
    return false;
}

bool Control::Hovered() const {
    return Dispatcher::Get().hovered == this;
}

bool Control::Focused() const {
    return Dispatcher::Get().focused == this;
}

void Control::OnDisable() {
    // Ends its holds, so that OnRelease still comes when it is hidden in mid-press.
    Dispatcher::Get().Interrupt(*this);
    if (Hovered()) Dispatcher::Get().hovered = nullptr;
}

void AxisFeed::Set(float value) {
    if (name.empty()) return;
    if (!std::exchange(using_, true)) Input::UseVirtualAxis(name);
    Input::SetVirtualAxis(name, value);
}

void AxisFeed::LetGo() {
    if (!std::exchange(using_, false)) return;
    Input::SetVirtualAxis(name, 0);
    Input::ReleaseVirtualAxis(name);
}

}  // namespace ui
