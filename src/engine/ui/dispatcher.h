// Private to the UI: who has which finger, key and the focus.
#pragma once

#include <array>
#include <map>
#include <optional>

#include "engine/ui/ui.h"

namespace ui {

class Dispatcher {
public:
    static Dispatcher& Get();

    void HandleFrame();
    /// Takes every finger and key from the control.
    void Interrupt(Control& control);
    bool FingerOverUi(int fingerId) const;
    /// When it goes down, and then again and again while it is held.
    bool KeyRepeats(KeyCode key) const;

    Ref<Control> hovered;
    Ref<Control> focused;
    Ref<TextField> edited;

private:
    struct Finger {
        Touch touch;
        Vec2 start;
        Ref<Element> origin;
        Ref<Control> control;
        bool overUi = false;
    };

    // Pointers
    void HandleTouch(const Touch& touch);
    void Begin(Finger& finger);
    void Capture(Finger& finger, Control& control);
    void LetGo(Finger& finger);
    void OfferToScrollView(Finger& finger);
    void HandleMouse();

    // Keys
    void HandleKeys();
    void UpdateHoldBack();
    void Type();
    /// Presses the topmost button bound to the key, held for as long as `heldKey` is, if that is another.
    bool PressBoundKey(KeyCode key, const std::vector<Control*>& controls, std::optional<KeyCode> heldKey = {});
    void Press(KeyCode key, Control& control);
    void Navigate(Vec2 arrow, const std::vector<Control*>& controls);
    Vec2 ReadArrow();
    /// Notes a control that was worked, or that had the focus when it went away.
    void Remember(Control& control, bool worked = false);
    /// The one of `controls` that was worked or left last, if any.
    Control* Recall(const std::vector<Control*>& controls) const;

    std::vector<Ref<Control>> HeldControls() const;
    static void Hold(Control& control);
    static void Release(Control& control);

    std::map<int, Finger> fingers_;
    std::map<KeyCode, Ref<Control>> keyHolds_;
    std::vector<Ref<Control>> trail_;  ///< Most recent last.
    Ref<Control> worked_;
    std::array<int, size_t(KeyCode::Count)> framesHeld_{};
    int framesStickHeld_ = 0;
    bool holdingBack_ = false;
};

}  // namespace ui
