/*
 * Builds the kit's buttons in steps, each on the one before. `Item` makes a plate with a click
 * handler and feedback, `Button` and `IconButton` add a label or an icon to it, and `Tile` is a
 * `Button` turned upright. Labels and icons are registered as ink with the button's `Feedback`.
 * `Tabs` is a bar of such buttons, and `Pages` puts that bar over columns and shows the one whose
 * index it reports.
 */
#include "content/screens/kit/effects.h"

namespace kit {
namespace {

constexpr float kTabInset = 4;

// Needs a button that already has a `Feedback`, as `Item` provides. `Redress` runs again because
// the ink arrives after the button was first dressed.
void AddInk(ui::Button& button, ui::Graphic& ink) {
    auto& feedback = button.node.Require<Feedback>();
    feedback.ink.emplace_back(ink);
    feedback.Redress();
}

void AddLabel(const Handle<ui::Button>& button, std::string label) {
    const auto text = button.Text(std::move(label)).Named("Label").OneLine().Centered();
    text->style = TheTheme().button;
    AddInk(*button, *text);
}

}  // namespace

void detail::AddIcon(ui::Button& button, std::string icon) {
    const auto symbol = Parent(button.node).Icon(std::move(icon));
    // Puts the icon before a label that was added earlier. The rotary switches of the HUD also
    // count on finding it as child 0.
    symbol.node.SetSiblingIndex(0);
    AddInk(button, *symbol);
}

Handle<ui::Button> Parent::Item(std::string name, Action action) const {
    const Theme& theme = TheTheme();
    const auto plate = Plate(theme.control, theme.controlRadius).Named(std::move(name));
    const Handle<ui::Button> button = plate.node.Add<ui::Button>();
    // An empty action is left out, so a button can be made without a handler and be given one
    // later.
    if (action) button->clicked.Add(std::move(action));
    AddFeedback(*button, *plate).shrinksWhenHeld = true;
    return button.Horizontal().MinSize(theme.target, theme.target).Pad(12).Gap(12).Styled(Look::Card);
}

Handle<ui::Button> Parent::Button(std::string label, Action action) const {
    // The label is copied here as the node's name, since the next line still has to move it into
    // the text.
    const auto button = Item(label, std::move(action)).Pad(20, 0).Gap(TheTheme().gap).Justified(Align::Center);
    AddLabel(button, std::move(label));
    return button.Styled(Look::Secondary);
}

Handle<ui::Button> Parent::Button(std::string label, Keys keys, Action action) const {
    return Button(std::move(label), std::move(action)).Key(std::move(keys));
}

Handle<ui::Button> Parent::IconButton(std::string icon, std::string name, Action action) const {
    const float side = TheTheme().target;
    const auto button = Item(name, std::move(action)).Size(side, side).Pad(0).Justified(Align::Center);
    button.node.Require<ui::Image>().radius = kRound;
    return button.WithIcon(std::move(icon)).Tip(std::move(name)).Styled(Look::Secondary);
}

Handle<ui::Button> Parent::IconButton(std::string icon, std::string name, Keys keys, Action action) const {
    return IconButton(std::move(icon), std::move(name), std::move(action)).Key(std::move(keys));
}

Handle<ui::Button> Parent::Tile(std::string icon, std::string label, Action action) const {
    const auto tile =
        Button(std::move(label), std::move(action)).Vertical().Pad(12).Gap(6).MinSize(96, 88).WithIcon(std::move(icon));
    // Only possible once the icon and the label exist, as both are looked up among the children.
    tile.node.GetInChildren<ui::Icon>()->size = 34;
    tile.node.GetInChildren<ui::Text>()->style.size = 18;
    return tile;
}

Box Parent::Tabs(const std::vector<std::string>& labels, std::function<void(int)> chosen, int first) const {
    const Theme& theme = TheTheme();
    // The bar's corners are rounder by the inset, so they run parallel to those of the tabs: 10
    // inside gives 14 outside.
    const Box bar = Plate(theme.well, theme.controlRadius + kTabInset).Named("Tabs")->element;
    bar.Horizontal().Pad(kTabInset).Gap(kTabInset).Justified(Align::Stretch);
    for (int i = 0; i < std::ssize(labels); ++i) {
        // Outlives this call, so it keeps a copy of `chosen` and refers to the bar's node, which
        // stays in the scene.
        const auto choose = [&tabs = bar.node, chosen, i] {
            // Tabs are told apart by their place among the bar's children, so nothing else may be
            // put into the bar before them. Hidden tabs are included, so that none stays selected.
            for (ui::Button* tab : tabs.GetAllInChildren<ui::Button>(::Hidden::Include))
                tab->selected = tab->node.SiblingIndex() == i;
            if (chosen) chosen(i);
        };
        // Only marks the first tab and does not call `chosen`, so the caller must already be in
        // that state.
        bar.Button(labels[i], choose).Selected(i == first).Ghost();
    }
    return bar;
}

std::vector<Box> Parent::Pages(const std::vector<std::string>& labels) const {
    const Box whole = Column().Named("Pages").Gap(TheTheme().padding).Grow();
    whole.Tabs(labels, [&pages = whole.node](int chosen) {
        // Child 0 is the tab bar, so page 1 is child 2. The count is read at the click, when the
        // pages built below exist.
        for (int i = 1; i < pages.ChildCount(); ++i) pages.Child(i).SetActive(i - 1 == chosen);
    });
    std::vector<Box> pages;
    for (const std::string& label : labels) {
        pages.push_back(whole.Column().Named(label + " page").Grow());
        if (pages.size() > 1) pages.back().Hidden();
    }
    return pages;
}

}  // namespace kit
