/*
 * Keeps the vehicle that is being worked on in the garage, sells parts for it and sets its tuning
 * stages. Purchases are remembered as offer names in the vehicle's data manager, and a name on
 * that list makes its offer cost nothing. Changes stay on the live vehicle until Save writes its
 * record. A test copy is built from the stored record, so the record is brought up to date before
 * each copy is made.
 */
#include "game/garage/rooms/workshop.h"

#include <fmt/format.h>

#include "engine/scene/template.h"
#include "game/foundation/game_state.h"
#include "game/garage/body_parts_switcher.h"
#include "game/garage/fleet.h"
#include "game/garage/vehicle_data_manager.h"
#include "game/garage/vehicle_loader.h"
#include "game/garage/vehicle_parts.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/engine_controller.h"
#include "game/vehicle/placing.h"

namespace {

using Tuning = CustomVP::CarControllerData;

// The gearbox has no entry, since its setting is a transmission type and not a stage number.
// Asking for it here would throw std::out_of_range, so Stage and SetStage deal with it first.
int Tuning::*StageField(PowerPartType type) {
    static const std::map<PowerPartType, int Tuning::*> kFields{
        {PowerPartType::EngineBlock, &Tuning::EngineBlockStage}, {PowerPartType::Head, &Tuning::HeadStage},
        {PowerPartType::Valvetrain, &Tuning::ValvetrainStage},   {PowerPartType::Grip, &Tuning::GripStage},
        {PowerPartType::Weight, &Tuning::WeightStage},           {PowerPartType::Diesel, &Tuning::DieselStage},
        {PowerPartType::Durability, &Tuning::DurabilityStage},   {PowerPartType::Ebrake, &Tuning::Ebrake},
        {PowerPartType::Blower, &Tuning::BlowerStage},           {PowerPartType::Turbo, &Tuning::TurboStage}};
    return kFields.at(type);
}

}  // namespace

void Workshop::OnCreate() {
    vehicle = Instantiate(Fleet::FindOrFirst(GameState::CurrentVehicleID).TemplatePath(), stand);
    // The record holds the looks, so it is loaded before the colour and dirt are applied.
    vehicle->Require<VehicleDataManager>().LoadVehicleData();
    auto& body = vehicle->Require<BodyPartsSwitcher>();
    body.UpdateColor(false);
    body.UpdateDirtiness();
    vehicle->Require<CustomVP::CarController>().vehicleIsActive = false;
    vehicle->Require<EngineController>().SetEnabled(false);
    Utility::AlignVehicleByGround(*vehicle, false);
}

// The offer keeps the name that was asked for even when the price comes from the "DEFAULT" row, so
// the purchase is remembered under the part's own name. With neither row present the price is 0.
Offer Workshop::BodyPartOffer(PartType type, const std::string& name) {
    const std::vector<BodyPart>& rows = VehicleParts::Parts();
    auto row = std::ranges::find(rows, name, &BodyPart::partName);
    if (row == rows.end())
        row = std::ranges::find_if(
            rows, [type](const BodyPart& part) { return part.partType == type && part.partName == "DEFAULT"; });
    return {name, row == rows.end() ? 0 : row->partCost};
}

std::optional<Offer> Workshop::PowerPartOffer(PowerPartType type, int stage) const {
    const PowerPart* part = PowerParts::GetPart(vehicle->Require<VehicleDataManager>().vehicleType, type, stage);
    // The type goes into the name as its number: type 3 at stage 2 becomes "Power3Stage2". These
    // names are saved with the vehicle, so renumbering PowerPartType would hand old purchases to
    // other parts.
    return part ? std::optional(Offer{fmt::format("Power{}Stage{}", int(type), stage), part->partCost}) : std::nullopt;
}

int Workshop::PriceOf(const Offer& offer) const {
    return std::ranges::count(vehicle->Require<VehicleDataManager>().PurchasedPartsList, offer.name) ? 0 : offer.price;
}

bool Workshop::Buy(const Offer& offer) {
    const int price = PriceOf(offer);
    // Zero means either already bought or free by its row. Neither needs a payment, a new entry or
    // a save.
    if (price == 0) return true;
    if (price > GameState::LoadStatsData().Money) return false;
    GameState::AddCurrency(-price, Currency::Money);
    // The purchase must be on the list before Save, or the stored record would lack a part that
    // has been paid for.
    Own(offer);
    Save();
    return true;
}

void Workshop::Own(const Offer& offer) {
    // An owned offer has a price of 0, so this test also keeps a name from being listed twice.
    if (PriceOf(offer) > 0) vehicle->Require<VehicleDataManager>().PurchasedPartsList.push_back(offer.name);
}

int Workshop::Stage(PowerPartType type) const {
    const Tuning& tuning = vehicle->Require<CustomVP::CarController>();
    return type == PowerPartType::Gearbox ? int(tuning.transmissionType) : tuning.*StageField(type);
}

void Workshop::SetStage(PowerPartType type, int stage) {
    auto& car = vehicle->Require<CustomVP::CarController>();
    // The change is made on a copy and handed back whole, so the controller takes it through the
    // same setter as a loaded record. Nothing is stored until Save.
    Tuning tuning = car.GetCarControllerData();
    if (type == PowerPartType::Gearbox) {
        tuning.transmissionType = CustomVP::TransmissionType(stage);
    } else {
        tuning.*StageField(type) = stage;
    }
    car.SetCarControllerData(tuning);
}

void Workshop::Save() const {
    vehicle->Require<VehicleDataManager>().SaveVehicleData();
}

Node& Workshop::CopyForTest(const Pose& pose) {
    DropCopy();
    // The copy is created from the store, so without this save it would show the set-up as last
    // saved and miss the newest changes.
    Save();
    copy_ = CreateStoredVehicle(GameState::CurrentVehicleID, pose);
    copy_->Require<CustomVP::CarController>().vehicleIsActive = false;
    return *copy_;
}

void Workshop::DropCopy() {
    if (copy_) copy_->DestroyNow();
}
