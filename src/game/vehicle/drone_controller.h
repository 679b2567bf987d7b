#pragma once

#include "engine/physics/rigidbody.h"

class AudioSource;
struct Template;

/// Flies the camera drone: a body pushed by one capped force, under a model that leans and hovers. As the copy of
/// another player's drone it only leans and hums, and the network poses it.
class DroneController : public Component {
public:
    // ---- Build
    std::vector<Ref<Node>> rotors;
    Ref<Node> anchor;  ///< What is seen.
    Ref<Node> cameraPos;
    float flyForce = 0;
    float heightForce = 0;
    float steerSpeed = 0;  ///< 1/s, as is `leanSpeed`.
    float leanSpeed = 0;
    float maxLeanAngle = 0;
    float maxHeightDeviation = 0;
    float randomPosPower = 0;  ///< How far it wanders as it hovers, how fast, and the roll that goes with it.
    float randomPosRate = 0;
    float randomRotAngle = 0;
    float followDistance = 30;
    float followHeight = 10;

    float wantedY = 0;   ///< The heading, which the camera sets.
    bool active = true;  ///< Takes the player's input.

    // ---- Published
    float sideTilt = 0;  ///< The smoothed inputs, about -1..1.
    float forwardTilt = 0;
    float heightTilt = 0;
    Vec3 forceToAdd;
    bool followingObject = false;
    bool multiplayerDrone = false;

    /// Null for an unknown number.
    static std::shared_ptr<const Template> TemplateOf(int id);
    Rigidbody& rb() const { return node.Require<Rigidbody>(); }

    void StartFollowingObject(Node& object);
    void StopFollowingObject();
    void FeedWantedYAngle(float angle) { wantedY = angle; }
    void ClearInput() { input = {}; }
    /// Takes no more input and collides with nothing.
    void SetInactive();
    /// Makes it another player's, for as long as that player's network view lasts.
    void MakeMultiplayer(Component& tView);
    void UpdateMpTilt(float side, float forward) { lastMpTilt = {side, 0, forward}; }

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

private:
    void Fly();
    void DoInput();
    void DoFollowInput();
    void CalculateTilt(Vec3 wanted);
    Vec3 GetForce() const;
    void Hum(float effort) const;
    void PoseModel() const;

    Vec3 input;  ///< Right, up and forward.
    Vec3 lastMpTilt;
    float maxHeight = kInfinity;  ///< In the world. Above it, it may only descend.
    Vec2 areaMin{-kInfinity};     ///< The flight area, in the world's x and z.
    Vec2 areaMax{kInfinity};
    Ref<Node> followedObject;
    Ref<Component> myTview;
    Ref<AudioSource> engineSound;
};
