// The windows in which a map, a vehicle and a trailer's load are chosen.
#include "content/hub/hub_scene.h"
#include "content/scenes/free_roam.h"
#include "content/world/landscape.h"
#include "engine/render/renderer.h"
#include "engine/render/snapshot.h"
#include "game/garage/fleet.h"
#include "game/garage/owned_vehicles.h"
#include "game/hub/hub.h"

namespace {

constexpr Vec2 kMapPicture{400, 240};
constexpr Vec2 kVehiclePicture{168, 104};
// A map's picture is therefore 600 by 360 pixels, and a vehicle's 252 by 156.
constexpr float kSharpness = 1.5f;  // Pixels of a picture for each unit of the screen.

TexturePtr Photograph(const OpenMap& map) {
    return PhotographLandscape(LandscapeRecipe::Load(map.scene),
                               {Pose{{0, 30, -30}, Euler(14, 0, 0)}, {}, Int2(kMapPicture * kSharpness)});
}

// PhotographOpenMaps stores under this name and OpenMapPicture looks it up, so both must go
// through here.
std::string PictureName(const std::string& scene) {
    return "MapPictures/" + scene;
}

}  // namespace

void PhotographOpenMaps() {
    // Without a renderer nothing is stored, and OpenMapPicture then falls back to its single clear
    // pixel.
    if (!Renderer::Started()) return;
    for (const OpenMap& map : OpenMaps())
        Assets::Cached<Texture>(PictureName(map.scene), [&] { return Photograph(map); });
}

TexturePtr OpenMapPicture(const std::string& scene) {
    const TexturePtr picture = Assets::Load<Texture>(PictureName(scene));
    return picture ? picture : std::make_shared<Texture>(Int2(1), kClear);
}

Node& AddMapChooser(Node& parent, std::function<void(const std::string& scene)> chosen) {
    const kit::Window window = kit::Window(parent, "Where to?", 920).Closable();
    const kit::Box cards = window.Row();
    for (const OpenMap& map : OpenMaps()) {
        // The handler keeps its own copy of `chosen` but only a reference to the map, so the list
        // behind OpenMaps must outlive the window.
        const auto card = cards.Item(map.title, [chosen, &map] { chosen(map.scene); }).Vertical().Grow();
        card.Picture(OpenMapPicture(map.scene), kMapPicture);
        card.Heading(map.title);
        card.Caption(map.description);
    }
    return window.Hidden();
}

TexturePtr VehiclePicture(const FleetEntry& vehicle) {
    // Cached by the vehicle's id, so the gallery for driving and the one for the trailer share one
    // picture.
    return Assets::Cached<Texture>("Pictures/" + vehicle.id, [&] {
        return Snapshot::OfTemplate(Assets::Require<Template>(vehicle.PortraitPath()),
                                    {.size = Int2(kVehiclePicture * kSharpness)});
    });
}

Node& AddVehicleChooser(Node& parent, Hub& hub, bool forTrailer) {
    const kit::Window window = kit::Window(parent, forTrailer ? "On the trailer" : "Vehicles", 1080).Closable();
    const auto cards = window.Gallery(kVehiclePicture.x + 24).Height(500);
    // A null vehicle stands for the empty trailer. That card is only added when `forTrailer` is
    // set, so the dereference for ChooseVehicle never meets null.
    const auto addCard = [&](const FleetEntry* vehicle) {
        const auto card = cards
                              .Item(vehicle ? vehicle->name : "Nothing",
                                    [&hub, vehicle, forTrailer, close = window.Closer()] {
                                        forTrailer ? hub.ChooseLoad(vehicle) : hub.ChooseVehicle(*vehicle);
                                        close();
                                    })
                              .Vertical()
                              .Aligned(kit::Align::Center)
                              .Gap(0);
        if (vehicle) {
            card.Picture(VehiclePicture(*vehicle), kVehiclePicture);
        } else {
            card.Icon("block-helper", 48).Muted().Height(kVehiclePicture.y);
        }
        card.Text(card.node.name).OneLine();
        // Compares addresses, not ids: the hub has to hand out the same FleetEntry objects that
        // Fleet::All lists. With nothing loaded, null equals null and the "Nothing" card is
        // selected. The marks are only set when choiceChanged fires.
        hub.choiceChanged.Add(*card, [&button = *card, vehicle, forTrailer] {
            button.selected = vehicle == (forTrailer ? Hub::Load() : &Hub::Vehicle());
        });
    };
    if (forTrailer) addCard(nullptr);
    for (const FleetEntry& vehicle : Fleet::All()) {
        // The trailer's gallery asks what can be carried, the other what can be driven in free
        // roam, so a vehicle may appear in both, one or neither.
        if (forTrailer ? Hub::CanCarry(vehicle) : Utility::CanRoamIn(vehicle)) addCard(&vehicle);
    }
    return window.Hidden();
}
