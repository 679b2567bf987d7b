// The garage's two controls.
#pragma once

#include "engine/core/event.h"
#include "engine/math/color.h"
#include "engine/scene/node.h"

namespace ui {
class Element;
class Image;
class Slider;
class Text;
}  // namespace ui

/// Edits one named value, with a slider that can be drawn longer than the range it allows.
class AdjustmentSlider : public Component {
public:
    Ref<ui::Text> ValueNameText;
    Ref<ui::Slider> slider;
    Ref<ui::Image> MinClampImage;  ///< They shade the ends that cannot be reached.
    Ref<ui::Image> MaxClampImage;
    bool SnapToInterval = false;
    float Interval = 0;
    /// With the value as it stands once clamped and snapped. Setting up does not raise it.
    Event<float> adjusted;

    void SetupFloatValue(std::string valueName, float MinValue, float MaxValue, float MinClamp, float MaxClamp,
                         float CurrentValue);
    void SetupIntValue(std::string valueName, int MinValue, int MaxValue, int MinClamp, int MaxClamp, int CurrentValue);
    void SliderValueChanged();
    int GetDecimalPlaces() const;

private:
    void ShowValue() const;

    std::string ValueName;
    float minClamp = 0;
    float maxClamp = 0;
};

/// Picks the colour of a picture under a handle.
class ColorPicker : public Component {
public:
    Ref<ui::Image> ColorImage;
    Ref<ui::Element> Handler;  ///< Its offset counts from the picture's bottom left.
    Color ResultColor;

    void HandlerMoved();
};
