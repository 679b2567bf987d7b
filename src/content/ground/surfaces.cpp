/*
 * Builds the scene's SurfaceManager from surfaces.yaml and wheel_particles.yaml, and registers the
 * physics materials that solid surfaces ask for by name. Each entry of surfaces.yaml becomes one
 * SurfaceMaterial through Read. The landscape overload of AddSurfaces calls the terrain overload
 * first and then turns the landscape's mud patches into stamps for the finished manager.
 * RegisterGround also sets up the wheel effects and the weather.
 */
#include "content/ground/ground.h"
#include "content/world/landscape.h"
#include "engine/physics/collider.h"
#include "engine/scene/assets.h"
#include "engine/storage/yaml.h"
#include "game/ground/surface_manager.h"

static void Read(const Yaml& yaml, SurfaceMaterial& surface) {
    // The entry's key does triple duty: it is the surface's name, its terrain texture and, for a
    // solid surface, the end of its physics material's name. An entry "Ice" with `solid: true`
    // asks for "Physics/Ice", which RegisterGround registers, so a new solid surface needs a
    // registration there too.
    surface.name = surface.TerrainTexture = yaml.Key();
    if (yaml.Get("solid", false)) surface.physicMaterial = Assets::Require<PhysicsMaterial>("Physics/" + yaml.Key());
    // A word's place in the list becomes the enum's value, so this list and the two below must
    // keep the order of their enums.
    if (yaml.Has("type")) surface.surfaceType = yaml["type"].AsEnum<SurfaceType>({"Hard", "Mud", "Mesh", "Snow"});
    if (yaml.Has("particles")) {
        surface.particlesType = yaml["particles"].AsEnum<ParticlesType>(
            {"None", "MudPieces", "SkidSmoke", "SandDust", "WaterSplash", "Snow"});
    }
    if (yaml.Has("tracks")) {
        surface.tireTracks =
            yaml["tracks"].AsEnum<TireTracks>({"None", "SnowMark", "SandMark", "MudMark", "SnowTrack", "SkidMark"});
    }
    // Same order as the words two lines down: "skid" is 1 and so sets SkidSounds. A new sound has
    // to go at the same place in both lists.
    const std::array sounds{&surface.OffroadSounds, &surface.SkidSounds, &surface.WaterSplashSounds,
                            &surface.mudSounds};
    for (const Yaml& sound : yaml["sounds"].Items())
        *sounds.at(sound.AsEnum<size_t>({"offroad", "skid", "splash", "mud"})) = true;
    yaml.Optional("drag", surface.AddedDrag);
    yaml.Optional("hardness", surface.Hardness);
    yaml.Optional("depth", surface.MaxDepth);
    yaml.Optional("heap", surface.MaxExtrudeHeight);
    // The key's presence alone turns the water on, even when the depth given is 0.
    surface.MudWater = yaml.Has("puddles");
    yaml.Optional("puddles", surface.MudWaterDepth);
    yaml.Optional("dirtying", surface.DirtinessSpeed);
    yaml.Optional("cleaning", surface.CleaningSpeed);
    yaml.Optional("leastDirt", surface.MinimumDirtiness);
    yaml.Required("grip", surface.TiresFriction);
}

namespace {

// Used both as the side of the painted stamp and as PushDiameter, so the two stay equal.
constexpr int kTyrePrint = 5;  // Points a side.
constexpr float kDroneCeiling = 120;

/// A hollow in the middle, with a lip around it.
TexturePtr TyrePrint() {
    return std::make_shared<Texture>(Texture::Painted(Int2(kTyrePrint), [](Vec2 uv) {
        // Measured in points: 0 in the middle, 2.5 halfway along a side. Red, the hollow, is full
        // up to 0.6 and gone by 1.6. Green, the lip, starts beyond 1.8.
        const float fromMiddle = Distance(uv, Vec2(0.5f)) * kTyrePrint;
        return Color{SmoothRamp(1.6f, 0.6f, fromMiddle), fromMiddle > 1.8f ? 0.12f : 0, 0};
    }));
}

}  // namespace

void ReadWheelParticles(const Yaml& yaml, SurfaceManager& manager) {
    yaml["mud"].Required("slip", manager.MudSlipThreshold);
    yaml["mud"].Required("count", manager.MudEmitStrength);
    yaml["sandDust"].Required("rpm", manager.SandDustMinRpm);
    yaml["waterSplash"].Required("rpm", manager.WaterSplashMinRpm);
    yaml["snow"].Required("rpm", manager.SnowRPMThreshold);
    yaml["snow"].Required("count", manager.SnowEmitStrength);
}

SurfaceManager& AddSurfaces(Terrain& terrain, MaterialPtr water) {
    return Node::Create("SurfaceManager").Add<SurfaceManager>([&](SurfaceManager& manager) {
        manager.BaseTerrain = terrain;
        manager.surfaceMaterials = Yaml::Load("surfaces.yaml").As<std::vector<SurfaceMaterial>>();
        manager.maxDroneHeight = kDroneCeiling;
        manager.maxSmallTerrainResolution = MaxSmallTerrainResolution::x257;
        manager.TargetVertexPerMeterNumber = 4;
        manager.PushDiameter = kTyrePrint;
        manager.PushStampTexture = TyrePrint();
        manager.MudWaterMaterial = Material::Lit(Color::Hex(0x5a4632), nullptr, Blend::Alpha);
        manager.MudWaterResoultion = 48;
        manager.WaterMaterial = std::move(water);
        ReadWheelParticles(Yaml::Load("wheel_particles.yaml"), manager);
    });
}

SurfaceManager& AddSurfaces(const Landscape& landscape) {
    SurfaceManager& manager = AddSurfaces(*landscape.terrain, landscape.waterMaterial);
    std::vector<MudStamp> stamps;
    for (const MudPatch& patch : landscape.mud) {
        stamps.push_back({.stampPosition = AtHeight(patch.at, 0),
                          .stampSize = patch.radius,
                          .mudDepth = patch.depth,
                          .mudViscosity = patch.viscosity});
    }
    // Comes last because the stamps go to a manager that already has its terrain, surfaces and
    // water. A landscape without mud passes an empty list.
    manager.CreateMudTerrains(stamps);
    return manager;
}

void RegisterGround() {
    // The first entry spells out std::pair so that the type of the list can be deduced; the others
    // follow it.
    for (const auto& [name, friction] :
         {std::pair("Physics/Rock", 0.6f), {"Physics/Hard", 0.6f}, {"Physics/Ice", 0.05f}}) {
        // The init-capture gives each factory its own copy of the number, as the list being looped
        // over is gone after the loop.
        Assets::Register<PhysicsMaterial>(name, [friction = friction] { return PhysicsMaterial{friction}; });
    }
    RegisterWheelEffects();
    RegisterWeather();
}
