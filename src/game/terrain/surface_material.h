#pragma once

#include <memory>
#include <string>
#include <vector>

struct PhysicsMaterial;

enum class SurfaceType { Hard, Mud, Mesh, Snow };
enum class ParticlesType { None, MudPieces, SkidSmoke, SandDust, WaterSplash, Snow };
/// `SnowTrack` digs a rut; the others are flat marks.
enum class TireTracks { None, SnowMark, SandMark, MudMark, SnowTrack, SkidMark };
enum class MaxSmallTerrainResolution { x65, x129, x257 };

/// A kind of ground, and what it does to a vehicle. Depths are in metres.
struct SurfaceMaterial {
    std::string name;
    /// The terrain layer that marks it. A variant has more words after that name, as "Rock Red" has after "Rock".
    std::string TerrainTexture;
    /// What marks it on any other collider.
    std::shared_ptr<PhysicsMaterial> physicMaterial;

    SurfaceType surfaceType = SurfaceType::Hard;
    ParticlesType particlesType = ParticlesType::None;
    TireTracks tireTracks = TireTracks::None;
    bool OffroadSounds = false;
    bool SkidSounds = false;
    bool WaterSplashSounds = false;
    bool mudSounds = false;

    float Hardness = 0;          ///< 0..1: how well mud resists a tyre.
    float MaxDepth = 0;          ///< Of a rut in mud, or of a wheel in snow.
    float MaxExtrudeHeight = 0;  ///< Of the mud beside a rut.
    bool MudWater = false;       ///< Water stands in its ruts.
    float MudWaterDepth = 0;
    MaxSmallTerrainResolution MaxResolution = MaxSmallTerrainResolution::x257;

    float DirtinessSpeed = 1;
    float CleaningSpeed = 1;
    float MinimumDirtiness = 0;
    float AddedDrag = 0;
    std::vector<float> TiresFriction;  ///< Grip, by tyre model.
};
