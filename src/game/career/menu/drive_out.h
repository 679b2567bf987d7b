// The cut-scene in which the current vehicle rolls out of the garage, and the cues that its animations give.
#pragma once

#include "engine/scene/template.h"

class Animator;
class CameraRotate;
class PathFollower;

/// Makes the vehicle, turns its wheels while it is moved, and ends the cut-scene.
class vehicleLoadforcutscene : public Component {
public:
    Ref<Node> PlayerCar;
    Ref<Node> spawnPos;
    Ref<Node> CutscenePos;  ///< Where `cameratrigger` parks it.
    Ref<CameraRotate> cameraRotate;
    Ref<PathFollower> pathFollower;
    Ref<Node> banner;           ///< Shown at the end.
    float xAngle = 0;           ///< Degrees that the wheels turn in a frame.
    bool tireRotation = false;  ///< True stops the wheels.

    void OnStart() override;
    void OnFrame() override;

    void onend() { Start(Cutscen()); }
    void Park();

private:
    Routine Cutscen();
};

/// Moves a vehicle from node to node, without turning it. Each leg takes as long, whatever its length.
class PathFollower : public Component {
public:
    Ref<Node> nodes;  ///< Its children are the path.
    Ref<Node> Player;
    float MoveSpeed = 1;  ///< Legs a second.
    Ref<vehicleLoadforcutscene> loder;

    void OnStart() override { CheckNode(); }
    void OnFrame() override;

private:
    void CheckNode();

    int CurrentNode = 0;
    float Timer = 0;
    Vec3 startPosition;
};

struct gargagedor : Component {
    Ref<Animator> door;

    /// Also stops an orbit camera on this node.
    void openDoor() const;
};

struct GarqageCutscene : Component {
    Ref<vehicleLoadforcutscene> loader;
    Ref<Node> particles;
    Ref<Node> peoplesound;

    void BGSound() const { peoplesound->SetActive(true); }
    void afterdooropen() const;
};

/// Parks the vehicle as it comes through, and hands the view to an animated camera.
struct cameratrigger : Component {
    Ref<Animator> _camera;
    Ref<vehicleLoadforcutscene> _vehicleLoadforcutscene;
    Ref<Node> particles;
    Ref<Animator> Gate;  ///< Optional.

    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
};

/// Blows up and sets fire to some cars.
struct myContext : Component {
    std::vector<Ref<Node>> cars;
    TemplatePtr explodeparticles;
    TemplatePtr fireparticles;

    void DoSomething() const;
};
