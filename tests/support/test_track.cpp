/*
 * Builds a ground slab and sets down vehicles from their templates.
 */
#include "support/test_track.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "engine/shapes/shapes.h"
#include "game/garage/fleet.h"
#include "game/vehicle/placing.h"

void AddLevelGround() {
    constexpr Vec3 kSize{1000, 2, 1000};
    Node& ground = Node::Create("Ground");
    // The slab is 2 m thick about its node, so one metre down puts its top at y = 0.
    ground.SetPosition(kDown);
    ground.Add<BoxCollider>().Set(kSize);
    AddMesh(ground, shapes::Builder().Add(shapes::Box(kSize), {Color::Hex(0xa8967c)}).Share());
}

Node& ParkVehicle(const std::string& id, const Pose& place) {
    // The ID has to be one that Fleet finds, as the result is used unchecked.
    Node& vehicle = Instantiate(Fleet::Find(id)->TemplatePath(), place);
    Utility::AlignVehicleByGround(vehicle, true);
    return vehicle;
}
