/*
 * Makes the widgets that the menu's panels share, each as a function that adds nodes under a given
 * parent and returns a handle to them. The nodes belong to the scene, so a handle can be dropped
 * without losing the widget. Pages, windows, prompts and coin bursts start hidden and wait for the
 * caller to activate them. The halo's rays and the prompt's bobbing take their position from the
 * clock and keep no state of their own.
 */
#include "content/career/menu/widgets.h"

#include <array>

#include "content/screens/kit/effects.h"
#include "content/screens/kit/hooks.h"
#include "engine/scene/time.h"
#include "engine/ui/painter.h"
#include "game/career/rewards/coin_display.h"

namespace career_menu {
namespace {

// Climbs from the node itself to the nearest element that has a canvas, and lets that canvas
// decide. Canvases further up are not asked, and a node under no canvas counts as not covered.
bool BehindWindow(const Node& node) {
    for (const Node* above = &node; above; above = above->Parent()) {
        if (const auto* group = above->Get<ui::Element>(); group && group->canvas) return group->canvas->BehindModal();
    }
    return false;
}

using kit::TheTheme;

constexpr float kTailHeight = 12;

void PaintRays(ui::Painter& painter, const Rect& box) {
    constexpr int kRays = 12;
    constexpr float kDegreesPerSecond = 14;
    const float radius = box.Size().y / 2;
    const Color light = TheTheme().accent.WithAlpha(0.09f);
    for (int i = 0; i < kRays; ++i) {
        // Twelve rays start 30 degrees apart and are 15 wide, so light and gap are equal. The
        // angle comes straight from the clock, and at 14 degrees a second a full turn takes about
        // 26 seconds.
        const float from = Time::Real() * kDegreesPerSecond + 360.0f * float(i) / kRays;
        painter.Arc(box.Center(), radius, radius, from, from + 180.0f / kRays, light);
    }
    // The discs are as translucent as the rays and overlap, so the light builds up in steps
    // towards the middle.
    for (const float share : {0.8f, 0.6f}) painter.Disc(box.Center(), radius * share, light);
}

void PaintTail(ui::Painter& painter, const Rect& box) {
    painter.Polygon(std::array{Vec2(box.Center().x, box.min.y), box.max, Vec2(box.min.x, box.max.y)}, TheTheme().text);
}

Node& ModalLayer(Node& parent, const std::string& name) {
    const kit::Box layer = kit::Canvas(parent.AddChild(name), kit::kWindowOrder).Hidden();
    layer->canvas->modal = true;
    return layer;
}

}  // namespace

// The action keeps a reference, so the panel must live as long as whatever holds the action.
kit::Action Opener(Node& panel) {
    return [&panel] { panel.SetActive(true); };
}

kit::Handle<ui::Text> CoinChip(const kit::Parent& parent) {
    const auto chip = parent.Chip("coin", "");
    // The setup callback refers to the local `chip`, so it has to run inside Add, before this
    // function returns.
    chip.node.Add<updatecoins>([&](updatecoins& follower) { follower.coinText = chip; });
    return chip;
}

Node& CoinBurst(Node& parent, ui::Element& target) {
    const kit::Box layer = kit::Canvas(parent.AddChild("Coin burst"), kit::kPopupOrder).Hidden();
    // The layer lies over the windows, and without this it could catch the clicks meant for them
    // while coins fly.
    layer->takesPointer = false;
    const auto coins = layer.Coins();
    coins->attractor = target;
    coins->lifetime = 2;
    coins->size = 28;
    return layer;
}

kit::Handle<ui::Image> Cutout(const kit::Parent& parent, TexturePtr picture, Vec2 size) {
    const auto image = parent.Picture(std::move(picture), size);
    image->fit = ui::Image::Fit::Contain;
    // PrizeWindow starts with a null picture, and a clear blank colour keeps the empty image from
    // showing as a block.
    image->blankColor = kClear;
    image->radius = 0;
    return image;
}

kit::Handle<ui::Image> Showpiece(const kit::Parent& parent, TexturePtr picture, float height) {
    const auto halo = parent.Drawing({0, height}, PaintRays).MinSize(height, 0);
    // The picture is a child of the halo and takes 0.76 of its height, about 182 of 240, so the
    // rays stick out around it. The handle pairs the image with the halo, so callers can swap the
    // picture through it.
    return {*Cutout(halo, std::move(picture), {height, height * 0.76f}), halo};
}

kit::Handle<ui::Slider> Meter(const kit::Parent& parent, float max) {
    const auto bar = parent.Progress();
    auto& meter = bar.node.Add<ui::Slider>();
    meter.max = max;
    meter.fill = bar;
    // The slider is there only to turn a value into a length of bar. Taking focus or the pointer
    // would let the player change it.
    meter.focusable = meter.element.takesPointer = false;
    return meter;
}

kit::Box ChosenMark(const kit::Parent& parent, float radius) {
    const auto frame = parent.Plate(TheTheme().accent.WithAlpha(0.12f), radius).Named("Chosen").Fill(Vec2(-2));
    frame->border = 3;
    frame->borderColor = TheTheme().accent;
    // A parent that is a control takes over the frame as its mark of being chosen. For other
    // parents the caller has to show and hide it.
    if (auto* control = parent.node.Get<ui::Control>()) control->choiceMark = &frame.node;
    return frame->element;
}

kit::Box Seal(const kit::Parent& parent, const std::string& icon, Color color, float size) {
    const auto disc = parent.Plate(color, kit::kRound).Named("Seal").Size(size, size);
    // Green stands in for brightness, being the channel the eye weighs most. Above 0.5 the icon
    // takes the colour meant for bright grounds, and at exactly 0.5 or below the plain text
    // colour.
    const bool bright = color.g > 0.5f;
    disc.Icon(icon, Round(size * 0.62f)).Tint(bright ? TheTheme().onAccent : TheTheme().text);
    return disc->element;
}

kit::Box ClaimedMark(const kit::Parent& parent) {
    const auto shade = parent.Plate(TheTheme().scrim, TheTheme().controlRadius).Named("Claimed").Fill();
    Seal(shade, "check", TheTheme().good, 40);
    return shade->element;
}

// The caller gets the anchor, a point at the top of the target, and shows or hides that. The
// bubble below it moves and fades by itself.
kit::Box Prompt(const kit::Parent& target, std::string text, float along) {
    const kit::Box anchor = target.Group("Prompt").Size(1, 1).At(kit::kTop).Hidden();
    anchor->takesPointer = false;
    const kit::Box bubble = anchor.Plate(TheTheme().text, TheTheme().controlRadius).Named("Bubble")->element;
    bubble.node.Require<ui::Image>().shadow = TheTheme().shadow;
    const auto words =
        bubble.Height(TheTheme().target).Heading(std::move(text)).FontSize(21).OneLine().Tint(TheTheme().onAccent);
    // The width is measured from the words as styled, so the text and font size must be final by
    // now.
    bubble.Width(ui::Typeset(words->text, words->style).Size().x + 2 * TheTheme().padding);
    bubble.Drawing({2 * kTailHeight, kTailHeight}, PaintTail).At({along, 0}, {0, 1 - kTailHeight})->element.pivot.x =
        0.5f;
    // The tail is centred at the same fraction of the width, so its tip stays over the anchor
    // whatever `along` is.
    bubble->pivot = {along, 0};
    // A window opened over the menu would cut the bubble off, so it waits until the window has gone.
    kit::EachFrame(anchor, [&bubble = *bubble] {
        // The offset swings between 14 and 22, about 1.3 seconds to a cycle, and so stays larger
        // than the tail's 12.
        bubble.offset.y = kTailHeight + 6 + 4 * std::sin(Time::Real() * 5);
        // Alpha is used because the active flag belongs to the caller, who may have hidden the
        // prompt for reasons of its own.
        bubble.alpha = BehindWindow(bubble.node) ? 0 : 1;
    });
    return anchor;
}

void DimYard(const kit::Page& page) {
    page.node.Add<ui::Image>().color = TheTheme().backdrop.WithAlpha(0.86f);
}

void ShadeFoot(const kit::Parent& layer) {
    const auto shade = layer.Drawing({0, 200}, [](ui::Painter& painter, const Rect& box) {
        painter.Quad(box, {TheTheme().scrim.WithAlpha(0), TheTheme().scrim});
    });
    // Made the first sibling so that it is drawn behind the buttons, even if they were added
    // earlier.
    shade.Named("Foot shade").Along(kit::kBottom).node.SetSiblingIndex(0);
}

// Members are initialised in the order the struct declares them: the page needs `node`, and the
// back button is found in the header that the page has made.
GamePage::GamePage(Node& parent, const std::string& title, kit::Action back)
    : node(ModalLayer(parent, title)),
      page(node, title, std::move(back)),
      backButton(page.Header().node.GetInChildren<ui::Button>()) {
    DimYard(page);
}

// The window has to be declared first, as the other three members are built inside it.
PrizeWindow::PrizeWindow(Node& parent, const std::string& title, const std::string& buttonLabel, kit::Action taken)
    : window(parent, title, 520),
      picture(Showpiece(window, nullptr, 240)),
      text(window.Heading("").Centered()),
      button(window.Footer().Button(buttonLabel, kit::kConfirmKeys, std::move(taken)).Primary()) {
    window.Hidden();
}

}  // namespace career_menu
