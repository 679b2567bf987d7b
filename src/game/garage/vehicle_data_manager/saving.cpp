/*
 * Turns a vehicle into its stored text and back. RecordText collects the data of whichever
 * components are present, brings it within range and writes it as text, which DataStore keeps
 * under the vehicle's ID. Loading parses the text, checks it against the vehicle in Apply, and
 * takes over the purchases and the trailer flag last. Amend serves the narrow saves by editing the
 * stored record instead of collecting a new one. A record that cannot be used is reported by
 * std::invalid_argument, which is caught and logged here.
 */
#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "game/foundation/data_store.h"
#include "game/garage/body_parts_switcher.h"
#include "game/garage/vehicle_record.h"
#include "game/garage/wraps.h"
#include "game/suspension/suspension_controller.h"

namespace {

/// The node's own name may have been changed.
std::string TemplateName(const Node& vehicle) {
    return vehicle.origin ? vehicle.origin->name : vehicle.name;
}

/// Whatever the game has done to the vehicle, its own record must be one that it will load again.
void KeepInRange(VehicleRecord& record) {
    // A health of -12, for instance, is stored as 0.
    if (record.car) record.car->CarHealth = Clamp(record.car->CarHealth, 0, 100);
    if (!record.body) return;
    record.body->Dirtiness = Clamp01(record.body->Dirtiness);
    std::vector<Wrap>& wraps = record.body->Wraps;
    // Wraps are dropped from the front of the list, so the last ones stay. If the limit were 4, a
    // list of six would lose its first two.
    if (wraps.size() > kShownWrapLayers) wraps.erase(wraps.begin(), wraps.end() - kShownWrapLayers);
}

// A stored group that this vehicle does not have is let through. For a group it does have, the
// index must point at a part: with three parts, 0 to 2 pass, while -1 and 3 fail.
bool HasParts(const BodyPartsSwitcher& body, const BodyPartsData& data) {
    return std::ranges::all_of(data.partGroupsData, [&](const PartGroupData& stored) {
        const auto group = std::ranges::find(body.partGroups, stored.GroupName, &PartGroup::GroupName);
        return group == body.partGroups.end() ||
               (stored.InstalledPart >= 0 && stored.InstalledPart < std::ssize(group->Parts));
    });
}

/// Throws before anything has changed if the record does not suit the vehicle.
void Apply(const VehicleRecord& record, Node& vehicle) {
    // Each component may be absent, as may its section in the record. A section is applied only
    // where both exist.
    auto* body = vehicle.Get<BodyPartsSwitcher>();
    auto* car = vehicle.Get<CustomVP::CarController>();
    auto* suspension = vehicle.Get<SuspensionController>();
    if (record.vehicle.VehicleName != TemplateName(vehicle)) throw std::invalid_argument("it is of another vehicle");
    if (body && record.body && !HasParts(*body, *record.body)) throw std::invalid_argument("it names a missing part");
    // This setter is both a test and a change, as it answers false when the data does not fit. It
    // therefore comes after the other checks and before the other setters, or a refusal would
    // leave the vehicle half changed.
    if (suspension && record.suspension && !suspension->SetSuspensionControllerData(*record.suspension))
        throw std::invalid_argument("its suspension does not fit");
    if (car && record.car) car->SetCarControllerData(*record.car);
    if (body && record.body) body->SetBodyPartsData(*record.body);
}

// Reads the whole record, lets change edit it and writes it back, so everything else keeps its
// stored value. The write comes last: if parsing or changing throws, it is not reached.
void Amend(const std::string& id, const std::function<void(VehicleRecord&)>& change) {
    try {
        VehicleRecord record = VehicleRecord::FromText(DataStore::GetString(id, ""));
        change(record);
        DataStore::SetString(id, record.ToText());
    } catch (const std::invalid_argument& problem) {
        Log::Warning("The record of \"{}\" is left as it is: {}", id, problem.what());
    }
}

}  // namespace

VehicleData VehicleDataManager::GetVehicleData() const {
    return {TemplateName(node), PurchasedPartsList, equipped};
}

std::string VehicleDataManager::RecordText() const {
    VehicleRecord record{GetVehicleData()};
    if (const auto* body = node.Get<BodyPartsSwitcher>()) record.body = body->GetBodyPartsData();
    if (const auto* car = node.Get<CustomVP::CarController>()) record.car = car->GetCarControllerData();
    if (const auto* suspension = node.Get<SuspensionController>())
        record.suspension = suspension->getSuspensionControllerData();
    // Only the record is trimmed; the vehicle itself keeps its values.
    KeepInRange(record);
    return record.ToText();
}

void VehicleDataManager::SaveVehicleData() const {
    if (node.Get<CustomVP::CarController>()) DataStore::SetString(VehicleID, RecordText());
}

void VehicleDataManager::SaveOnlyGlossinessData() const {
    Amend(VehicleID, [this](VehicleRecord& record) {
        if (record.body) record.body->GlossyPaint = node.Require<BodyPartsSwitcher>().GlossyPaint;
    });
}

void VehicleDataManager::SaveDualliesData() const {
    Amend(VehicleID, [this](VehicleRecord& record) {
        const auto* suspension = node.Get<SuspensionController>();
        // With no suspension on either side there is nothing to copy, and the record is written
        // back as it was read.
        if (!suspension || !record.suspension) return;
        record.suspension->FrontWheelsControls->duallyTires = suspension->FrontWheelsControls.duallyTires;
        record.suspension->RearWheelsControls->duallyTires = suspension->RearWheelsControls.duallyTires;
    });
}

void VehicleDataManager::LoadVehicleData() {
    // When a stored record is refused, it is not overwritten here. The vehicle stays as it was
    // created, and the text stays in the store.
    if (const auto stored = DataStore::GetString(VehicleID)) {
        LoadVehicleDataFromString(*stored);
    } else if (LoadVehicleDataFromString(RecordText())) {
        // Loading has drawn the engine's ideal tune, which from now on belongs to this vehicle.
        SaveVehicleData();
    }
}

bool VehicleDataManager::LoadVehicleDataFromString(std::string_view vehicleDataString) {
    try {
        const VehicleRecord record = VehicleRecord::FromText(vehicleDataString);
        // This may throw, so it comes before the two members below; a refused record then leaves
        // the purchases and the trailer flag alone.
        Apply(record, node);
        PurchasedPartsList = record.vehicle.PurchasedPartsList;
        equipped = record.vehicle.equippedTrailer;
        return true;
    } catch (const std::invalid_argument& problem) {
        Log::Error("Could not load vehicle data from string: {}", problem.what());
        return false;
    }
}
