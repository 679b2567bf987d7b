// What the player does with fingers and eyes.
#include "content/screens/kit/effects.h"
#include "engine/core/text.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/ui/ui.h"
#include "support/player.h"

namespace {

// Anything fainter than this counts as unseen, both for Legible and for CheckCanvas.
constexpr float kFaintestAlpha = 0.02f;
constexpr float kLeading = 0.15f;  ///< The blank above and below the letters of a line, in font sizes.
// Shrunk takes this off every side. A rect may therefore overhang its frame by 2, and two patches,
// each of them shrunk, may share nearly 4 pixels before they count as overlapping.
constexpr float kTolerancePixels = 2;

/// Lists and the bodies of windows hold controls, but are not themselves what a person taps.
ui::Control* Tappable(ui::Control* control) {
    // Null stays null, so ControlsCalled can pass on a parent lookup that found nothing.
    return dynamic_cast<ui::ScrollView*>(control) ? nullptr : control;
}

/// Those whose own node has the name come first; then those that show it, and last the only control in such a node.
std::vector<ui::Control*> ControlsCalled(const std::string& name) {
    // The ranks are gathered apart and joined at the end, because FindReachable takes the first
    // control that nothing hinders. A button that has the name and also shows it is listed twice,
    // which does no harm.
    std::vector<ui::Control*> named, labelled, enclosed;
    // Hidden elements are searched too, so that a failure can say "is hidden" instead of claiming
    // that no such control exists.
    for (ui::Element* element : Scene::FindAll<ui::Element>(Hidden::Include)) {
        Node& node = element->node;
        if (node.name == name && element->control) {
            named.push_back(element->control);
        } else if (node.name == name) {
            // A row named "Volume" with one slider in it stands for that slider. With two controls
            // inside, the name would be ambiguous and stands for neither.
            const auto inside = node.GetAllInChildren<ui::Control>();
            if (inside.size() == 1 && Tappable(inside[0])) enclosed.push_back(inside[0]);
        }
        const auto* label = node.Get<ui::Text>();
        // The whole text has to match: "Play" does not find "Play again", though Player::Sees
        // would accept it.
        if (!label || !node.ActiveSelf() || label->Plain() != name) continue;
        if (auto* owner = Tappable(node.GetInParents<ui::Control>())) labelled.push_back(owner);
    }
    named.insert(named.end(), labelled.begin(), labelled.end());
    named.insert(named.end(), enclosed.begin(), enclosed.end());
    return named;
}

// Either `found` is set and `failure` is empty, or `found` is null and `failure` says why.
struct Search {
    ui::Control* found = nullptr;
    std::string failure;
};

// Asking has a side effect: Hindrance scrolls each candidate into view, so even CanTap can move a
// list.
Search FindReachable(const std::string& name) {
    Search search;
    for (ui::Control* control : ControlsCalled(name)) {
        const std::string obstacle = Hindrance(*control);
        if (obstacle.empty()) return {control};
        search.failure += fmt::format("\n  {} {}", PathOf(control->node), obstacle);
    }
    if (search.failure.empty()) search.failure = " no control is called that";
    return search;
}

ui::Control& Reach(const std::string& name) {
    const Search search = FindReachable(name);
    if (!search.found) throw std::runtime_error(fmt::format("cannot reach \"{}\":{}", name, search.failure));
    return *search.found;
}

/// An element that is still fading in counts, since a test looks sooner than a person could.
bool Legible(const ui::Text& text) {
    const bool faded = text.element.placed.alpha < kFaintestAlpha;
    // AnyPlaying does not ask about this very opening: a faded text under one opening counts for
    // as long as any opening plays. A text whose own colour is transparent never counts.
    const auto* opening = text.node.GetInParents<kit::Opening>();
    return text.Enabled() && !text.text.empty() && text.color.a >= kFaintestAlpha &&
           (!faded || (opening && kit::Opening::AnyPlaying()));
}

/// A text's letters or a control's plate, as far as it is not scrolled out of sight.
struct Patch {
    const Node* node;
    Rect area;
};

Rect Shrunk(const Rect& area) {
    return {area.min + kTolerancePixels, area.max - kTolerancePixels};
}

// Two corners suffice, since both rects are upright. An inner span from -1 to 50 shrinks to 1 to
// 48, and so still fits an outer one from 0 to 49.
bool Inside(const Rect& inner, const Rect& outer) {
    return outer.Contains(Shrunk(inner).min) && outer.Contains(Shrunk(inner).max);
}

// Texts are compared with texts and controls with controls, never across, so a label lying on its
// own button is no fault.
void CheckCanvas(ui::Canvas& canvas, std::vector<std::string>& faults) {
    const Rect screen{{}, Screen::Size()};
    std::vector<Patch> texts, controls;
    const auto add = [&](std::vector<Patch>& others, const ui::Element& element, const Rect& area) {
        const Rect clip = element.placed.clip;
        if (element.screenPlace || element.placed.alpha < kFaintestAlpha) return;
        // A clip as large as the screen means that nothing narrower cuts the element off. Content
        // that a smaller clip cuts may reach past the screen, as a long list does.
        if (clip == screen && !Inside(area, screen)) faults.push_back(PathOf(element.node) + " leaves the screen");
        if (!clip.Overlaps(area)) return;
        // Only the part within the clip is compared, so rows scrolled out of sight cannot collide
        // with what lies beside the list.
        const Patch patch{&element.node, Shrunk({glm::max(area.min, clip.min), glm::min(area.max, clip.max)})};
        for (const Patch& other : others) {
            // An element may lie on one that it is under in the tree, provided that the outer one
            // was added first.
            if (other.area.Overlaps(patch.area) && !patch.node->IsUnder(*other.node))
                faults.push_back(PathOf(*patch.node) + " overlaps " + PathOf(*other.node));
        }
        // Added only after the comparison, so that a patch never meets itself and each pair is
        // looked at once.
        others.push_back(patch);
    };
    for (ui::Element* element : canvas.LayOut()) {
        const ui::Element::Placement& placed = element->placed;
        // This stands before the text check, whose `continue` would otherwise skip every control
        // without a text on its own node.
        if (element->control && element->control->focusable) add(controls, *element, placed.Bounds());
        auto* text = element->node.Get<ui::Text>();
        if (!text || !Legible(*text)) continue;
        const Rect letters = text->Extent();
        const auto shortened = [](const ui::TextBlock::Line& line) { return line.shortened; };
        // Letters and size are both in the element's own space here. The lines are laid out in the
        // width that the padding leaves: 200 wide with a padding of 10 leaves 180.
        if (!Inside(letters, {{}, placed.size}) ||
            std::ranges::any_of(text->Block(placed.size.x - 2 * element->padding.x).lines, shortened))
            faults.push_back(fmt::format("\"{}\" does not fit {}", text->Plain(), PathOf(element->node)));
        // At font size 20 this takes 3 off the top and the bottom, so lines set close together may
        // share their blank space.
        const Vec2 leading(0, kLeading * text->style.size);
        add(texts, *element, {placed.ToScreen(letters.min + leading), placed.ToScreen(letters.max - leading)});
    }
}

}  // namespace

std::string PathOf(const Node& node) {
    return node.Parent() ? PathOf(*node.Parent()) + "/" + node.name : node.name;
}

// Empty if a tap on the control's middle would reach it; otherwise words that complete a sentence
// begun with its path. The first obstacle found is the one reported.
std::string Hindrance(ui::Control& control) {
    if (!control.Live()) return "is hidden";
    // Every scroll view up to the canvas is asked, the innermost first, since lists can be nested.
    // The middle is worked out only afterwards, because scrolling moves it.
    for (Node* above = control.node.Parent(); above && !above->Get<ui::Canvas>(); above = above->Parent()) {
        if (auto* view = above->Get<ui::ScrollView>()) view->Reveal(control.element);
    }
    const Vec2 middle = control.element.ScreenRect().Center();
    if (!Rect{{}, Screen::Size()}.Contains(middle)) return "is off the screen";
    const ui::Element* hit = ui::HitTest(middle);
    if (!hit) return "takes no fingers";
    // A hit on something inside the control, such as its label, is fine as long as the nearest
    // control above it is this one. A hit whose canvas is set must be the control's own element.
    if (hit->node.GetInParents<ui::Control>() != &control || (hit->canvas && hit != &control.element))
        return "is covered by " + PathOf(hit->node);
    return control.Usable() ? "" : "is not interactable";
}

// Reach comes first and may scroll, so the rect is read where the control has come to rest. Throws
// if nothing by that name can be tapped.
Vec2 Player::PlaceOf(const std::string& control) {
    return Reach(control).element.ScreenRect().Center();
}

void Player::Tap(const std::string& control) {
    TapAt(PlaceOf(control));
}

void Player::Tap(const Node& node) {
    auto* control = node.GetInChildren<ui::Control>();
    const std::string obstacle = control ? Hindrance(*control) : "shows no control";
    if (!obstacle.empty()) throw std::runtime_error(PathOf(node) + " " + obstacle);
    TapAt(control->element.ScreenRect().Center());
}

bool Player::CanTap(const std::string& control) {
    return FindReachable(control).found != nullptr;
}

void Player::Touch(const std::string& control, int finger) {
    TouchAt(PlaceOf(control), finger);
}

void Player::Slide(const std::string& name, float fraction) {
    const auto& slider = Reach(name).node.Require<ui::Slider>();
    // The handle's parent is the track. On a horizontal track from x = 100 to 300, a fraction of
    // 0.25 ends at x = 150. The first touch lands in the centre, and the second drags the same
    // finger.
    const Rect track = slider.handle->node.Parent()->Require<ui::Element>().ScreenRect();
    TouchAt(track.Center());
    TouchAt(track.min + track.Size() * (slider.vertical ? Vec2(0.5f, fraction) : Vec2(fraction, 0.5f)));
    Lift();
}

void Player::Choose(const std::string& dropdown, const std::string& option) {
    Tap(dropdown);
    // The option is looked up only now, after the first tap has played its frames, so that it can
    // be one which that tap brought up.
    Tap(option);
}

void Player::Fill(const std::string& name, const std::string& text) {
    const Ref field = Reach(name).node.Require<ui::TextField>();
    Tap(field->node);
    Press(KeyCode::End);
    // One backspace for each code point, not each byte: "é" takes two bytes in UTF-8 but one key
    // press. End has put the caret behind the last of them.
    for (size_t left = ui::DecodeUtf8(field->Value()).size(); left > 0; --left) Press(KeyCode::Backspace);
    Type(text);
}

void Player::Type(const std::string& text) {
    Input::Feed::Text(text);
    Frames(1);
}

void Player::Hover(const std::string& control) {
    Input::Feed::MouseMove(PlaceOf(control));
    Frames(1);
}

// Uses the lowest finger that is not down, so a tap works while others are held: with 0 and 1
// down, it is finger 2.
void Player::TapAt(Vec2 pixel) {
    int finger = 0;
    while (fingers_.contains(finger)) ++finger;
    TouchAt(pixel, finger);
    Lift(finger);
}

void Player::TouchAt(Vec2 pixel, int finger) {
    // The place is remembered because Lift has to report where the finger was. For a finger
    // already down, this is a move.
    Input::Feed::Finger(finger, fingers_[finger] = pixel, true);
    Frames(1);
}

void Player::Lift(int finger) {
    // Throws if that finger is not down.
    Input::Feed::Finger(finger, fingers_.at(finger), false);
    fingers_.erase(finger);
    Frames(1);
}

void Player::Drag(Vec2 from, Vec2 to, float seconds) {
    // At least one step, so the division below never meets a zero. Four steps make five touches,
    // at 0, 1/4, 1/2, 3/4 and 1; a drag of no duration still touches both ends.
    const int frames = std::max(RoundToInt(seconds / Time::kFrame), 1);
    for (int frame = 0; frame <= frames; ++frame) TouchAt(Lerp(from, to, float(frame) / float(frames)));
    Lift();
}

// Canvases behind a modal are read too, unlike in LayoutFaults.
std::vector<std::string> Player::Texts() {
    std::vector<std::string> texts;
    for (ui::Canvas* canvas : ui::Canvas::Stack()) {
        for (const ui::Element* element : canvas->LayOut()) {
            const auto* text = element->node.Get<ui::Text>();
            if (text && Legible(*text)) texts.push_back(text->Plain());
        }
    }
    return texts;
}

bool Player::Sees(const std::string& text) {
    // The wanted text must lie within a single element; words spread over two are not joined.
    return std::ranges::any_of(Texts(), [&](const std::string& shown) { return text::Contains(shown, text); });
}

std::vector<std::string> Player::LayoutFaults() {
    // CheckCanvas passes over faint elements, so those still fading in would escape the check for
    // overlaps.
    FinishOpening();
    std::vector<std::string> faults;
    for (ui::Canvas* canvas : ui::Canvas::Stack()) {
        if (!canvas->BehindModal()) CheckCanvas(*canvas, faults);
    }
    return faults;
}

void Player::FinishOpening() {
    while (kit::Opening::AnyPlaying()) Frames(1);
}
