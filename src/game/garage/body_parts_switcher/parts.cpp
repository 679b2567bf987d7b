/*
 * Switches the exchangeable parts of a body and converts its whole look to and from BodyPartsData.
 * InstallBodyPart is the shared path for single changes, the stock look, random looks and loading;
 * it keeps the dependent parts and equipment flags in step. The bulk operations install their
 * parts first, then set the colour fields, and push those to the renderers with one UpdateColor
 * call at the end.
 */
#include "engine/math/random.h"
#include "game/garage/body_parts_switcher.h"
#include "game/suspension/suspension_controller.h"

namespace {

// Converts a random hue, saturation and value to RGB. Hue 0 gives fractions (0, 2/3, 1/3), then
// (3, 1, 1) after the abs, and (1, 0, 0) after the clamp, which is red. Saturation blends from
// white towards that, and value darkens it. Alpha is 1, so even black does not count as unset.
Color RandomColor() {
    const float hue = Random::Shared().Float(0, 1);
    const float saturation = Random::Shared().Float(0, 1);
    const float value = Random::Shared().Float(0, 1);
    const Vec3 pure = glm::clamp(glm::abs(glm::fract(hue + Vec3(3, 2, 1) / 3.0f) * 6.0f - 3.0f) - 1.0f, 0.0f, 1.0f);
    return Color::From({Lerp(Vec3(1), pure, saturation) * value, 1});
}

}  // namespace

void BodyPartsSwitcher::OnCreate() {
    // This must come first: GenerateRimsTexture paints no rims while suspensionController is null.
    suspensionController = node.Get<SuspensionController>();
    GenerateRimsTexture();
    UpdateEquipment();
}

void BodyPartsSwitcher::InstallBodyPart(PartGroup& group, int partID) {
    for (int i = 0; i < std::ssize(group.Parts); ++i) {
        // A number that matches no part hides the whole group. With three parts, both -1 and 3 do
        // so, and Installed() then returns null.
        if (group.Parts[i]) group.Parts[i]->SetActive(i == partID);
    }
    group.InstalledPart = partID;
    // Trigger groups read the parts' active state, so they are checked after the switch above.
    CheckTriggerPartGroups();
    CheckDynamicParts();
    // PaintPart skips inactive parts, so the new one has to be switched on by now.
    group.PaintPart();
    // One trigger group may have switched a part that an earlier one looks at.
    CheckTriggerPartGroups();
    UpdateEquipment();
}

// Parts are recognised by node name. A flag keeps its previous value when the vehicle has no part
// of that name.
void BodyPartsSwitcher::UpdateEquipment() {
    for (const PartGroup& group : partGroups) {
        for (const Node* part : group.Parts) {
            if (part && part->name == "Winch") WinchInstalled = part == group.Installed();
            if (part && part->name == "RepairPack") RepairPackInstalled = part == group.Installed();
        }
    }
}

void BodyPartsSwitcher::CheckTriggerPartGroups() {
    for (const TriggerPartGroup& group : triggerPartGroups) {
        const bool triggered =
            std::ranges::any_of(group.TriggerParts, [](const Node* part) { return part && part->ActiveSelf(); });
        for (Node* part : group.PartsToToggle) {
            // With invert false, an active trigger part gives true == false, so the parts are
            // hidden; with invert true they are shown.
            if (part) part->SetActive(triggered == group.invert);
        }
    }
}

void BodyPartsSwitcher::CheckDynamicParts() {
    for (const DynamicPositionPart& part : dynamicParts) part.UpdatePosition();
}

void BodyPartsSwitcher::UpdateEngineModel(EngineType engineType) {
    if (StockEngine) StockEngine->SetActive(engineType == EngineType::Stock);
    if (BlowerEngine) BlowerEngine->SetActive(engineType == EngineType::Blower);
    if (TurboEngine) TurboEngine->SetActive(engineType == EngineType::Turbo);
}

// Only the first group of that type is looked at. Number 0, the stock part, does not count as
// fitted.
bool BodyPartsSwitcher::HasFitted(PartType type) const {
    const auto group = std::ranges::find(partGroups, type, &PartGroup::partType);
    return group != partGroups.end() && group->InstalledPart > 0;
}

void BodyPartsSwitcher::SetStockModification() {
    for (PartGroup& group : partGroups) InstallBodyPart(group, 0);
    FRimsColor = RRimsColor = kStockRimColor;
    FBeadlocksColor = RBeadlocksColor = kStockBeadlockColor;
    WrapColor = kWhite;
    WrapCoords = kWholeWrap;
    AppliedWrapID = 0;
    WrapLayers.clear();
    IsWrapBaked = false;
    UpdateColor(false);
    UpdateEngineModel(EngineType::Stock);
}

void BodyPartsSwitcher::SetRandomModification() {
    for (PartGroup& group : partGroups)
        InstallBodyPart(group, Random::Shared().Int(0, static_cast<int>(group.Parts.size())));
    for (Color* color : {&BodyColor, &FRimsColor, &FBeadlocksColor, &RRimsColor, &RBeadlocksColor})
        *color = RandomColor();
    UpdateColor(false);
}

BodyPartsData BodyPartsSwitcher::GetBodyPartsData() const {
    return {.Dirtiness = Dirtiness,
            .partGroupsData = {partGroups.begin(), partGroups.end()},
            .Wraps = WrapLayers,
            .BodyColor = BodyColor,
            .WrapColor = WrapColor,
            .FRimsColor = FRimsColor,
            .FBeadlocksColor = FBeadlocksColor,
            .RRimsColor = RRimsColor,
            .RBeadlocksColor = RBeadlocksColor,
            .WrapID = AppliedWrapID,
            .WrapCoords = WrapCoords,
            .GlossyPaint = GlossyPaint};
}

// Groups are matched by name, not by position. A stored group that this body lacks is skipped, and
// a group that the data does not mention keeps its part.
void BodyPartsSwitcher::SetBodyPartsData(const BodyPartsData& data) {
    for (const PartGroupData& stored : data.partGroupsData) {
        const auto group = std::ranges::find(partGroups, stored.GroupName, &PartGroup::GroupName);
        if (group == partGroups.end()) continue;
        // The colour goes in before the install, because InstallBodyPart paints the part with it.
        group->color = stored.color;
        InstallBodyPart(*group, stored.InstalledPart);
    }
    BodyColor = data.BodyColor;
    GlossyPaint = data.GlossyPaint;
    FRimsColor = data.FRimsColor;
    FBeadlocksColor = data.FBeadlocksColor;
    RRimsColor = data.RRimsColor;
    RBeadlocksColor = data.RBeadlocksColor;

    // The applied wrap must not also be the current one, or every load would bake it in as one more layer.
    ChangeCurrentWrap(data.WrapID, data.WrapColor, data.WrapCoords);
    CurrentWrapID = 0;
    WrapLayers = data.Wraps;
    // UpdateColor ends up in Paint, which bakes the loaded layers only when this is false;
    // otherwise the previous bake would stay on the body.
    IsWrapBaked = false;
    UpdateColor(false);

    Dirtiness = data.Dirtiness;
    UpdateDirtiness();
}
