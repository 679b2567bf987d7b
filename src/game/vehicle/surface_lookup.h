#pragma once

#include <optional>

#include "engine/heightfield/terrain.h"
#include "engine/scene/node.h"

struct SurfaceMaterial;

/// What a vehicle and its drone read of the ground they are on. The scene's surface manager answers, from the ground
/// above; a scene may have none, so test `Current`.
class SurfaceLookup : public Component {
public:
    static inline Ref<SurfaceLookup> Current;

    Ref<Terrain> BaseTerrain;
    float maxDroneHeight = 0;                                  ///< 0 for no limit.
    const SurfaceMaterial* SurfaceMaterialUnderCar = nullptr;  ///< Under the player's vehicle.

    /// 1 where nothing is known.
    virtual float GetTireFriction(int wheelID, int InstalledTire) const = 0;
    /// The height of the water that the player's vehicle is over.
    virtual std::optional<float> WaterLevelAtCar() const = 0;
};
