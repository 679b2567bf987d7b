/*
 * Resets an axle's wheels to stock, or draws random ones within the limits of its model, the sizes
 * straying further from 1 as `Stage` rises.
 */
#include "game/suspension/wheels_controls.h"

#include "engine/math/random.h"
#include "game/suspension/control_limits.h"
#include "game/suspension/suspension.h"

void WheelsControls::SetStock() {
    Rim.IntValue = Tire.IntValue = 0;
    RimSize.FloatValue = WheelsRadius.FloatValue = WheelsWidth.FloatValue = 1;
}

void WheelsControls::SetRandom(const Suspension& suspension) {
    constexpr int kStages = 5;
    if (suspension.DontLoadWheels) return;
    const auto limitOf = [&](const SuspensionValue& value) {
        return SuspensionControlLimits::getLimit(suspension.node.name, value.ValueName);
    };
    // `reach` is the share of the way from 1 to each bound.
    const auto drawSize = [&](SuspensionValue& size, float reach) {
        // A size without a limit keeps its present value.
        if (const auto* limit = limitOf(size))
            size.FloatValue = Random::Shared().Float(Lerp(1, limit->fMin, reach), Lerp(1, limit->fMax, reach));
    };
    for (SuspensionValue* number : {&Rim, &Tire}) {
        if (const auto* limit = limitOf(*number)) number->IntValue = Random::Shared().Int(0, limit->iMax);
    }
    const int stage = std::clamp(Stage, 0, kStages - 1);
    // Rim size varies only where there is more than one rim to choose. At stage 2 its reach is 3/5
    // and that of the others 1/3, so limits of 0.7 and 1.6 narrow to 0.82..1.36 and 0.9..1.2. At
    // stage 4 both reach the full limits.
    if (const auto* rims = limitOf(Rim); rims && rims->iMax >= 1) drawSize(RimSize, float(stage + 1) / kStages);
    drawSize(WheelsRadius, 1.0f / float(kStages - stage));
    drawSize(WheelsWidth, 1.0f / float(kStages - stage));
}
