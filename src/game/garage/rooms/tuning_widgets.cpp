/*
 * Runs the garage's value slider and its colour picker. A caller sets a slider up with the range
 * it draws and the narrower range it allows. After that each move of a fractional slider is
 * clamped, snapped if asked, shown in the label and then announced through adjusted.
 */
#include "game/garage/rooms/tuning_widgets.h"

#include <fmt/format.h>

#include "engine/render/texture.h"
#include "engine/ui/ui.h"

void AdjustmentSlider::SetupFloatValue(std::string valueName, float MinValue, float MaxValue, float MinClamp,
                                       float MaxClamp, float CurrentValue) {
    ValueName = std::move(valueName);
    minClamp = MinClamp;
    maxClamp = MaxClamp;
    slider->wholeNumbers = false;
    slider->min = MinValue;
    slider->max = MaxValue;
    slider->Set(CurrentValue, ui::Notify::No);
    // The shades are shares of the drawn range. With 0 to 10 drawn and 2 to 7 allowed, the lower
    // one fills 0.2 and the upper one 1 - 0.7 = 0.3.
    MinClampImage->fillAmount = InverseLerp(MinValue, MaxValue, MinClamp);
    MaxClampImage->fillAmount = 1 - InverseLerp(MinValue, MaxValue, MaxClamp);
    ShowValue();
}

void AdjustmentSlider::SetupIntValue(std::string valueName, int MinValue, int MaxValue, int MinClamp, int MaxClamp,
                                     int CurrentValue) {
    SetupFloatValue(std::move(valueName), float(MinValue), float(MaxValue), float(MinClamp), float(MaxClamp),
                    float(CurrentValue));
    // This must follow the shared set-up, which clears the flag. The label is then written again,
    // because its decimals depend on the flag.
    slider->wholeNumbers = true;
    MinClampImage->fillAmount = MaxClampImage->fillAmount = 0;
    ShowValue();
}

void AdjustmentSlider::SliderValueChanged() {
    if (!slider->wholeNumbers) {
        float value = Clamp(slider->Value(), minClamp, maxClamp);
        // Snapping can step past a limit, hence the second clamp: with an interval of 0.5 and a
        // maximum of 1.3, the value 1.3 rounds to 1.5 and comes back to 1.3.
        if (SnapToInterval && Interval > 0) value = Clamp(Round(value / Interval) * Interval, minClamp, maxClamp);
        slider->Set(value, ui::Notify::No);
    }
    ShowValue();
    adjusted(slider->Value());
}

int AdjustmentSlider::GetDecimalPlaces() const {
    // The upper limit decides: 12 gives no decimals, 5 gives one and 0.8 gives two.
    return slider->wholeNumbers || maxClamp > 10 ? 0 : maxClamp > 1 ? 1 : 2;
}

void AdjustmentSlider::ShowValue() const {
    // Adding 0.0f turns a negative zero into a plain one, which would otherwise print with a minus
    // sign.
    ValueNameText->text = fmt::format("{}: {:.{}f}", ValueName, slider->Value() + 0.0f, GetDecimalPlaces());
}

void ColorPicker::HandlerMoved() {
    const Vec2 size = ColorImage->element.placed.size;
    ResultColor = ColorImage->texture->Sample(Handler->offset / size);
    Handler->offset = glm::clamp(Handler->offset, Vec2(0), size);
}
