// Set-up, the frame's work, and which surface lies where.
#include "engine/core/faults.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/time.h"
#include "game/ground/surface_manager.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/player_vehicle.h"

void SurfaceManager::OnCreate() {
    Instance = this;
    Current = this;
}

void SurfaceManager::OnStart() {
    if (!BaseTerrain) {
        Log::Error("Base terrain is not assigned. Surface manager is off.");
        return SetEnabled(false);
    }
    // The layer table is filled first, since each lookup on the terrain goes through it.
    InitializeBaseTerrain();
    LoadParticles();
    mudTerrains_ = BaseTerrain->node.GetAllInChildren<MudTerrain>();
    CurrentQuality = Screen::Quality();
    FindWater();
}

void SurfaceManager::OnFrame() {
    if (ShowChunksGizmos) DrawChunkGrid();
    Car* car = PlayerVehicle::Car();
    // The records in m_fxData belong to the wheels of lastCarController. While another car is the
    // player's, it gets no marks, rather than carrying on the strips of the one before.
    if (car && car == lastCarController && !car->tankController) {
        for (size_t i = 0; i < std::min(m_fxData.size(), car->wheels.size()); ++i) UpdateTireMarks(*car, i);
    }
    // Marks are updated on each frame, but the rest only on every UpdateEveryNFrame-th: with 2, on
    // even frames. The number must stay above 0, as it is a divisor.
    if (Time::FrameCount() % UpdateEveryNFrame != 0) return;
    UpdateUnderwaterView();
    if (!car || !car->m_Rigidbody || car->WheelsCount() == 0) return;
    Faults::Guard(typeid(*this), [&] { ProcessWheels(*car); });
    BurnFuel(*car);
}

bool SurfaceManager::TimeIsStopped() {
    constexpr float kLeastRunningScale = 1e-6f;
    return Time::Scale() < kLeastRunningScale;
}

void SurfaceManager::InitializeBaseTerrain() {
    layerSurfaces_.clear();
    for (const TerrainLayer& layer : BaseTerrain->data->Layers()) {
        // The surface is the layer name's first word: "Mud 2" looks for "Mud". A name without a
        // space is taken whole.
        const std::string kind = layer.name.substr(0, layer.name.find(' '));
        const auto found = std::ranges::find(surfaceMaterials, kind, &SurfaceMaterial::TerrainTexture);
        // A layer without a surface still gets a null entry, which keeps the indices in step with
        // the weight channels. The pointers lead into surfaceMaterials, so that vector must not
        // grow or shrink afterwards.
        layerSurfaces_.push_back(found == surfaceMaterials.end() ? nullptr : &*found);
    }
}

Vec2 SurfaceManager::GetTerrainCoords(Vec3 WorldCoords, const Terrain& ter) {
    // On a terrain 200 m wide with 513 points, a place 100 m along gives 256.5.
    return ter.Place(WorldCoords) / XZ(ter.data->Size()) * float(ter.data->Resolution());
}

const SurfaceMaterial* SurfaceManager::GetSurfaceMaterialByTerrainCoords(Vec2 terCoords) const {
    constexpr float kDominant = 0.5f;
    const Grid<float>& weights = BaseTerrain->data->Weights();
    // This must precede the cast to whole numbers, which would turn -0.5 into 0 and take a point
    // off the terrain for one on its edge.
    if (terCoords != glm::clamp(terCoords, Vec2(0), Vec2(weights.Size() - 1))) return nullptr;
    const Int2 texel(terCoords);
    for (int layer = 0; layer < std::min<int>(weights.Channels(), std::ssize(layerSurfaces_)); ++layer) {
        // A layer must outweigh one half. Where two are mixed at 0.5 each, neither counts and the
        // answer is null.
        if (weights(texel.x, texel.y, layer) > kDominant && layerSurfaces_[layer]) return layerSurfaces_[layer];
    }
    return nullptr;
}

const SurfaceMaterial* SurfaceManager::GetSurfaceMaterialByWorldCoords(Vec3 WorldCoords) const {
    return GetSurfaceMaterialByTerrainCoords(GetTerrainCoords(WorldCoords, *BaseTerrain));
}

const SurfaceMaterial* SurfaceManager::GetSurfaceMaterialAtPoint(Vec3 point, const Collider* hitCollider) {
    if (!hitCollider) return nullptr;
    // Each hit resets this, so it holds only for the latest one: use it before looking up the next
    // wheel. Without a collider it keeps its old value.
    CurrentMudTerrain = nullptr;
    if (!dynamic_cast<const TerrainCollider*>(hitCollider)) {
        const auto found = std::ranges::find(surfaceMaterials, hitCollider->material, &SurfaceMaterial::physicMaterial);
        // The test for a material keeps a collider that has none from matching a surface that has
        // none set.
        return hitCollider->material && found != surfaceMaterials.end() ? &*found : nullptr;
    }
    const auto mud =
        std::ranges::find_if(mudTerrains_, [&](MudTerrain* mud) { return mud && mud->terRect.Contains(XZ(point)); });
    if (mud != mudTerrains_.end()) CurrentMudTerrain = *mud;
    return GetSurfaceMaterialByWorldCoords(point);
}

float SurfaceManager::GetTireFriction(int wheelID, int InstalledTire) const {
    // The cast turns a negative index into a huge one, so one comparison covers both ends. An
    // unknown wheel, surface or tyre gives a friction of 1.
    const SurfaceMaterial* surface = size_t(wheelID) < m_fxData.size() ? m_fxData[wheelID].surfaceMaterial : nullptr;
    return surface && size_t(InstalledTire) < surface->TiresFriction.size() ? surface->TiresFriction[InstalledTire] : 1;
}

void SurfaceManager::DrawChunkGrid() const {
    const Vec3 corner = BaseTerrain->node.Position();
    const Vec3 size = BaseTerrain->data->Size();
    const int texels = BaseTerrain->data->WeightResolution();
    for (int texel = 0; texel <= texels; texel += ChunkSize) {
        const Vec3 offset = size * (float(texel) / float(texels));
        DebugLines::Draw(corner + kRight * offset.x, corner + Vec3(offset.x, 0, size.z), GizmosColor);
        DebugLines::Draw(corner + kForward * offset.z, corner + Vec3(size.x, 0, offset.z), GizmosColor);
    }
}
