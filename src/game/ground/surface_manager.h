#pragma once

#include "engine/render/material.h"
#include "game/terrain/fuel_gauge.h"
#include "game/terrain/mud_stamp.h"
#include "game/terrain/mud_terrain.h"
#include "game/terrain/surface_material.h"
#include "game/vehicle/surface_lookup.h"

class Collider;
class ParticleSystem;
class TireMarksRenderer;
class VolumetricTireTrackRenderer;
class WheelView;
namespace CustomVP {
class CarController;
}

/// What is known of the ground under one wheel, and where its mark has got to.
struct TireFxData {
    const SurfaceMaterial* surfaceMaterial = nullptr;
    Ref<TireMarksRenderer> marksRenderer;
    Ref<TireMarksRenderer> lastRenderer;
    int lastMarksIndex = -1;  ///< -1 while no strip is open.
    float marksDelta = 0;     ///< Seconds since its last point.
};

/// The scene's authority on the ground. It knows what the player's vehicle stands on, and from that gives it grip,
/// drag, dirt, marks and spray. It also turns painted mud into mud that takes ruts, and burns the career's fuel.
class SurfaceManager : public SurfaceLookup {
public:
    static inline Ref<SurfaceManager> Instance;
    static constexpr int kNoWater = 999;

    std::vector<SurfaceMaterial> surfaceMaterials;  ///< Searched in order. Not changed once the scene runs.
    int UpdateEveryNFrame = 2;
    FuelGauge fuel;  ///< Filled in by a career level.
    bool StartRefillingFuel = false;

    // ---- Mud
    int ChunkSize = 8;  ///< Mud is found in squares of this many weights.
    MaxSmallTerrainResolution maxSmallTerrainResolution = MaxSmallTerrainResolution::x65;
    int TargetVertexPerMeterNumber = 3;
    int PushDiameter = 4;  ///< In the mud terrain's points.
    float PushStrength = 0.1f;
    float DeformationPointOffset = 0.1f;
    TexturePtr PushStampTexture;  ///< Red presses down and green lifts.
    MaterialPtr MudWaterMaterial;
    int MudWaterResoultion = 32;
    bool ShowChunksGizmos = false;
    Color GizmosColor{0.5f, 0.5f, 0.5f, 1};

    // ---- What wheels throw up: when, and how many particles at a time
    float SkidSmokeSlipThreshold = 0.4f;
    float MudSlipThreshold = 0.3f;
    float SandDustMinRpm = 10;
    float WaterSplashMinRpm = 10;
    float SnowRPMThreshold = 30;
    int RipplesSpeedThreshold = 5;
    int SkidSmokeEmitStrength = 2;
    int SandDustEmitStrength = 1;
    int MudEmitStrength = 3;
    int WaterSplashEmitStrength = 3;
    int SnowEmitStrength = 20;

    // ---- Water
    MaterialPtr WaterMaterial;  ///< Whatever is drawn with it is water.
    std::vector<Ref<Node>> WaterMeshes;
    std::vector<Rect> WaterMeshesRects;

    /// In steps of the terrain's size over its number of height points, which is also how the weights are looked up.
    static Vec2 GetTerrainCoords(Vec3 WorldCoords, const Terrain& ter);
    float GetTireFriction(int wheelID, int InstalledTire) const override;

    /// Lays a mud terrain over each patch of painted mud and lowers the ground under it, replacing any earlier ones.
    void CreateMudTerrains(const std::vector<MudStamp>& mudStamps = {});
    /// Raises the ground by exactly what it was lowered.
    void RemoveMudTerrains();
    const std::vector<Ref<MudTerrain>>& MudTerrains() const { return mudTerrains_; }

    void FindWater();
    /// Over a water mesh, at whatever height.
    bool IsCarInWater() const { return WhatWaterMeshIsCarOn() != kNoWater; }
    int WhatWaterMeshIsCarOn() const;
    std::optional<float> WaterLevelAtCar() const override;
    bool IsCameraInWater() const;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    using Car = CustomVP::CarController;
    struct MudArea;

    /// Paused, or held by the tutorial, which leaves the time scale a hair above 0.
    static bool TimeIsStopped();

    void InitializeBaseTerrain();
    const SurfaceMaterial* GetSurfaceMaterialByTerrainCoords(Vec2 terCoords) const;
    const SurfaceMaterial* GetSurfaceMaterialByWorldCoords(Vec3 WorldCoords) const;
    const SurfaceMaterial* GetSurfaceMaterialAtPoint(Vec3 point, const Collider* hitCollider);
    void DrawChunkGrid() const;

    const SurfaceMaterial* MudAt(int x, int y) const;
    std::vector<MudArea> FindMudAreas() const;
    MudTerrain& BuildMudTerrain(const MudArea& area, const std::vector<MudStamp>& mudStamps);
    void LowerGround(const std::vector<MudStamp>& mudStamps);
    void CreateMudWaterMesh(const Terrain& ter) const;
    void PushTerrain(const WheelView& wheel, const SurfaceMaterial& surface) const;

    /// The last answer to which water the car is over: the wheels, the drag and the damage all ask in the same frame
    /// from the same place, and a winding river's box makes each answer a walk over its triangles.
    struct WaterAnswer {
        int frame = -1;
        Vec2 place;
        size_t meshes = 0;
        int index = kNoWater;
    };
    mutable WaterAnswer waterAnswer_;

    void ProcessWheels(Car& car);
    void ProcessWheel(const Car& car, const WheelView& wheel, TireFxData& record);
    float DragOn(const Car& car) const;
    float GroundDragOn(const Car& car) const;
    float WaterDragOn(const Car& car) const;
    void LoadParticles();
    void DoParticles(const Car& car, const WheelView& wheel, const SurfaceMaterial& surface);
    int ParticleCount(ParticlesType type, const Car& car, const WheelView& wheel) const;
    void AddDirtToCarBody();
    void CleanBody(bool useDefault);
    void Soak(float dirtPerSecond, float leastDirt);
    void UpdateCarWetness();

    void InitializeTireFxData(const Car& car);
    TireMarksRenderer* MarksFor(const SurfaceMaterial& surface, const WheelView& wheel) const;
    void UpdateTireMarks(const Car& car, size_t WheelID);

    void UpdateUnderwaterView();
    void BurnFuel(const Car& car);

    std::vector<const SurfaceMaterial*> layerSurfaces_;
    std::vector<Ref<MudTerrain>> mudTerrains_;
    Ref<MudTerrain> CurrentMudTerrain;  ///< Under the last lookup.
    Grid<float> lowering_;
    std::vector<TireFxData> m_fxData;
    Ref<Car> lastCarController;
    std::map<TireTracks, Ref<TireMarksRenderer>> marksRenderers_;
    std::vector<Ref<VolumetricTireTrackRenderer>> SnowTracksRenderers;
    std::map<ParticlesType, Ref<ParticleSystem>> particles_;
    Ref<ParticleSystem> RippleParticles;
    float CarWetnessTarget = 0;
    int CurrentQuality = 0;
    bool failOnce = false;
};
