#pragma once

#include "engine/heightfield/terrain.h"
#include "game/ground/surface_manager.h"
#include "game/vehicle/car_controller.h"

/// A level field of hard ground, 256 m a side, with a surface manager: paint other surfaces on it, then drive.
class Patchwork {
public:
    static constexpr float kLevel = 10;

    Patchwork();

    /// With "Sand", "Mud", "Snow" or "Riverbed".
    void Paint(const std::string& layer, const Rect& area) const;
    /// Puts the mule down facing +z, as the player's vehicle.
    CustomVP::CarController& AddMule(Vec2 place) const;

    Ref<Terrain> terrain;
    Ref<SurfaceManager> manager;
};
