/*
 * Checks that a vehicle's state survives being written as text and read back, and that unusable
 * text changes nothing. One helper parks a vehicle and loads its stored record; another changes
 * parts, paint, wrap, dirt, health and suspension, so that a lost section shows up in a comparison
 * of whole records. The last suite loads a vehicle onto a trailer, where it becomes a passive load
 * whose stored tuning must stay as it was.
 */
#include <gmock/gmock.h>

#include <regex>

#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "game/foundation/data_store.h"
#include "game/garage/body_parts_switcher.h"
#include "game/garage/fleet.h"
#include "game/garage/vehicle_record.h"
#include "game/suspension/suspension_controller.h"
#include "game/vehicle/trailer_controller.h"
#include "support/player.h"
#include "support/test_track.h"

using CustomVP::CarController;

namespace {

// Each call parks one more vehicle, even for an id that is already there, so two copies can be
// compared. The reference belongs to the running scene and must not be used after a restart.
VehicleDataManager& Loaded(const std::string& id) {
    auto& data = ParkVehicle(id).Require<VehicleDataManager>();
    data.LoadVehicleData();
    return data;
}

/// Changes something in each section of the record.
void Customise(VehicleDataManager& data) {
    auto& body = data.node.Require<BodyPartsSwitcher>();
    auto& suspension = data.node.Require<SuspensionController>();
    data.PurchasedPartsList = {"FrontBumper1", "ExoCage_Front+Rear"};
    body.InstallBodyPart(body.partGroups.at(0), 2);
    // These fractions, like the others here, are exact in binary, so the tests can compare the
    // values read back with plain equality.
    body.BodyColor = {0.25f, 0.5f, 0.75f, 1};
    body.ChangeCurrentWrap(3, kBlack, {0.5f, 0, 2, 1});
    body.BakeWrap();
    body.Dirtiness = 0.5f;
    data.node.Require<CarController>().CarHealth = 62.5f;
    suspension.SetFrontSuspension(1);
    // The model has to be switched first, because the value belongs to whichever front suspension
    // is current at that moment.
    suspension.CurrentFrontSuspension->SetControlValues({SuspensionValue::Float("Travel", 0.5f)});
}

TEST(VehicleRecord, SurvivesARestart) {
    Player player;
    VehicleDataManager& before = Loaded("Ranchhand");
    EXPECT_EQ(DataStore::GetString("Ranchhand"), before.RecordText()) << "a stock record is stored at first use";
    Customise(before);
    before.SaveVehicleData();
    // Kept as a copy of the text, since the vehicle it came from does not outlive the restart.
    const std::string saved = before.RecordText();

    player.Restart();
    VehicleDataManager& after = Loaded("Ranchhand");
    auto& body = after.node.Require<BodyPartsSwitcher>();
    // The overrides are read from the merged mesh below, which exists only after this call.
    body.UpdateColor(true);
    EXPECT_EQ(after.RecordText(), saved);
    EXPECT_EQ(after.PurchasedPartsList.size(), 2);
    EXPECT_TRUE(body.partGroups.at(0).Parts.at(2)->ActiveSelf());
    EXPECT_EQ(body.WrapLayers, std::vector({Wrap{3, {0.5f, 0, 2, 1}, kBlack}}));
    const Properties& looks = body.ResultMesh->Require<MeshRenderer>().overrides;
    EXPECT_EQ(looks.Get<Color>("_PaintColor"), (Color{0.25f, 0.5f, 0.75f, 1}));
    // The alpha is one minus the dirtiness, so the stored 0.5 gives 0.5 again.
    EXPECT_EQ(looks.Get<Color>("_DirtColor").a, 0.5f);
    EXPECT_EQ(after.node.Require<CarController>().CarHealth, 62.5f);
    EXPECT_EQ(after.node.Require<SuspensionController>().CurrentFrontSuspension->FindValue("Travel")->FloatValue, 0.5f);
}

TEST(VehicleRecord, GlossAndDualliesCanBeSavedAlone) {
    Player player;
    VehicleDataManager& data = Loaded("Ranchhand");
    Customise(data);
    data.node.Require<BodyPartsSwitcher>().GlossyPaint = false;
    data.node.Require<SuspensionController>().RearWheelsControls.duallyTires = true;
    // The two narrow saves follow a full set of changes. The stored dirtiness must stay at 0
    // although the live vehicle has 0.5, which shows that the rest was not written along with
    // them.
    data.SaveOnlyGlossinessData();
    data.SaveDualliesData();

    const VehicleRecord stored = VehicleRecord::FromText(DataStore::GetString("Ranchhand", ""));
    EXPECT_FALSE(stored.body->GlossyPaint);
    EXPECT_TRUE(stored.suspension->RearWheelsControls->duallyTires);
    EXPECT_EQ(stored.body->Dirtiness, 0);
}

TEST(VehicleRecord, EveryVehicleLoadsItsOwnUnchanged) {
    Player player;
    for (const FleetEntry& entry : Fleet::All()) {
        // Taken from a vehicle that has not loaded a record, so it shows the tuning as built. A
        // record that altered it on the way through the text would differ from this.
        const auto stock = ParkVehicle(entry.id).Require<SuspensionController>().getSuspensionControllerData();
        VehicleDataManager& data = Loaded(entry.id);
        EXPECT_EQ(DataStore::GetString(entry.id), data.RecordText()) << entry.id;
        EXPECT_EQ(data.node.Require<SuspensionController>().getSuspensionControllerData().ToText(), stock.ToText())
            << entry.id;
    }
}

TEST(VehicleRecord, ABadOneIsLoggedAndChangesNothing) {
    Player player;
    VehicleDataManager& sender = Loaded("Ranchhand");
    Customise(sender);
    const std::string good = sender.RecordText();
    // Puts another value into the good record wherever the element occurs, replacing the text up
    // to the next tag. Starting from a good record leaves that value as the only reason to refuse
    // it.
    const auto with = [&](const std::string& element, const std::string& value) {
        return std::regex_replace(good, std::regex("<" + element + ">[^<]*"), "<" + element + ">" + value);
    };
    // The sender's changes were not saved, so this second copy loads the stock record and differs
    // from the text it is about to be given.
    VehicleDataManager& receiver = Loaded("Ranchhand");
    const std::string stock = receiver.RecordText();

    int row = 0;
    // The rows cover text that is cut short or far too long, an entity declaration, names other
    // than this vehicle's own, part and stage numbers out of range, and numbers that are huge or
    // not finite.
    for (const std::string& bad :
         {std::string(), good.substr(0, good.size() / 2), good + std::string(70000, ' '),
          "<!DOCTYPE Vehicle [<!ENTITY n 'Ranchhand'>]>" + with("VehicleName", "&n;"),
          with("VehicleName", "../Drones/Drone0"), with("VehicleName", "Mesa"), with("InstalledPart", "40"),
          with("InstalledPart", "-1"), with("Dirtiness", "nan"), with("r", "7"), with("CarHealth", "1e9"),
          with("TurboStage", "5"), with("float", "0"), with("TransmissionType", "2"),
          with("SelectedRearSuspension", "9"), with("FloatValue", "inf")}) {
        // Made anew for each row, so a message logged for an earlier one cannot satisfy the check.
        const Log::Capture log;
        EXPECT_FALSE(receiver.LoadVehicleDataFromString(bad)) << "row " << row++;
        EXPECT_TRUE(log.Contains("Could not load vehicle data from string: "));
        // The whole record is compared, which catches a load that applies some sections before it
        // meets the bad one. It is fatal because the later rows need an unchanged receiver.
        ASSERT_EQ(receiver.RecordText(), stock);
    }
    // The unaltered text must still load after all the refusals.
    EXPECT_TRUE(receiver.LoadVehicleDataFromString(good));
    EXPECT_EQ(receiver.RecordText(), good);
}

class Trailering : public testing::TestWithParam<std::string> {};

TEST_P(Trailering, ADummyRidesOnTheDeckAndKeepsItsStoredTuning) {
    Player player;
    AddLevelGround();
    auto& trailer =
        Instantiate("Vehicles/HitchTrailer", Pose{{20, 0.7f, 0}, Euler(0, 90, 0)}).Require<TrailerController>();
    player.Wait(1);
    VehicleDataManager& load = Loaded(GetParam());
    const auto stored = DataStore::GetString(GetParam());

    load.LoadOnTrailer(trailer, true);
    const float mass = load.node.Require<Rigidbody>().mass;
    // Loading a second time must change nothing: still one joint, and the mass measured after the
    // first call.
    load.LoadOnTrailer(trailer, true);
    EXPECT_EQ(load.node.GetAll<Joint>().size(), 1);
    EXPECT_EQ(load.node.Require<Rigidbody>().mass, mass);
    EXPECT_FALSE(load.node.Get<CarController>());

    load.node.Require<BodyPartsSwitcher>().UpdateColor(true);
    player.Wait(3);
    // The centre of mass is brought into the trailer's own space, as the trailer stands turned by
    // 90 degrees away from the origin. Height is then dropped, so only the place on the deck
    // counts.
    const Vec3 place = trailer.node.InverseTransformPoint(load.node.Require<Rigidbody>().WorldCenterOfMass());
    EXPECT_LT(Distance(Flat(place), Flat(trailer.center)), 0.1f);
    EXPECT_LT(Angle(load.node.Rotation(), trailer.node.Rotation()), 5);
    EXPECT_LT(Length(load.node.Require<Rigidbody>().velocity), 0.1f);
    // Saving is attempted while the vehicle is a mere load without its car controller; the stored
    // text must come out untouched.
    load.SaveVehicleData();
    EXPECT_EQ(DataStore::GetString(GetParam()), stored);
}

INSTANTIATE_TEST_SUITE_P(Loads, Trailering, testing::Values("Mesa", "Burro", "Badger", "Mastodon", "Juggernaut"),
                         [](const auto& row) { return row.param; });

}  // namespace
