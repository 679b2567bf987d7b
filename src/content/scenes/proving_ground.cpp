#include "content/scenes/proving_ground.h"

#include "content/ground/ground.h"
#include "content/world/landscape.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "game/vehicle/player_vehicle.h"

namespace {

struct Chase : Component {
    Ref<Node> target;

    void OnLateFrame() override {
        const Vec3 behind = target->Position() - Normalized(Flat(target->Forward())) * 6.5f + kUp * 2.4f;
        node.SetPosition(Lerp(node.Position(), behind, 8 * Time::Delta()));
        node.LookAt(target->Position() + kUp);
    }
};

void BuildProvingGround() {
    const Landscape landscape = BuildLandscape("ProvingGround");
    AddSurfaces(landscape);
    Node& mule = Instantiate("Proving/Mule", landscape.spawns.front() * Pose{kUp});
    PlayerVehicle::Register(PlayerVehicle::Source::FreeRoam, &mule);
    Node& camera = Node::Create("Camera");
    camera.SetPosition(mule.Position() + kBack * 8.0f);
    camera.Add<Camera>();
    camera.Add<Chase>().target = mule;
}

}  // namespace

void RegisterProvingGround() {
    Scene::Register("ProvingGround", BuildProvingGround);
}
