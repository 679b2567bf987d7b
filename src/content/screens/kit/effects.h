// What makes the kit's widgets move. All of it runs in real time, so it works while the game is paused.
#pragma once

#include "content/screens/kit/kit.h"

namespace kit {

/// The corner radius that makes a pill or a disc of any box.
inline constexpr float kRound = 1000;
/// Multiplies the bottom edge of what stands out.
inline constexpr Color kSheen{0.88f, 0.86f, 0.86f, 1};

/// Shows a control's state on its plate: hover, press, focus and selection. Brings up its tooltip.
class Feedback : public Component {
public:
    Ref<ui::Control> control;
    Ref<ui::Image> plate;
    std::vector<Ref<ui::Graphic>> ink;  ///< The label and icon, which must stand out from the plate.
    bool shrinksWhenHeld = false;
    std::string tip;

    /// Colours a button. Until its selection changes, the game is free to colour it otherwise.
    void Dress(Look look);
    void Redress() { Dress(look_); }

    void OnLateFrame() override;
    void OnDisable() override;

private:
    void ShowFocus(bool focused);
    void UpdateTip();

    Ref<ui::Button> button_;
    Look look_ = Look::Secondary;
    bool selected_ = false;
    std::optional<std::pair<float, Color>> ownBorder_;  ///< Set aside while the focus ring shows.
    float hoverSeconds_ = 0;
    Ref<Node> tooltip_;      ///< Or the key hint.
    bool tipShown_ = false;  ///< For this hover. A key hint that does not fit is not tried again.
};
Feedback& AddFeedback(ui::Control& control, ui::Image& plate);

/// Fades one element in and lets another swell, each time the node is shown.
class Opening : public Listed<Opening> {
public:
    Ref<ui::Element> fading;
    Ref<ui::Element> swelling;  ///< Optional.

    static bool AnyPlaying();

    void OnEnable() override;
    void OnLateFrame() override;

private:
    void Show(float progress);

    float progress_ = 1;
};

}  // namespace kit
