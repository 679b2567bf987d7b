// The running gear of a tracked vehicle: road wheels on swing arms, under two belts.
#pragma once

#include "game/suspension/models/link_axles.h"

class MeshRenderer;
class TankWheelCollider;

struct TankWheel {
    Ref<Node> arm;
    Ref<Node> trackSegment;  ///< The ground under the wheel. Its parent's z axis points up.
};

/// Carries the whole vehicle. Every list has the left track's half first. The values change nothing.
class RipsawSuspension : public SuspensionModel<MonsterControls> {
public:
    // What the pose without physics takes the road wheels to have, in metres.
    static constexpr float kWheelRadius = 0.23f;
    static constexpr float kStroke = 0.5f;
    /// Repeats of a belt's texture for each degree that its wheels turn.
    static constexpr float kScrollPerDegree = -0.002f;

    struct Track {
        Ref<MeshRenderer> mesh;
        float offset = 0;    ///< Of its texture.
        float lastTurn = 0;  ///< Degrees a frame, which it keeps while it is off the ground.
    };

    std::vector<TankWheel> wheels;  ///< One for each collider and raycaster.
    std::vector<Ref<TankWheelCollider>> tankWheelColliders;
    std::vector<Ref<Node>> visualWheels;
    std::vector<Ref<Node>> shockUps;
    std::vector<Ref<Node>> shockDowns;
    std::array<Track, 2> tracks;

    std::vector<SuspensionValue*> GetControlValues() override;
    /// Does nothing: without physics it poses itself.
    void UpdateSuspension(float, float, float) override {}

    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

private:
    void PoseWheel(const TankWheel& wheel, Vec3 centre, float radius) const;
    void LinkShocks() const;
    void RunWithWheels(int side);
    void DoMpSuspension();
    void RunTrack(int side, float scroll, float wheelTurn);

    Vec3 lastPos;
    Vec3 lastForward;
};

/// Fills the rear axle's place on a tracked vehicle.
class RipsawRearSuspension : public Suspension {};
