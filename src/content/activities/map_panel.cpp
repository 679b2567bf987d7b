// The map in the HUD's corner.
#include "content/activities/activities.h"
#include "content/activities/signs.h"
#include "content/screens/kit/hooks.h"
#include "engine/heightfield/terrain.h"
#include "engine/render/snapshot.h"
#include "engine/scene/scene.h"
#include "game/activities/navigation_map.h"
#include "game/activities/route.h"
#include "game/foundation/game_state.h"
#include "game/foundation/layers.h"
#include "game/hud/car_ui_control.h"

namespace {

using namespace ui::anchor;

constexpr float kSide = 264;      // In the HUD's units.
constexpr int kResolution = 528;  // Twice as fine, which smooths the lines.

/// An arrowhead with a notch and a dark edge, pointing right.
Texture Arrowhead() {
    return Texture::Painted({64, 64}, [](Vec2 uv) {
        // Folding y about the middle makes the lower half a mirror of the upper one, so two edges
        // are enough to describe the whole shape. x runs from -1 at the tail to 1 at the tip.
        const Vec2 p(2 * uv.x - 1, std::abs(2 * uv.y - 1));
        // The smaller of the distances to the slanted side and to the notch, positive within the
        // shape. At the centre they are 0.4 and 0.495, so inside is 0.4 and the pixel is white; at
        // the tip the first is 0, and the pixel is clear.
        const float inside =
            std::min(glm::dot(Vec2(1, 0) - p, Vec2(0.4f, 0.92f)), glm::dot(p + Vec2(0.55f, 0), Vec2(0.9f, 0.44f)));
        return Lerp(signs::kInk, kWhite, SmoothRamp(0.1f, 0.15f, inside)).WithAlpha(SmoothRamp(0, 0.04f, inside));
    });
}

template <class T>
kit::Handle<T> Pinned(const kit::Handle<T>& pin, float size) {
    // With its pivot in the centre and its anchor at the map's bottom left corner, a pin's offset
    // is the place of its middle, measured from that corner.
    pin.Size(size, size).At(kBottomLeft)->element.pivot = kCenter;
    return pin;
}

TemplatePtr MarkerTemplate() {
    return MakeTemplate("Marker", [](Node& root) {
        Pinned(kit::Handle<ui::Image>(root), 28)->texture = Assets::Cached<Texture>("Map/Marker", Arrowhead);
    });
}

void RegisterBackground(const Terrain& terrain) {
    View view = View::FromAbove(Rect::At(XZ(terrain.node.Position()), XZ(terrain.data->Size())), kResolution);
    // Vehicles are left out, or one that happened to stand there would stay in the picture for
    // good.
    view.lens.cullingMask = kAllButVehicle;
    // The view is captured by value, because the factory may run after this function has returned.
    Assets::Register<Texture>(NavigationMap::PictureName("Background"), [view] { return Snapshot::OfScene(view); });
}

void DrawRoutes(NavigationMap& map) {
    // These settings have to be in place before BakeMap at the end. At two pixels to a HUD unit, a
    // pen radius of 2 draws lines about two units wide.
    map.imageResolution = kResolution;
    map.penRadius = 2;
    map.EventStamp = std::make_shared<Texture>(Texture::Painted({16, 16}, [](Vec2 uv) {
        // out is 0 in the middle and 1 at the nearest point of the edge. The dark rim starts at
        // 0.7, and the stamp fades away between 0.9 and 1.
        const float out = 2 * Distance(uv, Vec2(0.5f));
        return (out > 0.7f ? signs::kInk : kWhite).WithAlpha(SmoothRamp(1, 0.9f, out));
    }));
    map.StartStampColor = kit::TheTheme().good;
    map.FinishStampColor = signs::kPaper;
    map.BakeMap();
}

/// The same badge as hangs over the place itself, for each route that this game has.
void MarkEvents(const NavigationMap& map) {
    for (const Route* route : Scene::FindAll<Route>()) {
        const auto pin = PinOnMap(map, route->node.Position(), route->RouteColor);
        pin->texture = signs::Badge("flag-checkered");
        // The route is held by a Ref, which is tested first, so a route that has gone since then
        // hides its badge just as an inactive one does.
        kit::WhenShown(map.node, [route = Ref(route), &badge = pin.node] {
            badge.SetActive(route && route->node.ActiveInHierarchy());
        });
    }
}

}  // namespace

kit::Handle<ui::Image> PinOnMap(const NavigationMap& map, Vec3 place, Color color) {
    // MapElementsImage must be set by now; AddNavigationMap does so before it marks the events.
    const auto pin = Pinned(kit::Parent(map.MapElementsImage->node).Plate(color), 20);
    pin->element.offset = map.PlaceOnMap(place);
    return pin;
}

void AddNavigationMap(const HudLayout& screen) {
    CarUIControl& hub = screen.hub;
    const kit::Box corner = screen.topRight.Row().Aligned(ui::Align::Start);
    ToolButton(corner, "map", "Map", KeyCode::M, [&hub] { hub.ToggleMap(); });
    // The panel opens with an animation of its own, so the fade belongs to a column around it.
    const kit::Box veil = corner.Column().Named("Map").Hidden();
    const kit::Box frame = veil.Panel().Named("Map panel").Pad(6).Animated();
    hub.Map = veil;
    signs::FadeOverBeams(veil);

    auto& map = frame.node.Add<NavigationMap>();
    const auto ground = frame.Picture(nullptr, Vec2(kSide)).Tint(kWhite.Shade(0.78f));
    ground->radius = 10;
    map.MapBackgroundImage = ground;
    // This layer has the size of the ground and shares its bottom left corner, so that offsets
    // from PlaceOnMap fall on the right spot of the picture beneath.
    map.MapElementsImage = ground.Picture(nullptr, Vec2(kSide)).At(kBottomLeft);
    // The background is registered before DrawRoutes, so its name is known by the time the map is
    // baked.
    RegisterBackground(*Terrain::Active());
    DrawRoutes(map);
    if (!GameState::InContest()) MarkEvents(map);
    map.PlayerMarker = Instantiate(MarkerTemplate(), &ground.node).Require<ui::Image>();
    map.PlayerMarkerColor = kWhite;
    map.OtherCarsMarkerColor = kit::TheTheme().bad;
}
