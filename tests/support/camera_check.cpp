#include "support/camera_check.h"

#include <fmt/format.h>
#include <array>

#include "engine/loop/engine.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/plant_shapes.h"
#include "game/hud/camera_controller.h"
#include "game/vehicle/player_vehicle.h"
#include "support/drawn_scene.h"

namespace {

constexpr float kLeafMargin = 0.1f;  // Nearer than this, a leaf is cut by the near plane and fills the picture.
// Things drawn this near the eye, over this share of the picture, crowd out what the view is about: a sign or leaves
// right by it, or a crown, a bough, a bush or a banner a few metres off. The camera keeps its own way round what is
// solid, such as a rock face beside it, so further off only what stops nothing counts.
struct Crowding {
    float reach;  // Metres.
    float share;
    bool solids;
};
constexpr std::array<Crowding, 2> kCrowding{{{2.5f, 1.0f / 3, true}, {4, 1.0f / 4, false}}};
constexpr Int2 kSightLines{12, 7};  // Across and up the picture.

/// Whether a plant that is drawn stands on the way.
bool PlantInTheWay(const Camera& camera, Vec3 from, Vec3 to) {
    return std::ranges::any_of(ShownPlants::Along(from, to), [&](const auto& crossed) {
        return !LeftOutOfView(crossed.first, camera.node.Position(), camera);
    });
}

/// A trunk is drawn with its tree, or left out of the picture with it, so the plant's own shape says what it hides.
bool IsTrunk(const Collider& collider) {
    const Node* parent = collider.node.Parent();
    return parent && parent->name == "Trunks";
}

bool SolidInTheWay(const Node& vehicle, Vec3 from, Vec3 to) {
    const Vec3 sight = to - from;
    return std::ranges::any_of(
        Physics::RaycastAll({from, Normalized(sight)}, Length(sight)),
        [&](const RaycastHit& hit) { return !hit.collider->node.IsUnder(vehicle) && !IsTrunk(*hit.collider); });
}

/// Whether things drawn near the eye, apart from the vehicle and what the view leaves out, cover much of the picture.
bool Crowded(const Camera& camera, const Node& vehicle) {
    const Vec3 eye = camera.node.Position();
    const Vec2 size(camera.PixelSize());
    return std::ranges::any_of(kCrowding, [&](const Crowding& crowding) {
        const DrawnScene near(Bounds::Around(eye, Vec3(crowding.reach)), &vehicle, camera.CurrentView(),
                              crowding.solids);
        int covered = 0;
        for (int x = 0; x < kSightLines.x; ++x) {
            for (int y = 0; y < kSightLines.y; ++y) {
                const Vec2 pixel = (Vec2(x, y) + 0.5f) / Vec2(kSightLines) * size;
                covered += near.FirstHit(camera.ScreenToRay(pixel), crowding.reach, true).has_value();
            }
        }
        return float(covered) > crowding.share * float(kSightLines.x * kSightLines.y);
    });
}

bool Seen(const Camera& camera, const Node& vehicle, Vec3 point) {
    const Vec3 onScreen = camera.WorldToScreen(point);
    const Vec2 size(camera.PixelSize());
    if (onScreen.z < camera.nearClip || onScreen.x < 0 || onScreen.y < 0 || onScreen.x > size.x || onScreen.y > size.y)
        return false;
    const Vec3 eye = camera.node.Position();
    return !SolidInTheWay(vehicle, eye, point) && !PlantInTheWay(camera, eye, point);
}

}  // namespace

std::string CameraCheck::Verdict::Describe() const {
    std::string faults;
    for (const auto& [fault, name] : {std::pair{insideCollider, "inside a collider"},
                                      {insidePlant, "inside a plant"},
                                      {viewCrowded, "view crowded"},
                                      {vehicleHidden, "vehicle hidden"}}) {
        if (fault) faults += (faults.empty() ? "" : ", ") + std::string(name);
    }
    return faults.empty() ? "fine" : faults;
}

std::optional<CameraCheck::Verdict> CameraCheck::Judge() {
    Node* vehicle = PlayerVehicle::Root();
    const Camera* camera = Camera::Main();
    const CameraController* controller = CameraController::Instance;
    if (!vehicle || !camera || !controller || &controller->node != &camera->node || !controller->WatchesSubject() ||
        controller->cameraMode == CameraMode::WinchTargetSelection)
        return std::nullopt;
    const Vec3 eye = camera->node.Position();
    Verdict verdict;
    verdict.insideCollider = std::ranges::any_of(Physics::OverlapSphere(eye, camera->nearClip, kDefaultCastLayers),
                                                 [](const Collider* touched) { return !IsTrunk(*touched); });
    verdict.insidePlant = std::ranges::any_of(ShownPlants::Around(eye, kLeafMargin), [&](const PlacedPlant& plant) {
        return !LeftOutOfView(plant, eye, *camera);
    });

    verdict.viewCrowded = Crowded(*camera, *vehicle);

    // Its middle, and a point near each face of its box: some of it must show.
    const Bounds box = ShownBounds(*vehicle);
    const Vec3 half = box.Extents() * 0.7f;
    const std::array points{box.Center(),
                            box.Center() + Vec3(half.x, 0, 0),
                            box.Center() - Vec3(half.x, 0, 0),
                            box.Center() + Vec3(0, half.y, 0),
                            box.Center() - Vec3(0, half.y, 0),
                            box.Center() + Vec3(0, 0, half.z),
                            box.Center() - Vec3(0, 0, half.z)};
    verdict.vehicleHidden = std::ranges::none_of(points, [&](Vec3 point) { return Seen(*camera, *vehicle, point); });
    return verdict;
}

void CameraCheck::Frame() const {
    const std::optional<Verdict> verdict = Judge();
    if (!verdict) return;
    Tally& tally = *tally_;
    ++tally.frames;
    tally.failed += verdict->Failed();
    tally.insideCollider += verdict->insideCollider;
    tally.insidePlant += verdict->insidePlant;
    tally.viewCrowded += verdict->viewCrowded;
    tally.vehicleHidden += verdict->vehicleHidden;
}

void CameraCheck::Watch() const {
    Engine::Get().frameEnded.Add([check = *this] { check.Frame(); });
}

float CameraCheck::FailedPercent() const {
    return Frames() ? 100.0f * float(Failed()) / float(Frames()) : 0;
}

std::string CameraCheck::Summary() const {
    return fmt::format(
        "{} of {} frames failed ({:.1f} %): inside a collider {}, inside a plant {}, view crowded {}, vehicle hidden "
        "{}",
        Failed(), Frames(), FailedPercent(), InsideCollider(), InsidePlant(), ViewCrowded(), VehicleHidden());
}
