// What fingers, keys and the gamepad can work.
#pragma once

#include "engine/core/event.h"
#include "engine/input/input.h"
#include "engine/ui/element.h"

namespace ui {

/// Whether setting a control from code raises its event.
enum class Notify { No, Yes };

/// A finger belongs to the control that it went down on until it lifts, or the control is hidden or blocked.
class Control : public Component {
public:
    static constexpr int kOrder = kEngineOrder;

    Control();

    Element& element;
    bool interactable = true;  ///< If not, it is drawn faint.
    bool focusable = true;
    bool takesFirstFocus = false;
    /// Shown while this is the one chosen of its row. With nothing focused or worked there yet, the arrows start from
    /// the chosen control.
    const Node* choiceMark = nullptr;

    /// Shown, interactable along with every group above it, and not behind a modal canvas.
    bool Usable() const;
    bool Hovered() const;
    bool Focused() const;
    /// By a finger or a key.
    bool Held() const { return holders_ > 0; }

    void OnDisable() override;

protected:
    friend class Dispatcher;

    virtual void OnPress() {}    ///< The first finger or key has come.
    virtual void OnRelease() {}  ///< The last one has gone, for whatever reason.
    virtual void WhileHeld() {}
    virtual void OnPointerDown(const Touch&) {}
    virtual void OnDrag(const Touch&) {}
    virtual void OnPointerUp(const Touch&) {}
    /// A finger lifted on it, a key of its own went down, or it was confirmed while it had the focus.
    virtual void OnClick() {}
    /// An arrow while it has the focus. False lets the focus move instead.
    virtual bool OnArrow(Vec2 /*direction*/) { return false; }
    /// If not, a drag that starts on it scrolls the view around it.
    virtual bool KeepsDrags() const { return false; }

private:
    int holders_ = 0;
};

/// Bare pointer events, for a steering wheel or a surface to paint on.
class PointerArea : public Control {
public:
    PointerArea() { focusable = false; }

    Event<const Touch&> down;
    Event<const Touch&> dragged;
    Event<const Touch&> up;  ///< Also when the finger is taken from it.

private:
    void OnPointerDown(const Touch& touch) override { down(touch); }
    void OnDrag(const Touch& touch) override { dragged(touch); }
    void OnPointerUp(const Touch& touch) override { up(touch); }
    bool KeepsDrags() const override { return true; }
};

/// On a node with a collider, or above one: hears of fingers that go down on it in the main camera's picture.
class Tappable : public Component {
public:
    Event<> tapped;

    void OnEnable() override { ++live_; }
    void OnDisable() override { --live_; }
    static bool Any() { return live_ > 0; }

private:
    static inline int live_ = 0;
};

/// A control's use of a virtual axis, which lasts from its first value until it is let go.
class AxisFeed {
public:
    std::string name;  ///< Empty feeds nothing.

    void Set(float value);
    void LetGo();

private:
    bool using_ = false;
};

}  // namespace ui
