// The tabs that change how a vehicle drives: wheels, power and suspension.
#include <fmt/format.h>

#include <map>

#include "content/garage/garage.h"
#include "engine/core/text.h"
#include "engine/scene/template.h"
#include "game/garage/rooms/tuning_widgets.h"
#include "game/suspension/control_limits.h"
#include "game/suspension/suspension_controller.h"
#include "game/vehicle/car_controller.h"

namespace garage {
namespace {

constexpr float kTuneRange = 10;
// Together with the range this gives 41 positions, from -10 to 10 in halves.
constexpr float kTuneStep = 0.5f;

/// Null for a value that the player may not change on this model.
const SuspensionControlLimit* Adjustable(const Suspension* model, const SuspensionValue& value) {
    // Limits are looked up by the model's node name and the value's name, so renaming either
    // changes which controls appear. A missing model counts as nothing adjustable, which lets
    // callers pass null.
    const auto* limit = model ? SuspensionControlLimits::getLimit(model->node.name, value.ValueName) : nullptr;
    return limit && limit->ModifiableByPlayer ? limit : nullptr;
}

void AddValue(const Rows& rows, const Suspension* model, SuspensionValue& value, kit::Action apply) {
    const SuspensionControlLimit* limit = Adjustable(model, value);
    if (!limit) return;
    // The callback refers to the value itself, which must outlive the row. The number is stored
    // before apply runs, because apply works from the stored values. Whole sliders also report
    // floats, hence the rounding.
    const auto set = [&value, apply](float number) {
        value.valueType == ValueType::Int ? void(value.IntValue = RoundToInt(number)) : void(value.FloatValue = number);
        apply();
    };
    if (value.valueType == ValueType::Int) {
        rows.WholeSlider(value.ValueName, limit->iMin, limit->iMax, value.IntValue, set);
    } else {
        rows.Slider(value.ValueName, limit->fMin, limit->fMax, value.FloatValue, set);
    }
}

/// Whatever is set on the front wheels is set on the rear ones, within the rear model's own limits.
void MatchRearWheels(SuspensionController& axles) {
    WheelsControls& rear = axles.RearWheelsControls;
    // These are pointers to members, so one loop picks the same field on both axles. Without a
    // rear suspension Adjustable returns null for each of them and nothing is copied.
    for (auto value : {&WheelsControls::Rim, &WheelsControls::Tire, &WheelsControls::RimSize,
                       &WheelsControls::WheelsRadius, &WheelsControls::WheelsWidth}) {
        if (Adjustable(axles.CurrentRearSuspension, rear.*value))
            (rear.*value).ReceiveValues(axles.FrontWheelsControls.*value);
    }
    // Clamping follows the copying, since a size that suits the front model may lie outside the
    // rear one's limits.
    if (axles.CurrentRearSuspension)
        SuspensionController::ClampWheelSizes(rear, axles.CurrentRearSuspension->node.name);
}

void AddWheelModels(const Rows& rows, SuspensionValue& number, const std::string& label) {
    auto& axles = rows.Part<SuspensionController>();
    const Suspension* model = axles.CurrentFrontSuspension;
    const SuspensionControlLimit* limit = Adjustable(model, number);
    // A limit implies a model, so the model can be dereferenced from here on.
    if (!limit) return;
    // For a value named Rim on an ATV model the folder part is "Rims/ATV", and the first template
    // is "Rims/ATVRim0". Models of neither special kind have no prefix.
    const std::string folder = fmt::format("{}s/{}", number.ValueName,
                                           model->ATVWheels        ? "ATV"
                                           : model->DirtBikeWheels ? "Bike"
                                                                   : "");
    std::vector<Option> options;
    // The search ends after iMax, which is included, or at the first missing template, so option
    // indices match the numbers in the template names.
    for (int i = 0; i <= limit->iMax && Assets::Load<Template>(fmt::format("{}{}{}", folder, number.ValueName, i));
         ++i) {
        // Labels count from one and offers from zero: "Rim 1" is offered as "Rim0". The offer
        // leaves out the ATV or Bike prefix, so the same number shares one offer across the kinds
        // of wheel.
        options.push_back({fmt::format("{} {}", label, i + 1),
                           Workshop::BodyPartOffer(PartType::Wheel, number.ValueName + std::to_string(i))});
    }
    rows.Choice(label + "s", options, number.IntValue, [&axles, &number](int chosen) {
        // The front number is stored first, then copied to the rear, and only then are the wheels
        // loaded, so that both axles load the new model.
        number.IntValue = chosen;
        MatchRearWheels(axles);
        axles.LoadWheels();
    });
}

void AddPowerPart(const Rows& rows, const std::string& label, PowerPartType type) {
    std::vector<Option> options;
    // Stages are asked for from 0 upwards until one has no offer, so the option index is the
    // stage. Stage 0 is shown as Stock.
    while (const auto offer = rows.workshop.PowerPartOffer(type, int(options.size()))) {
        options.push_back({options.empty() ? "Stock" : fmt::format("Stage {}", options.size()), *offer});
    }
    const auto describe = [type, kind = rows.Part<CustomVP::CarController>().Kind()](int stage) {
        // A stage without a part gets an empty caption. Line breaks in descriptions become spaces.
        const PowerPart* part = PowerParts::GetPart(kind, type, stage);
        return part ? text::Replace(part->Description, "\r\n", " ") : "";
    };
    const Rows group(rows.list.Column().Gap(0), rows.workshop);
    // The caption is created after the dropdown so that it stands below it, yet the dropdown's
    // callback needs it. The shared holder is filled at the end of this function, before a player
    // can choose anything.
    const auto caption = std::make_shared<Ref<ui::Text>>();
    group.Choice(label, options, rows.workshop.Stage(type),
                 [&workshop = rows.workshop, type, describe, caption](int stage) {
                     workshop.SetStage(type, stage);
                     (*caption)->text = describe(stage);
                 });
    *caption = group.list.Caption(describe(rows.workshop.Stage(type)));
}

/// An upgrade that is either there, as stage `on`, or not.
void AddPowerSwitch(const Rows& rows, const std::string& label, PowerPartType type, int on) {
    const auto offer = rows.workshop.PowerPartOffer(type, on);
    if (!offer) return;
    // Off means the stage just below: Diesel, with on at 4, goes back to 3, and the gearbox, with
    // on at 1, goes back to 0. Only an exact match shows the switch as on.
    rows.Switch(
        label, rows.workshop.Stage(type) == on,
        [&workshop = rows.workshop, type, on](bool fitted) { workshop.SetStage(type, fitted ? on : on - 1); }, *offer);
}

/// What a mechanic would call it.
std::string ModelLabel(const std::string& name) {
    // The keys are node names without the "FrontSuspension" or "RearSuspension" part, so both
    // axles share the table. Names not listed here go through Spoken.
    static const std::map<std::string, std::string> kLabels{{"Asset", "Linked axle"},
                                                            {"SolidAxle", "Leaf springs"},
                                                            {"DoubleSolidAxle", "Tandem"},
                                                            {"IBeam", "Twin I-beam"},
                                                            {"FordA", "Hot rod"}};
    const auto found = kLabels.find(name);
    return found == kLabels.end() ? Spoken(name) : found->second;
}

void AddAxle(const Rows& rows, Side side) {
    auto& axles = rows.Part<SuspensionController>();
    const bool front = side == Side::Front;
    Suspension* model = front ? axles.CurrentFrontSuspension : axles.CurrentRearSuspension;
    // A vehicle without a suspension on this side gets neither heading nor rows.
    if (!model) return;
    const std::string word = front ? "Front" : "Rear";
    rows.list.Heading(word);
    std::vector<Option> options;
    for (const Suspension* each : front ? axles.FrontSuspensions : axles.RearSuspensions) {
        options.push_back({ModelLabel(text::Replace(each->node.name, word + "Suspension", ""))});
    }
    rows.Choice(word + " model", options, front ? axles.frontSuspension : axles.rearSuspension,
                [&axles, front, refill = rows.refill](int index) {
                    front ? axles.SetFrontSuspension(index) : axles.SetRearSuspension(index);
                    axles.SetSuspensionControllerData(
                        axles.getSuspensionControllerData());  // Brings the wheels within the new limits.
                    // The rows below refer to the values and limits of the model just replaced, so
                    // they have to be built again for the new one.
                    refill();
                });
    // Only the fitted model's values get rows, and AddValue leaves out those the player may not
    // change.
    for (SuspensionValue* value : model->GetControlValues())
        AddValue(rows, model, *value, [model] { model->OnValidate(); });
}

/// The table's stock has rim and tyre 0 and no front drive, which is not how a vehicle leaves the factory.
void BackToStock(SuspensionController& axles) {
    // A copy, not a reference, because the reset overwrites the rim and tyre that are put back
    // below. Both axles get the front ones.
    const WheelsControls fitted = axles.FrontWheelsControls;
    axles.SetStockSuspensionsValues();
    for (WheelsControls* wheels : {&axles.FrontWheelsControls, &axles.RearWheelsControls}) {
        wheels->Rim = fitted.Rim;
        wheels->Tire = fitted.Tire;
    }
    axles.LoadWheels();
    // Goes through every front model, not just the fitted one, so front drive is still there after
    // a later change of model.
    for (Suspension* model : axles.FrontSuspensions) model->SetControlValues({SuspensionValue::Int("AWD", 1)});
}

}  // namespace

void FillWheels(const Rows& rows) {
    auto& axles = rows.Part<SuspensionController>();
    const Suspension* model = axles.CurrentFrontSuspension;
    WheelsControls& wheels = axles.FrontWheelsControls;
    AddWheelModels(rows, wheels.Rim, "Rim");
    AddWheelModels(rows, wheels.Tire, "Tyre");
    // Each size is matched to the rear before DoWheelsSize resizes the wheels. Rims and tyres go
    // through LoadWheels instead, as they change the model and not just the size.
    for (SuspensionValue* size : {&wheels.WheelsRadius, &wheels.WheelsWidth, &wheels.RimSize}) {
        AddValue(rows, model, *size, [&axles] {
            MatchRearWheels(axles);
            axles.DoWheelsSize();
        });
    }
    // The remaining rows are for models that load wheels and are not dirt bikes. The null check
    // has to come first.
    if (!model || model->DontLoadWheels || model->DirtBikeWheels) return;
    rows.Switch("Dual rear tyres", axles.RearWheelsControls.duallyTires, [&axles](bool on) {
        axles.RearWheelsControls.duallyTires = on;
        axles.LoadWheels();
    });
    const auto fitTracks = [&axles](bool on) {
        axles.FrontWheelsControls.TankTracks = axles.RearWheelsControls.TankTracks = on;
        axles.LoadWheels();
    };
    // value() throws if there is no offer, so each vehicle that gets this far must have a stage 1
    // for tracks.
    rows.Switch("Tracks", wheels.TankTracks, fitTracks,
                rows.workshop.PowerPartOffer(PowerPartType::TankTracks, 1).value());
}

void FillPower(const Rows& rows) {
    using enum PowerPartType;
    // A type that offers fewer than two stages gets no dropdown, only its caption.
    for (const auto& [label, type] : {std::pair("Engine block", EngineBlock),
                                      {"Heads", Head},
                                      {"Valve train", Valvetrain},
                                      {"Turbo", Turbo},
                                      {"Blower", Blower},
                                      {"Grip", Grip},
                                      {"Weight", Weight},
                                      {"Durability", Durability}}) {
        AddPowerPart(rows, label, type);
    }
    AddPowerSwitch(rows, "Diesel", Diesel, 4);
    AddPowerSwitch(rows, "Manual gearbox", Gearbox, 1);
    AddPowerSwitch(rows, "Handbrake", Ebrake, 1);

    rows.list.Heading("Tune");
    rows.list.Caption("Every engine has its own sweet spot. The dyno shows when you are getting closer.");
    auto& car = rows.Part<CustomVP::CarController>();
    for (const auto& [label, setting] : {std::pair("Fuel", &car.FuelRatio), {"Timing", &car.TimingRatio}}) {
        // The slider writes straight into the car's field through the pointer, so the car must
        // outlive the row. Snapping is set on the returned adjustment, after its range has been
        // set up.
        AdjustmentSlider& slider = rows.Slider(label, -kTuneRange, kTuneRange, *setting,
                                               [setting = setting](float value) { *setting = value; });
        slider.SnapToInterval = true;
        slider.Interval = kTuneStep;
    }
}

void FillSuspension(const Rows& rows) {
    AddAxle(rows, Side::Front);
    AddAxle(rows, Side::Rear);
    rows.Action("Back to stock", [&axles = rows.Part<SuspensionController>(), refill = rows.refill] {
        // The reset comes before the refill, so that the new rows read the stock values.
        BackToStock(axles);
        refill();
    });
}

}  // namespace garage
