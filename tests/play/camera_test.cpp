// The chase camera as a new player meets it.
#include "hud/drive.h"

namespace {

using enum KeyCode;
using ChaseCamera = Drive;

bool Behind(const Drive& drive) {
    return drive.CameraFromCar().z < -3 && Angle(Flat(drive.CameraFromCar()), kBack) < 20;
}

TEST_F(ChaseCamera, IsBehindSoonAfterReversing) {
    Start();
    player.Press(S, 3);
    ASSERT_LT(car->Speed, -10) << "fast enough for the view to swing round";
    ASSERT_FALSE(Behind(*this));
    player.Hold(W);
    EXPECT_TRUE(player.WaitFor([&] { return Behind(*this); }, 1.5f)) << "at " << car->Speed << " mph";
    player.Wait(3);
    EXPECT_TRUE(Behind(*this));
}

}  // namespace

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/garage/vehicle_data_manager.h"
#include "game/garage/vehicle_loader.h"
#include "game/vehicle/trailer_controller.h"

namespace {

/// Whether the segment passes through what is drawn of the node and those under it.
bool Crosses(Node& root, Vec3 from, Vec3 to) {
    const Ray ray{from, to - from};
    for (const MeshRenderer* renderer : ShownMeshes(root)) {
        const PlacedMesh shape = renderer->Shape();
        float near = 0;
        float far = 1;
        if (!shape.mesh || !shape.WorldBounds().Clip(ray, near, far)) continue;
        const Mesh& mesh = *shape.mesh;
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            const auto corner = [&](size_t k) {
                return TransformPoint(shape.model, mesh.vertices[mesh.indices[i + k]].position);
            };
            for (const Triangle& side :
                 {Triangle{corner(0), corner(1), corner(2)}, {corner(0), corner(2), corner(1)}}) {
                if (const auto hit = side.Hit(ray); hit && *hit <= 1) return true;
            }
        }
    }
    return false;
}

/// A trailer with a vehicle on its deck, hitched to the player's truck.
TEST(Towing, TheLoadLeavesMostOfThePictureFree) {
    Player player("Menu");
    player.Tap("Trailer");
    player.Tap("Ranchhand");
    player.Tap("Drive");
    player.Tap("Timber Valley");
    ASSERT_TRUE(player.WaitForScene("Map1NG"));
    player.Wait(3);
    const VehicleLoader& loader = *VehicleLoader::Instance;
    TrailerController& trailer = *loader.playerCarController->myTrailer;
    trailer.Attach();
    ASSERT_TRUE(trailer.connected && trailer.loadedVehicle);
    player.Wait(1);

    // The share of the picture that the trailer and its load take, from a grid of sight lines.
    const Camera& camera = *Camera::Main();
    const auto covered = [&] {
        constexpr int kAcross = 24;
        constexpr int kUp = 14;
        int hits = 0;
        for (int x = 0; x < kAcross; ++x) {
            for (int y = 0; y < kUp; ++y) {
                const Vec2 pixel = (Vec2(x, y) + 0.5f) / Vec2(kAcross, kUp) * Vec2(camera.PixelSize());
                const Ray ray = camera.ScreenToRay(pixel);
                const Vec3 far = ray.At(30);
                hits += Crosses(trailer.node, ray.origin, far) || Crosses(trailer.loadedVehicle->node, ray.origin, far);
            }
        }
        return float(hits) / (kAcross * kUp);
    };
    float most = 0;
    const auto drive = [&](float seconds) {
        for (int frame = 0; frame < int(seconds * 60); frame += 15) {
            player.Frames(15);
            most = std::max(most, covered());
        }
    };
    player.Hold(KeyCode::W);
    drive(3);
    player.Hold(KeyCode::D);
    drive(2);
    player.Release(KeyCode::D);
    player.Release(KeyCode::W);
    EXPECT_LT(most, 0.1f) << "of the picture at most";
    // Between the camera and the truck, it is the truck's own, and none of it is left out of the picture.
    for (Node* load : {&trailer.node, &trailer.loadedVehicle->node}) {
        for (const MeshRenderer* part : ShownMeshes(*load))
            EXPECT_FALSE(camera.CurrentView().Crowds(part->WorldBounds())) << PathOf(part->node);
    }
}

}  // namespace
