/*
 * Keeps a slider and its text label in step: a step button shifts the slider's value, and the
 * label shows that value rounded to a set number of decimals.
 */
#include "game/career/menu/slider_controller.h"

#include "engine/core/text.h"
#include "engine/ui/widgets.h"

void SliderController::OnStart() {
    slider = node.Get<ui::Slider>();
    UpdateValueDisplay();
}

void SliderController::Move(float by) const {
    if (slider) slider->Set(slider->Value() + by);
}

void SliderController::UpdateValueDisplay() const {
    if (!slider || !valueDisplayText) return;
    // With one digit the scale is 10, so 0.47 becomes 4.7, rounds to 5 and is shown as 0.5.
    const float scale = std::pow(10.0f, float(digitsAfterPoint));
    valueDisplayText->text = text::FromFloat(Round(slider->Value() * scale) / scale);
}
