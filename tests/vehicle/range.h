#pragma once

#include <gtest/gtest.h>

#include "engine/heightfield/terrain.h"
#include "engine/scene/template.h"
#include "game/ground/surface_manager.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/engine_controller.h"
#include "game/vehicle/player_vehicle.h"
#include "support/player.h"

/// A level field about the origin, on which a test sets down the player's vehicle.
struct Range : testing::Test {
    Range();

    /// Makes it the player's vehicle, in place of the last one, and lets it settle.
    void Spawn(const std::string& path = "Proving/Mule", const Pose& pose = {kUp});
    /// Gives the field that width, and its height at each place.
    void Shape(float width, const std::function<float(Vec2)>& heightAt);
    /// A surface manager for the field that only holds what the test gives it.
    SurfaceManager& IdleSurfaces();
    /// Presses an on-screen button and lets go.
    void Tap(const std::string& button);
    /// Presses the pedals for a steady speed in mph.
    void Cruise(float speed, float seconds, const std::function<void()>& eachFrame = {});

    Vec3 Position() const { return car->node.Position(); }

    Player player;
    Ref<Terrain> ground;
    Ref<CustomVP::CarController> car;
    std::vector<std::string> notices;
};
