// A tyre presses the mud down under itself, and heaps it up beside and ahead.
#include "game/ground/surface_manager.h"
#include "game/vehicle/wheel/wheel_view.h"

void SurfaceManager::PushTerrain(const WheelView& wheel, const SurfaceMaterial& surface) const {
    if (!wheel.Grounded() || !CurrentMudTerrain || surface.surfaceType != SurfaceType::Mud) return;
    const Terrain& terrain = *CurrentMudTerrain->terrain;
    Heightfield& mud = *terrain.data;
    const Vec3 rolling = wheel.Mount().Forward() * Sign(wheel.Rpm());
    // The stamp sits ahead of the contact point in the direction of travel, so it changes sides
    // when the wheel turns backwards.
    const Vec3 center = wheel.Cast()->worldHitPos() + rolling * DeformationPointOffset;
    const Vec2 centerCoords = GetTerrainCoords(center, terrain);
    const int half = PushDiameter / 2;
    const int lastCorner = std::min(mud.WeightResolution() - half - 2, mud.Resolution() - PushDiameter);
    // The corner is held back so that the whole stamp fits on the terrain. The lower limit is
    // applied last, so the corner is never negative.
    const Int2 corner = glm::max(glm::min(Int2(centerCoords) - half, lastCorner), 0);

    Grid<float> heights = mud.Heights().Cut({corner, corner + PushDiameter});
    const float perMetre = 1 / mud.Size().y;
    ForEachCell(heights.Area(), [&](int x, int z) {
        const Int2 pixel = Int2(x, z) * PushStampTexture->Size() / PushDiameter;
        const Color stamp = PushStampTexture->pixels(pixel.x, pixel.y);
        const bool behind = glm::dot(XZ(rolling), (Vec2(corner + Int2(x, z)) - centerCoords) * XZ(mud.Size())) < 0;
        // Red presses down, and green heaps up where it is the stronger: red 0.2 and green 0.6
        // give -0.6, but 0 behind the wheel, so that the fresh rut is not filled in again.
        const float press = stamp.g <= stamp.r ? stamp.r : behind ? 0 : -stamp.g;
        const float rest = CurrentMudTerrain->DefaultHeights.Clamped(corner.x + x, corner.y + z);
        // A hardness of 1 leaves only the limits, which are counted from the resting height, not
        // from the present one.
        heights(x, z) = Clamp(heights(x, z) - 2 * PushStrength * press * (1 - surface.Hardness) * perMetre,
                              rest - surface.MaxDepth * perMetre, rest + surface.MaxExtrudeHeight * perMetre);
    });
    mud.SetHeights(corner, heights);
}
