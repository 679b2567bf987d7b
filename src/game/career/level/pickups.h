// What a level is dressed with that answers the player's vehicle. Each works once, and then hides its node.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/template.h"

class Rigidbody;

/// A trigger volume that raises its event for the first collider of the vehicle.
class VehicleTrigger : public Component {
public:
    Event<> EnterEvent;
    TemplatePtr Effect;  ///< Optional: left in its place for a moment.

    void OnTriggerEnter(Collider& other) final;

private:
    virtual bool Accepts(const Collider& other) const;
    virtual void Fire() {}
};

namespace CustomVP {

/// Flies to the vehicle while the magnet is on. What it is worth is counted by `M_CarController`.
class CoinsPickup : public VehicleTrigger {
public:
    float attractDistance = 12;
    float forceStrength = 130;

    void OnFrame() override;

private:
    void Fire() override;

    Ref<Rigidbody> rb;  ///< From the first pull on, since most coins never need one.
};

}  // namespace CustomVP

class FuelPickup : public VehicleTrigger {
    void Fire() override;
};

class BoostPickup : public VehicleTrigger {
public:
    std::string TriggerTagToDetect = "Player";

private:
    bool Accepts(const Collider& other) const override;
};

/// Enables the nearest animator at or above it.
class TriggerForCaution : public VehicleTrigger {
    void Fire() override;
};

class FallingStones : public VehicleTrigger {};

/// Spins its children about their own z axes.
class CoinsRotator : public Component {
public:
    float speed = 10;  ///< Degrees a second.

    void OnFrame() override;
};
