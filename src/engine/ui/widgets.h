// The controls. They hold behaviour only, and move the graphics that they are given.
#pragma once

#include "engine/ui/control.h"
#include "engine/ui/graphics.h"

namespace ui {

class Button : public Control {
public:
    /// Keys and gamepad buttons that press it while it is usable. Of several buttons with one key, the top one gets it.
    std::vector<KeyCode> keys;
    bool selected = false;  ///< Shown as the chosen one: a tab, a gear, a tool.

    // Fed while it is held.
    std::string virtualButton;
    AxisFeed axis;
    float axisValue = 1;

    Event<> clicked;
    Event<> pressed;
    Event<> released;  ///< Follows every `pressed`, even if the button is hidden first.

    /// Raised before the `clicked` of any button, toggle or dropdown. Emptied when the engine stops.
    static Event<Button&>& AnyClicked();

protected:
    void OnPress() override;
    void OnRelease() override;
    void WhileHeld() override { axis.Set(axisValue); }
    void OnClick() override;
    /// What a click does before `clicked` is raised.
    virtual void Act() {}
};

class Toggle : public Button {
public:
    Event<bool> changed;

    bool IsOn() const { return on_; }
    void Set(bool on, Notify notify = Notify::Yes);

private:
    void Act() override { Set(!on_); }

    bool on_ = false;
};

class Dropdown : public Button {
public:
    Ref<Text> caption;
    /// Builds the open list, whose buttons call `Choose` and `Close`.
    std::function<Node&(Dropdown&)> buildList;
    Event<int> changed;

    const std::vector<std::string>& Options() const { return options_; }
    /// Keeps the value, as far as the new list allows.
    void SetOptions(std::vector<std::string> options);
    int Value() const { return value_; }
    void Set(int index, Notify notify = Notify::Yes);
    void Choose(int index);
    void Close();

    void OnDisable() override;

private:
    void Act() override;

    std::vector<std::string> options_;
    int value_ = 0;
    Ref<Node> list_;
};

class Slider : public Control {
public:
    float min = 0;
    float max = 1;
    bool wholeNumbers = false;
    bool vertical = false;
    std::optional<float> restValue;  ///< Where it springs back to when let go.
    AxisFeed axis;                   ///< Fed with the value until it springs back or is hidden.
    Ref<Image> fill;
    Ref<Element> handle;  ///< Travels the length of its parent.
    Event<float> changed;
    Event<> released;

    float Value() const { return value_; }
    float Fraction() const { return InverseLerp(min, max, value_); }
    void Set(float value, Notify notify = Notify::Yes);

    void OnLateFrame() override { ShowValue(); }
    void OnDisable() override;

private:
    void OnPointerDown(const Touch& touch) override { OnDrag(touch); }
    void OnDrag(const Touch& touch) override;
    void OnRelease() override;
    bool OnArrow(Vec2 direction) override;
    bool KeepsDrags() const override { return true; }
    void ShowValue();

    float value_ = 0;
};

/// A knob that is dragged about a round base, and feeds two axes with -1..1.
class Joystick : public Control {
public:
    Joystick() { focusable = false; }

    Ref<Element> knob;
    AxisFeed horizontal;
    AxisFeed vertical;

    Vec2 Value() const { return value_; }

private:
    void OnPointerDown(const Touch& touch) override { OnDrag(touch); }
    void OnDrag(const Touch& touch) override;
    void OnRelease() override;
    bool KeepsDrags() const override { return true; }
    void Move(Vec2 value);

    Vec2 value_;
};

/// One line to type in. While it is being edited it has the whole keyboard.
class TextField : public Control {
public:
    enum class Accepts { Anything, Digits };

    Ref<Text> label;  ///< Shows the text, or the placeholder while there is none.
    std::string placeholder;
    Color textColor;
    Color placeholderColor = kWhite.WithAlpha(0.4f);
    int maxLength = 200;  ///< Characters that can be typed.
    Accepts accepts = Accepts::Anything;
    bool secret = false;

    Event<const std::string&> changed;
    Event<const std::string&> submitted;  ///< By Enter.
    Event<const std::string&> editEnded;  ///< By Enter, Escape or a tap elsewhere.

    const std::string& Value() const { return value_; }
    void Set(std::string value, Notify notify = Notify::Yes);
    void BeginEditing();
    void EndEditing();
    bool Editing() const { return Edited() == this; }
    static TextField* Edited();

    void OnCreate() override;
    void OnStart() override;
    void OnLateFrame() override { ShowValue(); }
    void OnDisable() override;

private:
    friend class Dispatcher;

    void OnClick() override { BeginEditing(); }
    void ReadKeyboard();
    /// Ctrl+A marks the whole text, which what is typed next replaces and Backspace or Delete clears.
    void ReadSelection(std::u32string& characters);
    bool Allows(char32_t character) const;
    void ShowValue();
    /// As much of the text as fits, with the caret in it.
    std::u32string AroundCaret(const std::u32string& shown);
    void PaintCaret(Painter& painter, const Rect& box) const;

    std::string value_;
    size_t caret_ = 0;  ///< In characters.
    float caretX_ = 0;
    bool allSelected_ = false;  ///< The only selection there is: the whole text, with the caret at its end.
};

/// Lets a row, column or grid be longer than its rectangle, and moves it by dragging, the wheel and the focus.
class ScrollView : public Control {
public:
    ScrollView();

    /// Stays at the end as content is added, unless the player has scrolled away: for a chat.
    bool followsEnd = false;

    void ScrollToStart() { element.scroll = 0; }
    void ScrollToEnd() { element.scroll = kInfinity; }
    void ScrollBy(float units);
    /// Scrolls just far enough to show something inside.
    void Reveal(const Element& inner);

    void OnLateFrame() override;

private:
    void OnDrag(const Touch& touch) override;

    bool atEnd_ = true;
    float speed_ = 0;  ///< Units a frame, kept after the finger lifts.
};

}  // namespace ui
