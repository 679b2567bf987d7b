// What several of the menu's panels are made of.
#pragma once

#include "content/career/advert_button.h"
#include "content/screens/kit/kit.h"

namespace career_menu {

kit::Action Opener(Node& panel);
/// Follows the coin balance.
kit::Handle<ui::Text> CoinChip(const kit::Parent& parent);
/// Hidden. Coins fly from the middle of the screen to `target`, over any window.
Node& CoinBurst(Node& parent, ui::Element& target);
/// A rendered thing, uncropped and with nothing behind it.
kit::Handle<ui::Image> Cutout(const kit::Parent& parent, TexturePtr picture, Vec2 size);
/// The same on a halo of turning rays.
kit::Handle<ui::Image> Showpiece(const kit::Parent& parent, TexturePtr picture, float height);

/// A progress bar whose value runs from 0 to `max`, and which cannot be dragged.
kit::Handle<ui::Slider> Meter(const kit::Parent& parent, float max);

/// An amber frame around its parent.
kit::Box ChosenMark(const kit::Parent& parent, float radius = 12);
/// An icon on a disc.
kit::Box Seal(const kit::Parent& parent, const std::string& icon, Color color, float size = 26);
/// Dims its parent, and ticks it.
kit::Box ClaimedMark(const kit::Parent& parent);

/// A hidden bubble that bobs over its parent and points down at it, at `along` (0..1) of its own width.
kit::Box Prompt(const kit::Parent& target, std::string text, float along = 0.5f);

/// Darkens the bottom of the screen, under a row of buttons.
void ShadeFoot(const kit::Parent& layer);
/// For a page that needs more contrast than the yard behind it gives.
void DimYard(const kit::Page& page);

/// A hidden page that dims the yard, and blocks whatever is under it. `node` is what to show.
struct GamePage {
    GamePage(Node& parent, const std::string& title, kit::Action back);

    Node& node;
    kit::Page page;
    Ref<ui::Button> backButton;
};

/// A hidden window that presents a prize.
struct PrizeWindow {
    PrizeWindow(Node& parent, const std::string& title, const std::string& buttonLabel, kit::Action taken);

    kit::Window window;
    kit::Handle<ui::Image> picture;
    kit::Handle<ui::Text> text;
    kit::Handle<ui::Button> button;
};

}  // namespace career_menu
