// Loading and sizing rims, tyres, track units and spare wheels.
#include <ranges>

#include "engine/scene/template.h"
#include "game/garage/body_parts_switcher.h"
#include "game/suspension/control_limits.h"
#include "game/suspension/suspension_controller.h"
#include "game/suspension/tank_tracks_controller.h"
#include "game/vehicle/car_controller.h"

namespace {

// A rim or tyre is 0.1 wide in its holder's space.
constexpr float kDuallyOffset = 0.053f;
constexpr float kDuallyRimWidth = 2.1f;
// Width factor of a dually rim between loading and sizing; SizeRimsAndTires then replaces it with
// the wheel width times kDuallyRimWidth.
constexpr float kUnsizedDuallyRimWidth = 2.05f;
constexpr float kCentreLineSlack = 0.001f;  // m, so that rounding does not mirror the tyre of a bike.

// The result goes into asset names: an ATV loads "Tires/ATVTire2" where other models load
// "Tires/Tire2". ATVWheels wins if both flags are set.
std::string WheelKind(const Suspension& model) {
    return model.ATVWheels ? "ATV" : model.DirtBikeWheels ? "Bike" : "";
}

// The bike and ATV flags override DontLoadWheels here, but not in DoWheelsSize, which skips such
// models.
bool LoadsWheels(const Suspension* model) {
    return model && (!model->DontLoadWheels || model->DirtBikeWheels || model->ATVWheels);
}

/// The asset of that number. A number that has none becomes 0.
std::string Numbered(const std::string& prefix, SuspensionValue& number) {
    // The correction is written into the settings themselves, so saved records and the car
    // controller see the number actually used. Asset 0 is not tested.
    if (!Assets::Load<Template>(prefix + std::to_string(number.IntValue))) number.IntValue = 0;
    return prefix + std::to_string(number.IntValue);
}

std::string TireAsset(const Suspension& model, WheelsControls& wheels) {
    return Numbered("Tires/" + WheelKind(model) + "Tire", wheels.Tire);
}

void DestroyAll(std::vector<Ref<Node>>& nodes) {
    // The list is emptied before anything is destroyed, so it never holds dead nodes. Null entries
    // occur among the spares, whose holders may be null.
    for (const Ref<Node>& node : std::exchange(nodes, {})) {
        if (node) node->DestroyNow();
    }
}

void Empty(const std::vector<Ref<Node>>& holders) {
    for (const Ref<Node>& holder : holders) {
        while (holder && holder->ChildCount() > 0) holder->Child(0).DestroyNow();
    }
}

}  // namespace

// With tracks fitted these are the track units, which LoadTankTracks keeps in the rim lists.
std::vector<Ref<Node>> SuspensionController::GetAllWheels() const {
    std::vector<Ref<Node>> all = FrontRims;
    all.insert(all.end(), RearRims.begin(), RearRims.end());
    return all;
}

void SuspensionController::LoadWheels() {
    // Tracks and skis load no tyre, but its number still picks their grip, so it has to be one that exists.
    for (const Axle& axle : Axles()) {
        // Called only for its effect of correcting the tyre number; the returned name is dropped.
        if (axle.model) TireAsset(*axle.model, axle.wheels);
    }
    if (LoadsWheels(CurrentFrontSuspension)) FrontWheelsControls.TankTracks ? LoadFrontTankTracks() : LoadFrontWheels();
    if (LoadsWheels(CurrentRearSuspension)) {
        const auto* rims = SuspensionControlLimits::getLimit(CurrentRearSuspension->node.name, "Rim");
        // A rear rim above the model's highest choice falls back to 0: with a limit of 5, 6
        // becomes 0. This has to precede loading, and the spares follow because they take the rear
        // numbers.
        if (rims && RearWheelsControls.Rim.IntValue > rims->iMax) RearWheelsControls.Rim.IntValue = 0;
        RearWheelsControls.TankTracks ? LoadRearTankTracks() : LoadRearWheels();
        LoadSpareWheels();
    }
    // Freshly loaded parts still have their unsized scale. The tyre numbers are handed to the
    // controller below only after loading has corrected them.
    DoWheelsSize();
    if (carController) {
        carController->FrontInstalledTiresID = FrontWheelsControls.Tire.IntValue;
        carController->RearInstalledTiresID = RearWheelsControls.Tire.IntValue;
    }
    if (auto* body = node.Get<BodyPartsSwitcher>()) {
        body->UpdateDirtiness();
        body->GenerateRimsTexture();
    }
}

Node& SuspensionController::AddPart(const std::string& asset, Node& parent) const {
    Node& part = Instantiate(asset, &parent);
    part.SetLayerOfTree(node.Layer());
    return part;
}

// Track units hang on the vehicle and not on the holders, so emptying the holders does not reach
// them; the rim list does. The size bones belong to the destroyed tyres, so their references must
// go too.
void SuspensionController::RemoveWheels(const Axle& axle) {
    Empty(axle.model->WheelHolders);
    DestroyAll(axle.rims);
    DestroyAll(axle.tires);
    axle.sizeBones.clear();
}

// Builds one rim per holder, and one tyre or a pair. The tyre list keeps each pair together, in
// holder order, and SizeRimsAndTires depends on that to tell twins apart.
void SuspensionController::LoadRimsAndTires(const Axle& axle) {
    if (!axle.model) return;
    RemoveWheels(axle);
    const std::string rimAsset = Numbered("Rims/" + WheelKind(*axle.model) + "Rim", axle.wheels.Rim);
    const std::string tireAsset = TireAsset(*axle.model, axle.wheels);
    const bool dually = axle.wheels.duallyTires;
    for (const Ref<Node>& holder : axle.model->WheelHolders) {
        axle.rims.emplace_back(AddPart(rimAsset, *holder))->SetLocalScale({dually ? kUnsizedDuallyRimWidth : 1, 1, 1});
        for (int twin = 0; twin < (dually ? 2 : 1); ++twin) {
            Node& tire = *axle.tires.emplace_back(AddPart(tireAsset, *holder));
            if (dually) tire.SetLocalPosition(kRight * (twin == 0 ? kDuallyOffset : -kDuallyOffset));
            // Tyres without this bone are skipped, so sizeBones can be shorter than the tyre list
            // and must not be indexed along with it.
            if (Node* sizeBone = tire.Find("[BONE]Size")) axle.sizeBones.emplace_back(sizeBone);
        }
    }
}

void SuspensionController::LoadTankTracks(const Axle& axle) {
    if (!axle.model) return;
    RemoveWheels(axle);
    for (size_t i = 0; i < axle.model->WheelHolders.size(); ++i) {
        // Stored as a rim so that RemoveWheels finds it and DoWheelsSize sees the axle as fitted.
        Node& unit = *axle.rims.emplace_back(AddPart("TankTracks/TankTracks", node));
        // Needs a collider for each holder; at() throws when there are fewer.
        unit.Require<TankTracksController>().Attach(axle.model->wheelColliders.at(i), *axle.model->WheelHolders[i]);
    }
}

void SuspensionController::LoadSpareWheels() {
    Empty(SpareWheelHolders);
    DestroyAll(SpareRims);
    DestroyAll(SpareTires);
    for (const Ref<Node>& holder : SpareWheelHolders) {
        // A null holder still gets a null entry, which keeps the spare lists in step with
        // SpareWheelHolders.
        SpareRims.emplace_back(holder ? &AddPart(Numbered("Rims/Rim", RearWheelsControls.Rim), *holder) : nullptr);
        SpareTires.emplace_back(holder ? &AddPart(Numbered("Tires/Tire", RearWheelsControls.Tire), *holder) : nullptr);
    }
}

// Applies the current settings to parts already loaded, so it can be called again after any change
// of size without reloading.
void SuspensionController::DoWheelsSize() {
    for (const Axle& axle : Axles()) {
        if (!axle.model || axle.model->DontLoadWheels) continue;
        const WheelsControls& set = axle.wheels;
        if (!set.TankTracks) SizeRimsAndTires(axle);
        const float radius = set.WheelsRadius.FloatValue;
        for (const auto& wheel : axle.model->wheelColliders) {
            if (!carController || !wheel) continue;
            // Both factors scale the vehicle's default radius: 0.4 m with a factor of 1.1 gives
            // 0.44 m. Tracks use their own factor in place of the tyre's.
            wheel->wheelRadius =
                set.DefaultWheelColliderRadius * (set.TankTracks ? set.TankTracksWheelCollidersRadius : radius);
            wheel->OnValidate();
        }
        // With no parts loaded, the first two holders are scaled instead. Doing so with parts in
        // place would multiply the holder's scale with theirs.
        if (!axle.rims.empty() || !axle.tires.empty()) continue;
        for (const Ref<Node>& holder : axle.model->WheelHolders | std::views::take(2)) {
            if (holder) holder->SetLocalScale({set.WheelsWidth.FloatValue, radius, radius});
        }
    }
}

void SuspensionController::SizeRimsAndTires(const Axle& axle) const {
    const float width = axle.wheels.WheelsWidth.FloatValue;
    const float rimSize = axle.wheels.RimSize.FloatValue;
    const float radius = axle.wheels.WheelsRadius.FloatValue;
    const bool dually = axle.wheels.duallyTires;
    // With width 1.2, a dually rim becomes 2.52 wide. Rim size is relative to the tyre: 0.9 at
    // radius 1.1 gives 0.99.
    for (const Ref<Node>& rim : axle.rims)
        rim->SetLocalScale({dually ? width * kDuallyRimWidth : width, rimSize * radius, rimSize * radius});
    // The bone sits inside a tyre that is itself scaled by width and radius, so it takes the rim
    // size alone; including the radius would count it twice.
    for (const Ref<Node>& bone : axle.sizeBones) bone->SetLocalScale({1, rimSize, rimSize});
    for (size_t i = 0; i < axle.tires.size(); ++i) {
        Node& tire = *axle.tires[i];
        // The right side's holders are turned round; mirrored, its treads point the way the left side's do.
        const bool mirrored = node.InverseTransformPoint(tire.Position()).x > kCentreLineSlack;
        tire.SetLocalScale({width, radius, mirrored ? -radius : radius});
        // Twins alternate in the list, so odd and even positions go to opposite sides. The gap
        // grows with the width: 1.2 moves each by 0.0636.
        tire.SetLocalPosition(kRight * (dually ? width * kDuallyOffset * (i % 2 ? 1.0f : -1.0f) : 0));
    }
}

// Reloads as well as resizes, since stock settings can change which rims and tyres are fitted.
void SuspensionController::SetStockWheels() {
    for (const Axle& axle : Axles()) axle.wheels.SetStock();
    LoadWheels();
}

void SuspensionController::SetRandomWheels() {
    for (const Axle& axle : Axles()) {
        // Random settings are drawn for a particular model, so an axle without one keeps what it
        // has.
        if (axle.model) axle.wheels.SetRandom(*axle.model);
    }
    LoadWheels();
}
