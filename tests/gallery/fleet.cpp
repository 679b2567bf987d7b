/*
 * Photographs the whole fleet and collects the pictures in contact sheets, for comparing vehicles
 * side by side. ForEach parks the vehicles one at a time, lets each settle and hands it to a
 * callback, which may change it and then adds one or more views to a sheet. The sheet frames and
 * lights each vehicle by its own bounds and heading, so cells match whatever the size or
 * direction. Ground must be laid before the first vehicle is parked, and a sheet is saved once it
 * has been filled.
 */
#include "game/garage/fleet.h"

#include <gtest/gtest.h>

#include "content/ground/ground.h"
#include "content/world/landscape.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/snapshot.h"
#include "game/garage/body_parts_switcher.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/driver/ik_driver_controller.h"
#include "game/vehicle/player_vehicle.h"
#include "support/player.h"
#include "support/test_track.h"

namespace {

// Looking along 180 would face the vehicle's front squarely; 218 is 38 degrees off that and shows
// front and one side. The rear view, 325, is 35 degrees short of looking straight along the
// vehicle from behind.
constexpr float kFrontQuarter = 218;
constexpr float kRearQuarter = 325;

/// Pictures of one size in rows, from the top left.
class ContactSheet {
public:
    ContactSheet(Int2 cells, Int2 cellSize) : cells_(cells), cellSize_(cellSize), sheet_(cells * cellSize) {}

    /// `yaw` is the way the camera looks, against the vehicle.
    void Add(Node& vehicle, float yaw) {
        const Bounds bounds = ShownBounds(vehicle);
        // The vehicle's own heading is added, so the same yaw shows the same side however it
        // stands.
        const Quat turn = Euler(11, yaw + vehicle.WorldEuler().y, 0);
        // The sun turns with the camera, always 50 degrees off the view, so every cell is lit from
        // the same side.
        Lighting::Current().sunDirection = Euler(42, yaw + 50, 0) * kForward;
        // The distance follows the larger of two measures. For most shapes the diagonal decides,
        // but a tall one needs more room: a box of 2 by 2 by 2 gives 5.6 by its diagonal and 6.4
        // by its height, so 6.4 is used.
        Add({{bounds.Center() + kDown * 0.1f +
                  turn * kBack * (std::max(Length(bounds.Size()) * 1.62f, bounds.Size().y * 3.2f)),
              turn},
             {.fieldOfView = 25}});
    }
    void Add(View view) {
        // Rendered at twice the cell's size and then scaled down, which smooths the edges. Any
        // size the caller put in the view is replaced.
        view.size = cellSize_ * 2;
        const TexturePtr shot = Snapshot::OfScene(view);
        // A failure returns from here before the count goes up, so the next picture takes this
        // cell.
        ASSERT_TRUE(Snapshot::Develop(*shot));
        const Texture cell = shot->Resized(cellSize_);
        // Cells fill from the top left, but rows of pixels count from the bottom, hence the
        // subtraction. On a sheet of 5 by 6 cells, picture number 7 is in column 2 and row 4 from
        // the bottom, the second from the top.
        const Int2 corner = Int2(count_ % cells_.x, cells_.y - 1 - count_ / cells_.x) * cellSize_;
        ForEachCell(cell.pixels.Area(),
                    [&](int x, int y) { sheet_.pixels(corner.x + x, corner.y + y) = cell.pixels(x, y); });
        ++count_;
    }
    void Save(const std::string& name) const { sheet_.SavePng(ShotFile(name)); }

private:
    Int2 cells_;
    Int2 cellSize_;
    Texture sheet_;
    int count_ = 0;
};

class FleetGallery : public testing::Test {
protected:
    FleetGallery() { player.Look(); }

    /// Stands each vehicle alone on level ground, and lets it settle.
    void ForEach(std::span<const FleetEntry> entries, const std::function<void(Node&)>& picture) {
        for (const FleetEntry& entry : entries) {
            Node& vehicle = ParkVehicle(entry.id);
            player.Wait(2);
            picture(vehicle);
            // Removed before the next one is parked, so each stands alone. The reference given to
            // the callback must not be kept.
            vehicle.DestroyNow();
        }
    }

    Player player;
};

TEST_F(FleetGallery, AllThirty) {
    AddLevelGround();
    ContactSheet sheet({5, 6}, {400, 270});
    ForEach(Fleet::All(), [&](Node& vehicle) { sheet.Add(vehicle, kFrontQuarter); });
    sheet.Save("fleet");
}

TEST_F(FleetGallery, FrontSideAndRear) {
    AddLevelGround();
    // One sheet for every five vehicles, with a row for each and a column for each view; first = 5
    // gives fleet_views_2. The subspan needs five entries left, so the fleet's size has to be a
    // multiple of five.
    for (int first = 0; first < std::ssize(Fleet::All()); first += 5) {
        ContactSheet sheet({3, 5}, {640, 390});
        ForEach(std::span(Fleet::All()).subspan(first, 5), [&](Node& vehicle) {
            for (const float yaw : {kFrontQuarter, 270.0f, kRearQuarter}) sheet.Add(vehicle, yaw);
        });
        sheet.Save(fmt::format("fleet_views_{}", first / 5 + 1));
    }
}

TEST_F(FleetGallery, FromTheSeat) {
    AddLevelGround();
    ContactSheet sheet({5, 6}, {400, 225});
    ForEach(Fleet::All(), [&](Node& vehicle) {
        vehicle.Require<IKDriverController>().ToggleDriver(false, true);
        // The change to the driver gets two frames to take effect before the picture.
        player.Frames(2);
        // The close near plane keeps the wheel and dashboard from being cut away right in front of
        // the eye.
        sheet.Add({vehicle.Require<CustomVP::CarController>().FirstPersonPoint->WorldPose(), {.nearClip = 0.05f}});
    });
    sheet.Save("fleet_seats");
}

TEST_F(FleetGallery, PartsWrapsAndDirt) {
    AddLevelGround();
    ContactSheet sheet({3, 3}, {640, 390});
    for (int look = 1; look <= 9; ++look) {
        // One truck per look, taken from the first five in turn: look 1 uses entry 1, look 5 entry
        // 0, look 6 entry 1 again.
        ForEach(Fleet::Group(FleetGroup::Trucks).subspan(look % 5, 1), [&](Node& vehicle) {
            auto& body = vehicle.Require<BodyPartsSwitcher>();
            // The remainder keeps the part number within each group, whatever its length: look 7
            // in a group of 3 parts picks number 1.
            for (PartGroup& group : body.partGroups) body.InstallBodyPart(group, look % std::ssize(group.Parts));
            body.UpdateEngineModel(static_cast<EngineType>(look % 3));
            body.ChangeCurrentWrap(look, Color::Hex(look % 2 ? 0xf2efe6 : 0xff8a1e), kWholeWrap);
            // The last look swaps the single wrap for two layers, to show how they lie over each
            // other.
            if (look == 9)
                body.WrapLayers = {{3, kWholeWrap, Color::Hex(0x7a7a52)}, {1, kWholeWrap, Color::Hex(0xd02020)}};
            // Look 7 is lightly dirty and dry, look 8 heavily dirty and wet, and the rest have no
            // dirt.
            body.Dirtiness = look == 7 ? 0.4f : look == 8 ? 0.9f : 0;
            body.MudWetness = look == 8;
            // Comes after all the changes, so that the picture shows them together.
            body.UpdateColor(true);
            sheet.Add(vehicle, kFrontQuarter + 15);
        });
    }
    sheet.Save("fleet_looks");
}

TEST_F(FleetGallery, EachKindInAction) {
    const Landscape landscape = BuildLandscape("ProvingGround");
    AddSurfaces(landscape);
    ContactSheet sheet({3, 4}, {640, 390});
    for (const char* id : {"Ranchhand", "Scarab", "Hornet", "Kestrel", "Jackrabbit", "Ermine", "Moonshiner",
                           "Dustdevil", "Mastodon", "Juggernaut", "Badger", "Mustang"}) {
        Node& vehicle = ParkVehicle(id, landscape.spawns.front());
        // Makes this vehicle the player's, so the keys below drive it.
        PlayerVehicle::Register(PlayerVehicle::Source::FreeRoam, &vehicle);
        player.Wait(1);
        player.Hold(KeyCode::W);
        player.Wait(2);
        player.Press(KeyCode::A, 0.5f);
        // Released before the vehicle is removed, so the next one settles without throttle.
        player.Release(KeyCode::W);
        // The vehicle has turned by now; the view still shows its front quarter because the sheet
        // adds its heading.
        sheet.Add(vehicle, kFrontQuarter);
        vehicle.DestroyNow();
    }
    sheet.Save("fleet_in_action");
}

TEST_F(FleetGallery, TheFirstTruck) {
    const Pose start = BuildLandscape("ProvingGround").spawns.front();
    const Node& truck = ParkVehicle(Fleet::FindOrFirst("").id, start);
    player.Wait(2);
    Node& camera = Node::Create("Camera");
    camera.Add<Camera>().fieldOfView = 36;
    for (const auto& [name, place] : {std::pair("front", Vec3(-4.2f, 0.8f, 5.2f)), {"rear", {-3.4f, 1.6f, -6}}}) {
        // The places are in the truck's space, 5.2 ahead and 6 behind, while the aim is just above
        // its position, which keeps it in the middle of both pictures.
        camera.SetPosition(truck.TransformPoint(place));
        camera.LookAt(truck.Position() + kUp * 0.2f);
        player.Screenshot(fmt::format("fleet_first_truck_{}", name));
    }
}

}  // namespace
