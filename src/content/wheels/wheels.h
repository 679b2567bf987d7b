// The rims, tyres and track units that a suspension controller loads by name. Their designs are in wheels.yaml.
#pragma once

#include "engine/render/material.h"
#include "engine/scene/node.h"

/// At scale 1 every wheel has this radius and width. Its axle lies along x, and its face looks along -x.
inline constexpr float kModelledWheelRadius = 0.4f;
inline constexpr float kModelledWheelWidth = 0.1f;

/// The scale of a holder whose wheel is to have that size.
inline Vec3 WheelHolderScale(float radius, float width) {
    return {width / kModelledWheelWidth, Vec2(radius / kModelledWheelRadius)};
}

/// The material of a track's belt: one repeat of its texture has `cleats` cleats.
MaterialPtr TrackMaterial(int cleats);

void RegisterWheels();
