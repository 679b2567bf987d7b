// The widgets that every screen is made of. Each call adds a child and returns a handle, to set it up, fill it or
// keep it. Rows, columns and grids size themselves, so a screen seldom needs a number.
//
//     kit::Window window(canvas, "Repair");
//     hud.RepairCostText = window.Text("");
//     auto buttons = window.Footer();
//     buttons.Button("Not now", kit::kBackKeys, window.Closer());
//     buttons.Button("Repair", kit::kConfirmKeys, [&hud] { hud.Repair(); }).Primary();
//     hud.RepairWindow = window.Hidden();
#pragma once

#include "content/screens/kit/theme.h"
#include "engine/ui/ui.h"

namespace kit {

using namespace ui::anchor;
using ui::Align;
using Action = std::function<void()>;

/// One key, or several in braces.
struct Keys {
    Keys() = default;
    Keys(KeyCode key) : codes{key} {}
    Keys(std::initializer_list<KeyCode> keys) : codes(keys) {}

    std::vector<KeyCode> codes;
};
inline const Keys kBackKeys{KeyCode::Escape, KeyCode::PadB};
inline const Keys kConfirmKeys{KeyCode::Enter, KeyCode::PadA};

/// Canvas orders.
enum Order { kScreenOrder = 0, kWindowOrder = 100, kCoverOrder = 200, kPopupOrder = 300, kToastOrder = 400 };

enum class Look { Secondary, Primary, Danger, Ghost, Glass, Card };

template <class T>
class Handle;
using Box = Handle<ui::Element>;

/// The figures on a dial. Angles are a node's z rotation: counter-clockwise from straight up.
struct DialScale {
    float min = 0;
    float max = 8;
    int divisions = 8;
    float redFrom = kInfinity;
    float minAngle = 130;
    float maxAngle = -130;
    bool numbered = true;

    float Angle(float value) const { return Lerp(minAngle, maxAngle, InverseLerp(min, max, value)); }
};

/// Anything that widgets can be added to.
class Parent {
public:
    /// Takes over a node, such as a template's root or a list to be filled.
    Parent(Node& node) : Parent(node, node, node) {}
    Parent(Node& root, Node& frame, Node& content);

    Node& node;  ///< The whole widget, to show and hide.
    operator Node&() const { return node; }
    /// Where children go.
    Node& Content() const { return content_.node; }

    // ---- Groups
    Box Group(std::string name = "Group") const;  ///< Places its children by their anchors.
    Box Layer(std::string name) const;            ///< A group as large as its parent.
    Box Row() const;
    Box Column() const;
    Box Grid(int columns) const;
    Box Panel() const;  ///< A column on a charcoal plate, to stand over the scene.
    Box Card() const;   ///< A column on a lighter plate, inside a panel or window.
    /// A row that starts with a label; what is added to it stands on the right.
    Box Labelled(std::string label) const;
    Handle<ui::ScrollView> List() const;                    ///< A column that scrolls.
    Handle<ui::ScrollView> Strip() const;                   ///< A row that scrolls.
    Handle<ui::ScrollView> Gallery(float cellWidth) const;  ///< A grid that scrolls.
    Box Spacer() const;                                     ///< Takes the room that is left.
    Box Divider() const;

    // ---- Words and pictures
    Handle<ui::Text> Title(std::string text) const;
    Handle<ui::Text> Heading(std::string text) const;
    Handle<ui::Text> Number(std::string text) const;
    Handle<ui::Text> Text(std::string text) const;
    Handle<ui::Text> Caption(std::string text) const;
    /// "Label ........ value"; the handle is the value's.
    Handle<ui::Text> Stat(std::string label, std::string value = "") const;
    /// A pill with an icon, for coins or a timer.
    Handle<ui::Text> Chip(std::string icon, std::string text) const;
    /// A pill led by a word, for a number that an icon would leave open to doubt: "Level 3".
    Handle<ui::Text> WordChip(std::string word, std::string text) const;
    /// A small amber tag: "NEW", a count.
    Handle<ui::Text> Badge(std::string text) const;
    /// The cap of a key.
    Handle<ui::Text> KeyCap(KeyCode key) const;
    /// A smaller cap on a dark plate, to stand on a button.
    Handle<ui::Text> SmallKeyCap(KeyCode key) const;
    /// Throws for a name that the icon font lacks.
    Handle<ui::Icon> Icon(std::string name, float size = 24) const;
    Handle<ui::Image> Picture(TexturePtr texture, Vec2 size) const;
    Handle<ui::Image> Plate(Color color, float radius = 0) const;
    Handle<ui::Drawing> Drawing(Vec2 size, std::function<void(ui::Painter&, const Rect&)> paint) const;

    // ---- Buttons. Each node is named by its label.
    Handle<ui::Button> Button(std::string label, Action action = {}) const;
    Handle<ui::Button> Button(std::string label, Keys keys, Action action) const;
    /// Round. The name is its tooltip.
    Handle<ui::Button> IconButton(std::string icon, std::string name, Action action = {}) const;
    Handle<ui::Button> IconButton(std::string icon, std::string name, Keys keys, Action action) const;
    /// An icon over a label, for menus and tool bars.
    Handle<ui::Button> Tile(std::string icon, std::string label, Action action = {}) const;
    /// An empty card that can be tapped: a row to fill, or a column after `Vertical`.
    Handle<ui::Button> Item(std::string name, Action action = {}) const;
    /// A bar of buttons, of which the last one tapped is `selected`.
    Box Tabs(const std::vector<std::string>& labels, std::function<void(int)> chosen, int first = 0) const;
    /// Tabs, and under them a column for each, of which one is shown.
    std::vector<Box> Pages(const std::vector<std::string>& labels) const;

    // ---- Values. With a label, each is a row of its own; the row is named by it.
    Handle<ui::Slider> Slider(std::string label, float min, float max, float value,
                              std::function<void(float)> changed = {}) const;
    /// An upright slider, such as a throttle.
    Handle<ui::Slider> Lever(std::string name, float min, float max) const;
    Handle<ui::Toggle> Toggle(std::string label, bool on, std::function<void(bool)> changed = {}) const;
    Handle<ui::Dropdown> Dropdown(std::string label, std::vector<std::string> options, int value,
                                  std::function<void(int)> changed = {}) const;
    Handle<ui::TextField> Field(std::string placeholder, std::function<void(const std::string&)> changed = {}) const;
    Handle<ui::Joystick> Joystick(std::string horizontalAxis, std::string verticalAxis) const;

    // ---- Gauges
    /// The handle is the bar's: set its `fillAmount`.
    Handle<ui::Image> Progress(float amount = 0) const;
    Handle<ui::Image> Ring(float diameter, float amount = 0) const;
    /// The handle is the needle's: `SetAngle(scale.Angle(value))`. Children stand on the face.
    Box Dial(float diameter, const DialScale& scale) const;
    Box Spinner() const;
    Handle<ui::Chart> Chart(const std::vector<std::string>& seriesNames) const;
    Handle<ui::ParticleBurst> Coins() const;
    Handle<ui::ParticleBurst> Confetti() const;

protected:
    Handle<ui::Image> ChipPlate() const;

    ui::Element& frame_;    ///< What is sized and placed.
    ui::Element& content_;  ///< What lays out the children.
};

namespace detail {
void SetLook(ui::Button& button, Look look);
void AddIcon(ui::Button& button, std::string icon);
void SetTip(Node& node, std::string tip);
void Surface(ui::Element& element, Look look);
void AnimateOpening(ui::Element& element);
}  // namespace detail

/// A widget under construction. `->` reaches its main component, and it converts to a `Ref` of its node or of any
/// component in it. It is not for keeping: keep the `Ref`.
template <class T>
class Handle : public Parent {
public:
    Handle(T& part) : Handle(part, Parent(part.node)) {}
    Handle(T& part, const Parent& whole) : Parent(whole), part_(part) {}
    explicit Handle(Node& root) : Handle(root.GetOrAdd<T>()) {}

    T* operator->() const { return &part_; }
    T& operator*() const { return part_; }
    template <class U>
    operator Ref<U>() const {
        if constexpr (std::same_as<U, Node>) {
            return node;
        } else if constexpr (std::derived_from<T, U>) {
            return part_;
        } else {
            U* found = node.GetInChildren<U>(::Hidden::Include);
            return found ? *found : node.Require<U>();
        }
    }

    // clang-format off
    Handle Named(std::string name) const { node.name = std::move(name); return *this; }
    Handle Hidden() const { node.SetActive(false); return *this; }
    /// Fades and swells into view each time it is shown.
    Handle Animated() const { detail::AnimateOpening(frame_); return *this; }

    // ---- Size and place
    Handle Size(float width, float height) const { frame_.size = {width, height}; return *this; }
    Handle Width(float width) const { frame_.size.x = width; return *this; }
    Handle Height(float height) const { frame_.size.y = height; return *this; }
    Handle MinSize(float width, float height) const { frame_.minSize = {width, height}; return *this; }
    Handle MaxSize(float width, float height) const { frame_.maxSize = {width, height}; return *this; }
    Handle Grow(float share = 1) const { frame_.grow = share; return *this; }
    /// Pins it to a place in its parent, even inside a row or column.
    Handle At(Vec2 place, Vec2 inset = {}) const { frame_.Pin(place, inset); return *this; }
    Handle Fill(Vec2 inset = {}) const { frame_.Fill(inset); return *this; }
    /// Stretches it along an edge of its parent.
    Handle Along(Vec2 edge, Vec2 inset = {}) const {
        const int axis = edge.x == kCenter.x ? 0 : 1;
        frame_.Pin(edge, inset);
        frame_.anchorMin[axis] = frame_.offset[axis] = 0;
        frame_.anchorMax[axis] = 1;
        frame_.margin[axis] = inset[axis];
        return *this;
    }

    // ---- Its children
    Handle Horizontal() const { content_.layout = ui::Layout::Row; return Aligned(Align::Center); }
    Handle Vertical() const { content_.layout = ui::Layout::Column; return Aligned(Align::Stretch); }
    Handle Gap(float gap) const { content_.gap = gap; return *this; }
    Handle Pad(float x, float y) const { content_.padding = {x, y}; return *this; }
    Handle Pad(float all) const { return Pad(all, all); }
    Handle Aligned(Align across) const { content_.align = across; return *this; }
    Handle Justified(Align along) const { content_.justify = along; return *this; }
    /// Puts a panel's plate behind a group.
    Handle Backed() const { detail::Surface(frame_, Look::Glass); return *this; }

    // ---- Graphics
    Handle Tint(Color color) const { part_.color = color; return *this; }
    Handle Accent() const { return Tint(TheTheme().accent); }
    Handle Muted() const { return Tint(TheTheme().muted); }
    Handle FontSize(float size) const { part_.style.size = size; return *this; }
    Handle Centered() const { part_.align = kCenter; return *this; }
    Handle OneLine() const { part_.wraps = false; return *this; }
    Handle Rich() const { part_.style.rich = true; return *this; }
    /// For text that stands straight over the scene.
    Handle Outlined() const { part_.outline = 2; part_.outlineColor = TheTheme().backdrop.WithAlpha(0.8f); return *this; }

    // ---- Controls
    Handle Styled(Look look) const { detail::SetLook(part_, look); return *this; }
    Handle Primary() const { return Styled(Look::Primary); }
    Handle Danger() const { return Styled(Look::Danger); }
    Handle Ghost() const { return Styled(Look::Ghost); }
    /// Translucent, for a HUD.
    Handle Glass() const { return Styled(Look::Glass); }
    Handle WithIcon(std::string icon) const { detail::AddIcon(part_, std::move(icon)); return *this; }
    Handle Key(Keys keys) const { part_.keys = std::move(keys.codes); return *this; }
    /// Shown under a resting mouse, with the button's keys.
    Handle Tip(std::string tip) const { detail::SetTip(part_.node, std::move(tip)); return *this; }
    Handle Disabled() const { part_.interactable = false; return *this; }
    Handle Selected(bool selected = true) const { part_.selected = selected; return *this; }
    Handle OnHold(Action pressed, Action released) const {
        part_.pressed.Add(std::move(pressed));
        part_.released.Add(std::move(released));
        return *this;
    }
    Handle Feeds(std::string virtualButton) const { part_.virtualButton = std::move(virtualButton); return *this; }
    Handle Feeds(std::string axis, float value) const { part_.axis.name = std::move(axis); part_.axisValue = value; return *this; }
    // clang-format on

private:
    T& part_;
};

/// Makes the node a canvas for a menu.
Box Canvas(Node& node, int order = kScreenOrder);
/// Makes the node a canvas on which arrows and the gamepad drive, and move no focus.
Box HudCanvas(Node& node);
/// A new child that hides the whole screen and blocks it, such as a loading screen. A centred column.
Box Cover(Node& parent, std::string name);
/// A line at the top of the screen that goes by itself. It replaces the one before.
void Toast(const std::string& text, const std::string& icon = "information-outline");

/// A modal window in the middle of the dimmed screen; the one opened last is on top. Its body is a column, which
/// scrolls if the screen is too small. Its node is named by the title.
class Window : public Box {
public:
    Window(Node& parent, const std::string& title, float width = 480);

    Handle<ui::Text> TitleText() const;
    /// The row that the title stands in; what is added goes to its right.
    Box Header() const;
    /// A row of equally wide buttons under the body.
    Box Footer() const;
    /// Hides the window.
    Action Closer() const;
    /// Adds a cross, which the back keys press too. It hides the window unless given something else to do.
    Window Closable(Action close = {}) const;

private:
    explicit Window(ui::Element& body);
};

/// A whole menu screen over the 3D scene: a bar with a back button and a title, and a column that fills the rest.
class Page : public Box {
public:
    /// Without `back` it has no back button.
    Page(Node& parent, const std::string& title, Action back = {});

    Handle<ui::Text> TitleText() const;
    /// The top bar; what is added stands on its right.
    Box Header() const;

private:
    explicit Page(ui::Element& body);
};

}  // namespace kit
