/*
 * Converts world positions to pixels of a square picture and on to HUD units. BakeMap uses the
 * pixels to draw each route into a texture and registers it under the name that OnStart later
 * loads. OnFrame uses the HUD units to keep one marker per vehicle in place. Both paths need
 * ChooseTerrain to have found a terrain first.
 */
#include "game/activities/navigation_map.h"

#include "engine/core/log.h"
#include "engine/heightfield/terrain.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"
#include "game/activities/route.h"
#include "game/multiplayer/multiplayer_manager.h"
#include "game/vehicle/player_vehicle.h"
#include "platform/rooms/rooms.h"

std::string NavigationMap::PictureName(std::string_view layer) {
    return fmt::format("Map/{}_Map{}", Scene::Name(), layer);
}

/// The widest: the others are patches of mud.
bool NavigationMap::ChooseTerrain() {
    terrain = nullptr;
    for (Terrain* other : Terrain::All()) {
        if (!terrain || other->data->Size().x > terrain->data->Size().x) terrain = other;
    }
    if (!terrain) Log::Error("Terrain is not found");
    return bool(terrain);
}

// Both axes are divided by the terrain's width, so the scale is equal on both. On a terrain 1000
// wide with a 400 pixel picture, a Place of (500, 250) gives pixel (200, 100).
Int2 NavigationMap::MapCoordinates(Vec3 position) const {
    return Int2(terrain->Place(position) / terrain->data->Size().x * float(imageResolution));
}

// Goes through whole pixels, so a marker moves in steps: half a unit for an element 200 wide and a
// 400 pixel picture.
Vec2 NavigationMap::PlaceOnMap(Vec3 position) const {
    return Vec2(MapCoordinates(position)) * MapBackgroundImage->element.size / float(imageResolution);
}

void NavigationMap::OnStart() {
    // Switched off without a terrain, because OnFrame places markers through it.
    if (!ChooseTerrain()) return SetEnabled(false);
    if (PlayerMarker) PlayerMarker->color = PlayerMarkerColor;
    MapBackgroundImage->texture = Assets::Load<Texture>(PictureName("Background"));
    MapElementsImage->texture = Assets::Load<Texture>(PictureName("Elements"));
}

void NavigationMap::OnFrame() {
    if (!PlayerMarker) return;
    const Node* player = PlayerVehicle::Root();
    PlayerMarker->node.SetActive(player != nullptr);
    if (player) PlaceMarker(*PlayerMarker, *player);

    if (Rooms::InRoom()) OtherCars = MultiplayerManager::CurrentPlayers;
    // Markers belong to positions in the list, not to particular cars, so they are rebuilt when
    // the count changes. An empty entry keeps its marker, hidden.
    if (OtherCarsMarkers.size() != OtherCars.size()) RebuildMarkers();
    for (size_t i = 0; i < OtherCars.size(); ++i) {
        OtherCarsMarkers[i]->node.SetActive(bool(OtherCars[i]));
        if (OtherCars[i]) PlaceMarker(*OtherCarsMarkers[i], *OtherCars[i]);
    }
}

void NavigationMap::PlaceMarker(ui::Image& marker, const Node& car) const {
    marker.element.offset = PlaceOnMap(car.Position());
    // The picture points right at angle 0: a yaw of 90 gives 0, and a yaw of 0 gives 90.
    marker.element.SetAngle(90 - car.WorldEuler().y);
}

void NavigationMap::RebuildMarkers() {
    for (const ui::Image* marker : std::exchange(OtherCarsMarkers, {})) marker->node.Destroy();
    while (OtherCarsMarkers.size() < OtherCars.size()) {
        // Copies the template rather than the player's live marker, whose colour, angle and
        // visibility have been changed.
        auto& marker = Instantiate(PlayerMarker->node.origin, PlayerMarker->node.Parent()).Require<ui::Image>();
        marker.color = OtherCarsMarkerColor;
        OtherCarsMarkers.emplace_back(marker);
    }
}

void NavigationMap::BakeMap() {
    if (!ChooseTerrain()) return;
    texture = std::make_shared<Texture>(Int2(imageResolution), kClear);
    texture->wrap = Texture::Wrap::Clamp;
    for (const Route* route : Scene::FindAll<Route>()) {
        const auto pixelOf = [&](int waypoint) { return MapCoordinates(route->Waypoint(waypoint).Position()); };
        Stamp(pixelOf(0), StartStampColor);
        Stamp(pixelOf(route->LegCount()), FinishStampColor);
        // Drawn after the stamps, so the line lies over them.
        for (int leg = 0; leg < route->LegCount(); ++leg)
            DrawBresenhamsAlghorytmLine(pixelOf(leg), pixelOf(leg + 1), route->RouteColor);
    }
    MapElementsImage->texture = texture;
    // The lambda holds its own share of the texture, which keeps the picture alive for as long as
    // it is registered.
    Assets::Register<Texture>(PictureName("Elements"), [baked = texture] { return baked; });
}

void NavigationMap::Stamp(Int2 center, Color tint) {
    if (!EventStamp) return;
    // Centres the stamp: one 32 pixels wide covers from 16 left of the centre to 15 right of it.
    const Int2 half = EventStamp->Size() / 2;
    ForEachCell(GridRect{{0, 0}, 2 * half},
                [&](int x, int y) { SetPixel(center - half + Int2(x, y), Color(EventStamp->pixels(x, y)) * tint); });
}

// Steps one pixel at a time along the longer axis, and sideways as well whenever the accumulated
// error reaches the length. From (0, 0) to (4, 2) the error starts at 2 and the dots fall on (0,
// 0), (1, 1), (2, 1), (3, 2) and (4, 2). Equal ends give a single dot.
void NavigationMap::DrawBresenhamsAlghorytmLine(Int2 from, Int2 to, Color color) {
    const Int2 span = glm::abs(to - from);
    const Int2 diagonalStep = glm::sign(to - from);
    const int longAxis = span.y < span.x ? 0 : 1;
    Int2 plainStep;
    plainStep[longAxis] = diagonalStep[longAxis];

    const int length = span[longAxis];
    int error = length / 2;
    for (int i = 0; i <= length; ++i) {
        Dot(from, color);
        error += span[1 - longAxis];
        const bool diagonal = error >= length;
        if (diagonal) error -= length;
        from += diagonal ? diagonalStep : plainStep;
    }
}

void NavigationMap::Dot(Int2 center, Color color) {
    ForEachCell(GridRect{Int2(-penRadius), Int2(penRadius + 1)}, [&](int x, int y) {
        // The limit is a little over the radius squared, for a rounder pen. Radius 0 is one pixel,
        // radius 1 a full 3 by 3 block, and radius 2 a 5 by 5 block without its corners.
        if (x * x + y * y <= penRadius * (penRadius + 1)) SetPixel(center + Int2(x, y), color);
    });
}

void NavigationMap::SetPixel(Int2 pixel, Color color) {
    // Lines and stamps may run over the edge, and this check is what cuts them off.
    if (texture->pixels.Holds(pixel.x, pixel.y)) texture->pixels(pixel.x, pixel.y) = color;
}
