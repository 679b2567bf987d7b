/*
 * Builds the open maps from one table, and the driving set-up that free-roam scenes share.
 * RegisterOpenMaps ties each row to a builder, which makes the landscape first, since the
 * surfaces, spawn points and activities come from it. AddFreeRoam then adds the loader, winch,
 * camera and HUD, and calls back so that the activities can be placed on the finished HUD.
 */
#include "content/scenes/free_roam.h"

#include "content/activities/activities.h"
#include "content/ground/ground.h"
#include "content/screens/chat_panel.h"
#include "content/screens/hud/hud.h"
#include "content/world/landscape.h"
#include "engine/scene/scene.h"
#include "game/garage/vehicle_loader.h"
#include "game/vehicle/winch/winch_manager.h"

namespace {

constexpr std::array kOpenMaps{
    OpenMap{"Map1NG", "Timber Valley", "Forest trails, bogs and fords, under a snowy summit.", 76, true},
    OpenMap{"MapDesertNG", "Rust Basin", "Dunes, dry washes and the ledges of the mesas.", std::nullopt, false},
};

void BuildOpenMap(const OpenMap& map) {
    const Landscape landscape = BuildLandscape(map.scene);
    AddSurfaces(landscape);
    if (map.rains) AddWeather(map.snowLine);
    AddFreeRoam(landscape.spawns, [&](const HudLayout& screen) { AddActivities(map.scene, landscape, screen); });
}

}  // namespace

std::span<const OpenMap> OpenMaps() {
    return kOpenMaps;
}

VehicleLoader& AddFreeRoam(std::vector<Pose> spawnPoints, const std::function<void(const HudLayout&)>& addToHud) {
    auto& loader = Node::Create("VehicleLoader").Add<VehicleLoader>();
    loader.SpawnPoints = std::move(spawnPoints);
    Node::Create("WinchManager").Add<WinchManager>();
    AddDrivingCamera();
    const HudLayout screen = AddHud();
    AddRaceWindows(screen);
    AddChatPanel(screen);
    // An empty function is allowed and skipped; calling it would throw.
    if (addToHud) addToHud(screen);
    return loader;
}

void RegisterOpenMaps() {
    // Capturing the row by reference is sound because kOpenMaps lives as long as the program.
    for (const OpenMap& map : kOpenMaps) Scene::Register(map.scene, [&map] { BuildOpenMap(map); });
}
