#pragma once

#include "content/rigs/registry.h"
#include "content/rigs/rigs.h"
#include "game/suspension/suspension_controller.h"
#include "game/vehicle/car_controller.h"
#include "support/player.h"

/// A bare chassis on level ground, with the model under test at one end and the first of its class at the other.
class RigBench {
public:
    enum class Physics { On, Off };

    explicit RigBench(const std::string& model, Physics physics = Physics::On);
    explicit RigBench(const SuspensionFit& fit, Side side = Side::Front, Physics physics = Physics::On);
    /// The size of vehicle that the model is made for.
    static SuspensionFit FitFor(const std::string& model);

    Player player;
    const SuspensionFit fit;
    const Side side;
    Ref<Node> vehicle;
    Ref<SuspensionController> suspension;
    Ref<CustomVP::CarController> car;  ///< Empty without physics.

    Suspension& Model() const;
    /// Sets a value of the model, and applies it.
    void Tune(const std::string& name, float value) const;
    /// Raises a block under one of the model's wheels, and lets the vehicle settle.
    void Lift(int wheel, float height);
    /// Puts a camera at a place in the vehicle's space.
    void View(Vec3 from, Vec3 towards) const;
};
