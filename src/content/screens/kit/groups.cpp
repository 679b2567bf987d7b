// Rows, columns, plates and lists, and the words and pictures that stand in them.
#include "content/screens/kit/effects.h"
#include "engine/ui/painter.h"

namespace kit {
namespace {

constexpr float kScrollBarWidth = 4;
// Keeps the bar visible beside very long content: a room of 300 with an overflow of 8700 would
// give a bar of only 10.
constexpr float kShortestScrollBar = 24;
constexpr float kChipHeight = 40;

/// Just outside the view, so that it takes no room from the content.
void PaintScrollBar(const ui::Element& view, ui::Painter& painter, const Rect& box) {
    const float overflow = view.placed.overflow;
    // Nothing to scroll, and the division by overflow below needs it above zero.
    if (overflow <= 0) return;
    const float room = box.Size()[view.MainAxis()];
    // The bar takes the share of the room that the view takes of the content: 300 of room and 300
    // of overflow give 150. Scrolled by 150, it starts at 75. Because `start` uses the final
    // length, a bar at the minimum still ends flush at full scroll.
    const float length = std::max(room * room / (room + overflow), kShortestScrollBar);
    const float start = (room - length) * view.scroll / overflow;
    const float width = kScrollBarWidth;
    // A row's bar lies under the box, from -8 to -4. A column's lies to its right and is measured
    // from the top, since y grows upward.
    const Rect bar = view.MainAxis() == 0 ? Rect::At({start, -2 * width}, {length, width})
                                          : Rect::At({box.max.x + width, room - start - length}, {width, length});
    painter.Box(bar, TheTheme().muted.WithAlpha(0.55f), kRound);
}

Handle<ui::ScrollView> Scrolling(const Box& group) {
    // The reference keeps bind_front from copying the element, so the painter sees the current
    // scroll and overflow. It stays valid because the drawing sits on the element's own node.
    group.node.Add<ui::Drawing>().paint = std::bind_front(PaintScrollBar, std::cref(*group));
    return group.node.Add<ui::ScrollView>();
}

// Sets the plain text colour, so a caller that wants another has to tint the result afterwards.
Handle<ui::Text> Write(Node& node, std::string text, const ui::TextStyle& style) {
    auto& label = node.Add<ui::Text>();
    label.text = std::move(text);
    label.style = style;
    label.color = TheTheme().text;
    return label;
}

/// Small bold text on a plate of its own.
Handle<ui::Text> Tag(const Handle<ui::Image>& plate, std::string text) {
    // The text goes on the plate's own node, not on a child. SmallKeyCap relies on that to reach
    // the image through the text's handle.
    return Write(plate.Pad(8, 3).MinSize(24, 24), std::move(text), {ui::Font::Strong, 13}).OneLine().Centered();
}

}  // namespace

// The three nodes may be one and the same, as when a plain node is taken over. GetOrAdd then finds
// the element that the first call added instead of adding a second.
Parent::Parent(Node& root, Node& frame, Node& content)
    : node(root), frame_(frame.GetOrAdd<ui::Element>()), content_(content.GetOrAdd<ui::Element>()) {}

// Only Card is told apart; any other look, such as the Glass that Backed passes, gets the panel's
// plate. It adds a new image at each call, so it is meant to run once for an element.
void detail::Surface(ui::Element& element, Look look) {
    const Theme& theme = TheTheme();
    const bool inner = look == Look::Card;
    auto& plate = element.node.Add<ui::Image>();
    plate.color = inner ? theme.card : theme.panel;
    plate.radius = inner ? theme.controlRadius : theme.panelRadius;
    if (!inner) {
        plate.bottomTint = {0.8f, 0.8f, 0.8f, 1};
        plate.shadow = theme.shadow;
        plate.border = 1;
        plate.borderColor = theme.line;
    }
    element.solid = true;
}

Box Parent::Group(std::string name) const {
    // The theme's gap is only a starting value, which a later Gap on the handle replaces.
    const Box group = ui::AddElement(Content(), std::move(name));
    return group.Gap(TheTheme().gap);
}

Box Parent::Layer(std::string name) const {
    return Group(std::move(name)).Fill();
}

Box Parent::Row() const {
    return Group("Row").Horizontal();
}

Box Parent::Column() const {
    return Group("Column").Vertical();
}

Box Parent::Grid(int columns) const {
    const Box grid = Group("Grid");
    grid->layout = ui::Layout::Grid;
    grid->columns = columns;
    return grid;
}

Box Parent::Panel() const {
    return Column().Named("Panel").Backed().Pad(TheTheme().padding);
}

Box Parent::Card() const {
    const Box card = Column().Named("Card").Pad(TheTheme().padding);
    detail::Surface(*card, Look::Card);
    return card;
}

Box Parent::Labelled(std::string label) const {
    // Named takes a copy of the label, which must happen before the next line moves it away.
    const Box row = Row().Named(label).Gap(TheTheme().padding);
    // The label takes up the spare width, which pushes whatever is added later to the right edge.
    row.Text(std::move(label)).Grow();
    return row;
}

Handle<ui::ScrollView> Parent::List() const {
    return Scrolling(Column().Named("List"));
}

Handle<ui::ScrollView> Parent::Strip() const {
    // Row has already centred its children, so stretching them has to come after it.
    return Scrolling(Row().Named("Strip").Aligned(Align::Stretch));
}

Handle<ui::ScrollView> Parent::Gallery(float cellWidth) const {
    // No fixed number of columns is given here; the cell width is set instead.
    const Box grid = Grid(0).Named("Gallery");
    grid->cellWidth = cellWidth;
    return Scrolling(grid);
}

Box Parent::Spacer() const {
    return Group("Spacer").Grow();
}

Box Parent::Divider() const {
    const Box line = Plate(TheTheme().line).Named("Divider")->element;
    // Follows the parent's layout at the time of the call, so Horizontal or Vertical must come
    // before the divider. In a row it is an upright line of 1 by 24; elsewhere only its height is
    // set and its width is left to the layout.
    return content_.layout == ui::Layout::Row ? line.Size(1, 24) : line.Height(1);
}

Handle<ui::Text> Parent::Title(std::string text) const {
    return Write(Group("Title"), std::move(text), TheTheme().title);
}

Handle<ui::Text> Parent::Heading(std::string text) const {
    return Write(Group("Heading"), std::move(text), TheTheme().heading);
}

Handle<ui::Text> Parent::Number(std::string text) const {
    return Write(Group("Number"), std::move(text), TheTheme().number).OneLine();
}

Handle<ui::Text> Parent::Text(std::string text) const {
    return Write(Group("Text"), std::move(text), TheTheme().body);
}

Handle<ui::Text> Parent::Caption(std::string text) const {
    return Write(Group("Caption"), std::move(text), TheTheme().caption).Muted();
}

Handle<ui::Text> Parent::Stat(std::string label, std::string value) const {
    const Box row = Labelled(std::move(label));
    // Labelled adds its text first, so child 0 is the label.
    row.node.Child(0).Require<ui::Text>().color = TheTheme().muted;
    // The value is the main component but the row is the whole, so Hidden on the result hides the
    // label too. The font size is set before the two are joined.
    return {*row.Number(std::move(value)).FontSize(TheTheme().button.size), row};
}

Handle<ui::Image> Parent::ChipPlate() const {
    const auto pill = Plate(TheTheme().panel, kRound).Named("Chip").Horizontal().Height(kChipHeight).Pad(14, 0);
    pill->border = 1;
    pill->borderColor = TheTheme().line;
    return pill.Justified(Align::Center);
}

Handle<ui::Text> Parent::Chip(std::string icon, std::string text) const {
    const auto pill = ChipPlate();
    pill.Icon(std::move(icon), 22).Accent();
    // As with Stat, the handle changes the number while naming, placing and hiding reach the
    // entire pill.
    return {*pill.Number(std::move(text)).FontSize(TheTheme().button.size), pill};
}

Handle<ui::Text> Parent::WordChip(std::string word, std::string text) const {
    const auto pill = ChipPlate();
    pill.Caption(std::move(word)).Accent();
    return {*pill.Number(std::move(text)).FontSize(TheTheme().button.size), pill};
}

Handle<ui::Text> Parent::Badge(std::string text) const {
    // The tint has to follow Tag, which colours the text like any other.
    return Tag(Plate(TheTheme().accent, kRound).Named("Badge"), std::move(text)).Tint(TheTheme().onAccent);
}

Handle<ui::Text> Parent::KeyCap(KeyCode key) const {
    const auto cap = Plate(TheTheme().control, 6).Named("Key");
    cap->border = 1;
    cap->borderColor = TheTheme().line;
    return Tag(cap, ui::KeyName(key));
}

Handle<ui::Text> Parent::SmallKeyCap(KeyCode key) const {
    // The cap starts with a minimum of 24 by 24, which has to be lowered first for a height of 16
    // to take effect.
    const auto cap = KeyCap(key).FontSize(11).Muted().MinSize(18, 0).Height(16).Pad(4, 0);
    cap.node.Require<ui::Image>().color = TheTheme().backdrop;
    return cap;
}

Handle<ui::Icon> Parent::Icon(std::string name, float size) const {
    // Looks the name up before any node is made, so an unknown one throws without leaving an empty
    // icon behind. An empty name skips the check and gives an icon to be named later.
    if (!name.empty()) ui::FindIcon(name);
    auto& icon = Group("Icon").node.Add<ui::Icon>();
    icon.name = std::move(name);
    icon.size = size;
    icon.color = TheTheme().text;
    return icon;
}

Handle<ui::Image> Parent::Picture(TexturePtr texture, Vec2 size) const {
    const auto picture = Plate(kWhite, TheTheme().controlRadius).Named("Picture").Size(size.x, size.y);
    picture->texture = std::move(texture);
    picture->blankColor = TheTheme().well;
    picture->fit = ui::Image::Fit::Cover;
    return picture;
}

Handle<ui::Image> Parent::Plate(Color color, float radius) const {
    auto& plate = Group("Plate").node.Add<ui::Image>();
    plate.color = color;
    plate.radius = radius;
    return plate;
}

// The function is kept for as long as the drawing exists, so whatever it refers to must live as
// long as the node.
Handle<ui::Drawing> Parent::Drawing(Vec2 size, std::function<void(ui::Painter&, const Rect&)> paint) const {
    auto& drawing = Group("Drawing").Size(size.x, size.y).node.Add<ui::Drawing>();
    drawing.paint = std::move(paint);
    return drawing;
}

}  // namespace kit
