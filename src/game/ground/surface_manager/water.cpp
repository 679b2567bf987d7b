// Where the water is, and how things look and sound from under it.
#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "game/ground/surface_manager.h"
#include "game/vehicle/player_vehicle.h"

namespace {

constexpr Color kWaterTint{0, 0, 1, 1};
constexpr float kUnderwaterLoudness = 0.1f;
constexpr float kTintResponse = 6;  // 1/s
constexpr float kBlurResponse = 3;  // 1/s
constexpr float kFullBlur = 10;
constexpr int kLeastQualityForBlur = 2;

}  // namespace

void SurfaceManager::FindWater() {
    // The remembered answer is an index into the lists that are about to be rebuilt.
    waterAnswer_ = {};
    WaterMeshes.clear();
    WaterMeshesRects.clear();
    for (const MeshRenderer* renderer : Scene::FindAll<MeshRenderer>()) {
        if (renderer->material != WaterMaterial) continue;
        const Bounds bounds = renderer->WorldBounds();
        // The two lists are filled together, as one index serves both.
        WaterMeshes.emplace_back(renderer->node);
        WaterMeshesRects.push_back({XZ(bounds.min), XZ(bounds.max)});
    }
}

namespace {

/// Whether the water's own surface lies over or under that place. A winding river's box holds much dry land.
bool Covers(const Node& water, Vec2 place) {
    const MeshRenderer* renderer = water.Get<MeshRenderer>();
    const PlacedMesh shape = renderer ? renderer->Shape() : PlacedMesh{};
    // Without a mesh to test, the box that the caller has already checked decides.
    if (!shape.mesh) return true;
    const Mat4 local = glm::inverse(shape.model);
    // Starting above the top of the box puts the whole surface below the ray, at whatever height
    // it lies.
    const Vec3 from = TransformPoint(local, AtHeight(place, shape.WorldBounds().max.y + 10));
    // The 0 in w keeps the model's translation out of the direction.
    const Vec3 down = Vec3(local * Vec4(kDown, 0));
    const Ray ray{from, down};
    for (int i = 0; i < shape.mesh->TriangleCount(); ++i) {
        const Triangle triangle = shape.mesh->TriangleAt(i);
        // The second triangle is the first with its winding reversed, so a face counts whichever
        // way it is turned.
        if (triangle.Hit(ray) || Triangle{triangle.a, triangle.c, triangle.b}.Hit(ray)) return true;
    }
    return false;
}

}  // namespace

int SurfaceManager::WhatWaterMeshIsCarOn() const {
    const Node* car = PlayerVehicle::Root();
    if (!car) return kNoWater;
    const Vec2 place = XZ(car->Position());
    WaterAnswer& last = waterAnswer_;
    // A mesh may have gone since the answer was stored, even within the same frame. "No water" has
    // no mesh to lose.
    const bool stillThere = last.index == kNoWater || (last.index < std::ssize(WaterMeshes) && WaterMeshes[last.index]);
    if (last.frame == Time::FrameCount() && last.place == place && last.meshes == WaterMeshes.size() && stillThere)
        return last.index;
    // Stored before the search, so that a miss is remembered too. WaterLevelAtCar is asked for by
    // several wheels in a frame, and the triangles are then walked once.
    last = {Time::FrameCount(), place, WaterMeshes.size(), kNoWater};
    for (int i = 0; i < std::ssize(WaterMeshes); ++i) {
        // The cheap tests come first, since Covers may go through the whole mesh. The first water
        // that fits wins.
        if (WaterMeshes[i] && WaterMeshesRects[i].Contains(place) && Covers(*WaterMeshes[i], place)) {
            last.index = i;
            break;
        }
    }
    return last.index;
}

std::optional<float> SurfaceManager::WaterLevelAtCar() const {
    const int index = WhatWaterMeshIsCarOn();
    // The level is the height of the water's node, not of the surface at this place.
    return index == kNoWater ? std::nullopt : std::optional(WaterMeshes[index]->Position().y);
}

bool SurfaceManager::IsCameraInWater() const {
    if (!Camera::Main() || !PlayerVehicle::Root()) return false;
    const Vec3 eye = Camera::Main()->node.Position();
    // As for the car: a camera over dry land in a winding river's box, lower than the river, is not under water.
    for (size_t i = 0; i < WaterMeshes.size(); ++i) {
        if (WaterMeshes[i] && WaterMeshesRects[i].Contains(XZ(eye)) && WaterMeshes[i]->Position().y > eye.y &&
            Covers(*WaterMeshes[i], XZ(eye)))
            return true;
    }
    return false;
}

void SurfaceManager::UpdateUnderwaterView() {
    const bool under = IsCameraInWater();
    AudioListener::Current().damping = under ? kUnderwaterLoudness : 1;
    Color& tint = Lighting::Current().ambientTint;
    // A share of the remaining way: at 60 frames a second, 6 / 60 = a tenth of it in a frame, both
    // going under and coming up.
    tint = Lerp(tint, under ? kWaterTint : kWhite, kTintResponse * Time::Delta());
    if (!Camera::Main()) return;
    Blur& blur = Camera::Main()->blur;
    blur.enabled = under && CurrentQuality >= kLeastQualityForBlur;
    // The blur grows gradually but drops to 0 at once on leaving the water, so the next dive
    // starts sharp.
    blur.size = blur.enabled ? Lerp(blur.size, kFullBlur, kBlurResponse * Time::Delta()) : 0;
}
