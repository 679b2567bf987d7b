#pragma once

#include "engine/scene/component.h"

namespace ui {
class Slider;
class Text;
}  // namespace ui

/// Gives the slider on its node step buttons and a label with its rounded value.
class SliderController : public Component {
public:
    Ref<ui::Slider> slider;
    float step = 0;
    Ref<ui::Text> valueDisplayText;
    int digitsAfterPoint = 1;

    void OnStart() override;

    void IncreaseValue() const { Move(step); }
    void DecreaseValue() const { Move(-step); }
    void UpdateValueDisplay() const;

private:
    void Move(float by) const;
};
