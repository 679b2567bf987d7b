/*
 * Sends the body's velocities through the view and keeps the last ones received. The component
 * removes itself once it has no body, and a single check ten seconds after the start can remove
 * both. A view with id 0 gets no stream handlers.
 */
#include "game/multiplayer/rigidbody_view.h"

#include "engine/scene/time.h"
#include "game/vehicle/car_controller.h"
#include "platform/rooms/network_view.h"

void VantorRigidbodyView::OnCreate() {
    auto& view = node.Require<NetworkView>();
    if (view.Id() == 0) return SetEnabled(false);
    rb = node.Get<Rigidbody>();
    view.writing.Add(*this, [this](StreamWriter& stream) {
        // A paused vehicle keeps its velocity but goes nowhere.
        const bool moving = rb && Time::Scale() > 0;
        stream.Write(moving ? rb->velocity : Vec3());
        stream.Write(moving ? rb->angularVelocity : Vec3());
    });
    view.reading.Add(*this, [this](StreamReader& stream) {
        stream.Read(Velocity);
        stream.Read(AngularVelocity);
    });
}

void VantorRigidbodyView::OnStart() {
    constexpr float kCheckDelay = 10;  // s
    After(kCheckDelay, [this] { CheckForces(); });
}

void VantorRigidbodyView::OnFrame() {
    if (!rb) Destroy();
}

// The limit is on squared length, so still means slower than 0.00001 on both counts. A vehicle
// with a CarController keeps its body whatever was received.
void VantorRigidbodyView::CheckForces() {
    constexpr float kStill = 1e-10f;
    if (SqrLength(Velocity) < kStill && SqrLength(AngularVelocity) < kStill && !node.Get<CustomVP::CarController>())
        SwitchToOldApproach();
}

void VantorRigidbodyView::SwitchToOldApproach() {
    if (rb) rb->Destroy();
    Destroy();
}
