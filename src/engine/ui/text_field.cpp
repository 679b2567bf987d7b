/*
 * Edits one line of text, kept as UTF-8 in `value_` but changed as whole code points, which is
 * what `caret_` counts. The Dispatcher's `edited` pointer names the one field being edited, so
 * beginning in one ends the other. ReadKeyboard applies a frame's keys, letting ReadSelection deal
 * with selected text first. ShowValue picks the part of the text that fits the label and leaves
 * the caret's place in `caretX_`, which PaintCaret reads later.
 */
#include "engine/scene/time.h"
#include "engine/ui/dispatcher.h"
#include "engine/ui/painter.h"

namespace ui {
namespace {

constexpr char32_t kBullet = 0x2022;
constexpr float kCaretWidth = 2;
constexpr float kBlinkSeconds = 1;
constexpr float kSelectionAlpha = 0.3f;

}  // namespace

TextField* TextField::Edited() {
    return Dispatcher::Get().edited;
}

void TextField::OnCreate() {
    ShowValue();
}

void TextField::OnStart() {
    if (label)
        label->node.Add<Drawing>().paint = [this](Painter& painter, const Rect& box) { PaintCaret(painter, box); };
}

void TextField::OnDisable() {
    Control::OnDisable();
    // Lets go of the keyboard without calling `editEnded`, unlike EndEditing.
    if (Editing()) Dispatcher::Get().edited = nullptr;
}

void TextField::Set(std::string value, Notify notify) {
    // Setting the same text again leaves the caret and selection alone and notifies nobody.
    if (value == value_) return;
    value_ = std::move(value);
    caret_ = DecodeUtf8(value_).size();
    allSelected_ = false;
    ShowValue();
    if (notify == Notify::Yes) changed(std::string(value_));
}

void TextField::BeginEditing() {
    if (Editing()) return;
    // The other field must end while `edited` still names it, because EndEditing does nothing in a
    // field that is not being edited.
    if (TextField* other = Edited()) other->EndEditing();
    Dispatcher::Get().edited = this;
    caret_ = DecodeUtf8(value_).size();
    allSelected_ = false;
}

void TextField::EndEditing() {
    if (!Editing()) return;
    // Cleared before the handler runs, so that the handler finds the field no longer edited and
    // may begin another.
    Dispatcher::Get().edited = nullptr;
    allSelected_ = false;
    editEnded(std::string(value_));
}

bool TextField::Allows(char32_t character) const {
    // Digits means ASCII 0 to 9 only. Otherwise control characters such as tab and newline are
    // refused, and letters beyond ASCII pass.
    return accepts == Accepts::Digits ? character >= '0' && character <= '9' : character >= ' ' && character != 0x7F;
}

void TextField::ReadKeyboard() {
    const Dispatcher& keys = Dispatcher::Get();
    std::u32string characters = DecodeUtf8(value_);
    // Has to precede the typing below, since it may empty the text and move the caret to 0, where
    // the new characters then go.
    ReadSelection(characters);
    for (const char32_t typed : DecodeUtf8(Input::TypedText())) {
        if (Allows(typed) && std::ssize(characters) < maxLength) characters.insert(caret_++, 1, typed);
    }
    if (keys.KeyRepeats(KeyCode::Backspace) && caret_ > 0) characters.erase(--caret_, 1);
    // At the end of the text this erases nothing. The caret may never pass the end, as erase would
    // then throw.
    if (keys.KeyRepeats(KeyCode::Delete)) characters.erase(caret_, 1);
    if (keys.KeyRepeats(KeyCode::Left) && caret_ > 0) --caret_;
    if (keys.KeyRepeats(KeyCode::Right) && caret_ < characters.size()) ++caret_;
    if (Input::Pressed(KeyCode::Home)) caret_ = 0;
    if (Input::Pressed(KeyCode::End)) caret_ = characters.size();

    // A handler may destroy this field, so `alive` is checked before each later use of it, and
    // `changed` gets a local string instead of the member.
    const Ref<TextField> alive = this;
    const std::string value = EncodeUtf8(characters);
    if (std::exchange(value_, value) != value) changed(value);
    const bool confirmed = Input::Pressed(KeyCode::Enter) || Input::Pressed(KeyCode::PadA);
    // Escape keeps what was typed and only skips `submitted`. On Enter, `editEnded` comes before
    // `submitted`.
    if (alive && (confirmed || Input::Pressed(KeyCode::Escape) || Input::Pressed(KeyCode::PadB))) EndEditing();
    if (alive && confirmed) submitted(std::string(value_));
}

void TextField::ReadSelection(std::u32string& characters) {
    const Dispatcher& keys = Dispatcher::Get();
    const bool control = Input::Held(KeyCode::LeftControl) || Input::Held(KeyCode::RightControl);
    if (control && Input::Pressed(KeyCode::A)) {
        allSelected_ = !characters.empty();
        caret_ = characters.size();
        return;
    }
    if (!allSelected_) return;
    const std::u32string typed = DecodeUtf8(Input::TypedText());
    // Only characters the field accepts replace the selection, so typing a letter into a digits
    // field leaves it selected.
    const bool replaced = std::ranges::any_of(typed, [this](char32_t character) { return Allows(character); }) ||
                          keys.KeyRepeats(KeyCode::Backspace) || keys.KeyRepeats(KeyCode::Delete);
    const bool toStart = keys.KeyRepeats(KeyCode::Left) || Input::Pressed(KeyCode::Home);
    const bool toEnd = keys.KeyRepeats(KeyCode::Right) || Input::Pressed(KeyCode::End);
    if (!replaced && !toStart && !toEnd) return;
    allSelected_ = false;
    if (replaced) characters.clear();
    // Back in ReadKeyboard, Backspace or Left at caret 0 does nothing more, so one key press is
    // not applied twice.
    if (replaced || toStart) caret_ = 0;
}

void TextField::ShowValue() {
    if (!label) return;
    std::u32string shown = DecodeUtf8(value_);
    if (secret) shown.assign(shown.size(), kBullet);
    // Comes after the bullets are put in, so that their widths are measured and not those of the
    // hidden letters. With an empty value it still sets `caretX_` to 0.
    if (Editing()) shown = AroundCaret(shown);
    label->text = value_.empty() ? placeholder : EncodeUtf8(shown);
    label->color = value_.empty() ? placeholderColor : textColor;
}

// Fills the room with text before the caret first, then with what follows. With room for 10 equal
// letters out of 15, a caret at 12 shows letters 2 to 11, and a caret at 4 shows 0 to 9.
std::u32string TextField::AroundCaret(const std::u32string& shown) {
    const auto width = [&](size_t i) { return FindGlyph(label->style.font, shown[i]).advance * label->style.size; };
    // A label without a width yet shows the whole text.
    const float room = label->element.placed.size.x > 0 ? label->element.placed.size.x - kCaretWidth : kInfinity;
    size_t first = caret_;
    size_t last = caret_;
    float used = 0;
    while (first > 0 && used + width(first - 1) <= room) used += width(--first);
    // Taken between the two loops, while `used` is still the width before the caret alone.
    caretX_ = used;
    while (last < shown.size() && used + width(last) <= room) used += width(last++);
    return shown.substr(first, last - first);
}

void TextField::PaintCaret(Painter& painter, const Rect& box) const {
    if (!Editing()) return;
    const float height = label->style.size * 1.2f;
    // With the caret at the end, everything shown lies before it.
    if (allSelected_)
        painter.Quad(Rect::Around({caretX_ / 2, box.Center().y}, {caretX_, height}),
                     textColor.WithAlpha(kSelectionAlpha));
    // The caret shows for the first 0.6 of each second; the selection above is already drawn and
    // does not blink.
    if (Repeat(Time::Real(), kBlinkSeconds) > 0.6f * kBlinkSeconds) return;
    painter.Quad(Rect::Around({caretX_, box.Center().y}, {kCaretWidth, height}), textColor);
}

}  // namespace ui
