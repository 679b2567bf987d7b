// Taking the set-up out as a record, putting one back, and going back to stock.
#include "engine/core/log.h"
#include "game/suspension/control_limits.h"
#include "game/suspension/suspension_controller.h"

using SuspensionControlLimits::getLimit;

namespace {

// A value without a row passes unchanged, and the integer is not touched. With a range of 0.5 to
// 1.5, 2 becomes 1.5.
void ClampToLimit(SuspensionValue& value, std::string_view suspensionName) {
    const SuspensionControlLimit* limit = getLimit(suspensionName, value.ValueName);
    if (limit) value.FloatValue = Clamp(value.FloatValue, limit->fMin, limit->fMax);
}

bool IsFinite(const SuspensionValue& value) {
    return std::isfinite(value.FloatValue);
}

// A model with no values counts as sound, as all_of is true for an empty list.
bool IsSound(const SuspensionData& model) {
    return std::ranges::all_of(model.AllValues, [](const SuspensionValue& value) { return IsFinite(value); });
}

// Absent wheel settings fail. The track factor must also be above 0, because DoWheelsSize
// multiplies the collider radius by it.
bool IsSound(const std::optional<WheelsControls>& set) {
    return set && IsFinite(set->RimSize) && IsFinite(set->WheelsRadius) && IsFinite(set->WheelsWidth) &&
           std::isfinite(set->TankTracksWheelCollidersRadius) && set->TankTracksWheelCollidersRadius > 0;
}

/// An axle without models keeps index 0.
bool Selects(int index, const std::vector<Ref<Suspension>>& models) {
    // Index 0 passes even for an empty list, and Select then declines it without harm. With three
    // models, 3 and -1 fail.
    return index == 0 || (index > 0 && index < std::ssize(models));
}

/// The radius is the vehicle's own, whichever vehicle the record came from. So are the names, which find the limits.
void Replace(WheelsControls& own, WheelsControls incoming) {
    incoming.DefaultWheelColliderRadius = own.DefaultWheelColliderRadius;
    for (auto value : {&WheelsControls::Rim, &WheelsControls::Tire, &WheelsControls::RimSize,
                       &WheelsControls::WheelsRadius, &WheelsControls::WheelsWidth}) {
        (incoming.*value).ValueName = (own.*value).ValueName;
        (incoming.*value).valueType = (own.*value).valueType;
    }
    // The argument is a copy, so the caller's record keeps its own names and radius.
    own = std::move(incoming);
}

}  // namespace

// Records the values of every listed model, not just the two selected, so tuning of the unselected
// ones survives a round trip.
SuspensionControllerData SuspensionController::getSuspensionControllerData() const {
    SuspensionControllerData record{frontSuspension, rearSuspension, {}, FrontWheelsControls, RearWheelsControls};
    for (const Ref<Suspension>& model : getAllSuspensions())
        record.AllSuspensionsDatas.push_back({model->SuspensionName, model->CopyControlValues(), model->UpgradeStage});
    return record;
}

// Looks at the whole record without changing anything, so that a refusal leaves the vehicle
// exactly as it was.
bool SuspensionController::Accepts(const SuspensionControllerData& record) const {
    return Selects(record.SelectedFrontSuspension, FrontSuspensions) &&
           Selects(record.SelectedRearSuspension, RearSuspensions) && IsSound(record.FrontWheelsControls) &&
           IsSound(record.RearWheelsControls) &&
           std::ranges::all_of(record.AllSuspensionsDatas, [](const SuspensionData& model) { return IsSound(model); });
}

bool SuspensionController::SetSuspensionControllerData(const SuspensionControllerData& sData) {
    if (!Accepts(sData)) {
        Log::Warning("\"{}\" keeps its suspension: the set-up given for it is damaged", node.name);
        return false;
    }
    // These dereferences rely on Accepts having refused a record without wheel settings.
    Replace(FrontWheelsControls, *sData.FrontWheelsControls);
    Replace(RearWheelsControls, *sData.RearWheelsControls);
    for (const Ref<Suspension>& model : getAllSuspensions()) {
        for (const SuspensionData& saved : sData.AllSuspensionsDatas) {
            // Models are matched by name, not by position. A model that the record lacks keeps its
            // values, and if a name is recorded twice the later entry wins.
            if (saved.SuspensionName != model->SuspensionName) continue;
            model->SetControlValues(ClampSuspensionValues(saved.AllValues, model->SuspensionName));
            model->UpgradeStage = saved.UpgradeStage;
        }
    }
    // Selection follows the values, so that the chosen models are validated with the restored
    // tuning.
    SetFrontSuspension(sData.SelectedFrontSuspension);
    SetRearSuspension(sData.SelectedRearSuspension);
    // Wheel limits belong to the selected model, so they can be applied only after selection.
    // LoadWheels has by then sized the wheels with the unclamped numbers, which is why
    // DoWheelsSize runs once more below.
    for (const Axle& axle : Axles()) {
        if (axle.model) ClampWheelSizes(axle.wheels, axle.model->node.name);
    }
    DoWheelsSize();
    return true;
}

bool SuspensionController::ImportData(const std::string& xmlString) {
    // Text that yields no record becomes a default one and passes through the same checks as any
    // other.
    return SetSuspensionControllerData(
        SuspensionControllerData::FromText(xmlString).value_or(SuspensionControllerData()));
}

// Works on its own copy and returns it, so a saved record is not altered by clamping.
std::vector<SuspensionValue> SuspensionController::ClampSuspensionValues(std::vector<SuspensionValue> input,
                                                                         std::string_view suspensionName) {
    // Whatever kind a value claims to be, since a model takes both of its numbers.
    for (SuspensionValue& value : input) ClampToLimit(value, suspensionName);
    return input;
}

// Changes the given settings in place and returns the same object, not a copy.
WheelsControls& SuspensionController::ClampWheelSizes(WheelsControls& wheelControls, std::string_view suspensionName) {
    for (SuspensionValue* size : {&wheelControls.WheelsRadius, &wheelControls.WheelsWidth, &wheelControls.RimSize})
        ClampToLimit(*size, suspensionName);
    return wheelControls;
}

void SuspensionController::SetStockSuspensionsValues() {
    for (const Ref<Suspension>& model : getAllSuspensions()) {
        for (SuspensionValue* value : model->GetControlValues()) {
            const SuspensionControlLimit* limit = getLimit(model->node.name, value->ValueName);
            // Locked values, and values without a limit row, keep what they have.
            if (limit && limit->ModifiableByPlayer) value->ReceiveValues(limit->Stock());
        }
        model->OnValidate();
    }
    // Wheels come last and once, as this reloads them for both axles.
    SetStockWheels();
}
