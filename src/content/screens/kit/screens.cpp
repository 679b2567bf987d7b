// What fills a screen or floats over it: canvases, windows, pages, covers and toasts.
#include "content/screens/kit/effects.h"

namespace kit {
namespace {

constexpr float kScreenMargin = 24;
/// A window's side margin is half the card's and half its parts', which leaves room for a scroll bar in the body.
constexpr float kHalfMargin = 12;
// Tall enough to lie behind the header row and fade out below it.
constexpr float kPageShadeHeight = 176;
constexpr float kToastSeconds = 3;

// Lets one toast show at a time: a new one removes the one before it at once, then takes itself
// away when its seconds are up.
class ToastLife : public Component {
public:
    static inline Ref<ToastLife> Instance;

    void OnCreate() override {
        if (Instance) Instance->node.DestroyNow();
        Instance = this;
        Start(Run());
    }

private:
    Routine Run() {
        // A toast raised as the scene changes is read on the next one, whose building in the coming frame must not
        // use up its time.
        co_await NextFrame();
        co_await RealSeconds(kToastSeconds);
        node.Destroy();
    }
};

// The base that windows and covers share; they differ in the order and the colour that they pass
// in.
Box ModalCanvas(Node& parent, std::string name, int order, Color background) {
    const Box layer = Canvas(parent.AddChild(std::move(name)), order).Pad(kScreenMargin);
    layer->canvas->modal = true;
    layer.node.Add<ui::Image>().color = background;
    return layer;
}

// Returns only the body, because the Window constructor finds the card and the layer by climbing
// from it. The body must therefore stay a direct child of the card, and the card of the layer.
ui::Element& BuildWindow(Node& parent, const std::string& title, float width) {
    const Theme& theme = TheTheme();
    const Box layer = ModalCanvas(parent, title, kWindowOrder, theme.scrim);
    const Box card = layer.Panel().Width(width).Pad(kHalfMargin, kScreenMargin).Gap(theme.padding);
    // Makes the card opaque whatever alpha the theme gives to panels.
    card.node.Require<ui::Image>().color.a = 1;
    card.node.Require<ui::Image>().shadow = 2 * theme.shadow;
    // Starts 2 * 12 = 24 units in, level with the header's contents, which the card's margin and
    // the row's own each move in by 12.
    card.Plate(theme.accent, kRound).Named("Mark").Size(56, 4).At(kTopLeft, {2 * kHalfMargin, -1});
    layer.node.Add<Opening>([&](Opening& opening) {
        opening.fading = layer;
        opening.swelling = card;
    });
    card.Row().Named("Header").Pad(kHalfMargin, 0).Title(title).FontSize(32).Grow();
    return card.List().Named("Body").Pad(kHalfMargin, 0).Gap(12).Grow()->element;
}

// The title serves both as the page's node name and as its heading. An empty back action leaves
// the header without a button.
ui::Element& BuildPage(Node& parent, const std::string& title, Action back) {
    const Theme& theme = TheTheme();
    const Box page = Parent(parent).Layer(title).Vertical().Pad(kScreenMargin).Gap(theme.padding);
    page.Plate(theme.scrim).Named("Shade").Height(kPageShadeHeight).Along(kTop)->bottomTint = kWhite.WithAlpha(0);
    const Box header = page.Row().Named("Header").Gap(12).MinSize(0, theme.target);
    if (back) header.IconButton("arrow-left", "Back", kBackKeys, std::move(back)).Glass();
    header.Title(title).OneLine().Grow();
    const Box body = page.Column().Named("Body").Gap(theme.padding).Grow();
    // Only the body fades in; the header and its shade are there from the start.
    page.node.Add<Opening>([&](Opening& opening) { opening.fading = body; });
    return *body;
}

}  // namespace

// Reuses a canvas that the node already has, so a second call on a node replaces its order rather
// than adding another canvas.
Box Canvas(Node& node, int order) {
    auto& canvas = node.GetOrAdd<ui::Canvas>();
    canvas.order = order;
    return Box(canvas.element).Gap(TheTheme().gap);
}

Box HudCanvas(Node& node) {
    const Box hud = Canvas(node);
    hud->canvas->navigable = false;
    return hud;
}

Box Cover(Node& parent, std::string name) {
    const Box cover = ModalCanvas(parent, std::move(name), kCoverOrder, TheTheme().backdrop);
    return cover.Vertical().Gap(TheTheme().padding).Aligned(Align::Center).Justified(Align::Center);
}

// Stands on a node of its own, not under the screen that raised it, so that it outlives both that
// screen and the scene.
void Toast(const std::string& text, const std::string& icon) {
    const Box layer = Canvas(Node::Create("Toast"), kToastOrder);
    // The layer covers the whole screen and must not keep taps from what lies beneath it.
    layer->takesPointer = false;
    const Box line =
        layer.Row().Backed().Pad(20, 12).Gap(12).At(kTop, {0, kScreenMargin}).MaxSize(640, kInfinity).Animated();
    line.Icon(icon).Accent();
    line.Text(text);
    layer.node.KeepAcrossScenes();
    layer.node.Add<ToastLife>();
}

Window::Window(Node& parent, const std::string& title, float width) : Window(BuildWindow(parent, title, width)) {}

// The nodes are the layer, the card and the body. As the window's own node is the layer, hiding
// the window hides its scrim too, while the header and footer are looked up in the card.
Window::Window(ui::Element& body) : Box(body, {*body.node.Parent()->Parent(), *body.node.Parent(), body.node}) {}

Handle<ui::Text> Window::TitleText() const {
    return Header().node.Find("Title")->Require<ui::Text>();
}

Box Window::Header() const {
    return Box(*frame_.node.Find("Header"));
}

// Made on the first call and found by name after that, so buttons added by separate calls share
// one row. It goes into the card beside the body, so it does not scroll with the contents.
Box Window::Footer() const {
    if (Node* footer = frame_.node.Find("Footer")) return Box(*footer);
    return Parent(frame_.node).Row().Named("Footer").Pad(kHalfMargin, 0).Gap(12).Justified(Align::Stretch);
}

// Holds the node rather than this Window, a passing value that may be gone when the action runs.
// It hides the window and does not destroy it, so it can be shown again.
Action Window::Closer() const {
    return [window = Ref(node)] { window->SetActive(false); };
}

Window Window::Closable(Action close) const {
    // Without an action of the caller's, the button just hides the window. It needs no focus of
    // its own, since the back keys press it.
    Header().IconButton("close", "Close", kBackKeys, close ? std::move(close) : Closer()).Ghost()->focusable = false;
    return *this;
}

Page::Page(Node& parent, const std::string& title, Action back) : Page(BuildPage(parent, title, std::move(back))) {}

// A page has no card, so one node stands for both the whole and the frame, and its header is a
// direct part of it.
Page::Page(ui::Element& body) : Box(body, {*body.node.Parent(), *body.node.Parent(), body.node}) {}

Handle<ui::Text> Page::TitleText() const {
    return Header().node.Find("Title")->Require<ui::Text>();
}

Box Page::Header() const {
    return Box(*node.Find("Header"));
}

}  // namespace kit
