// Rims and tyres as wheels.yaml describes them, and their meshes. These have their axle along y and their face upwards.
#pragma once

#include <optional>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/storage/yaml.h"

/// The proportions that the rims and tyres of one kind of vehicle share, in metres.
struct WheelSize {
    float width = 0;
    float bead = 0;   ///< The radius at which rim and tyre meet.
    float crown = 0;  ///< How much lower the tread's edges lie than its middle.
};

struct TyreDesign {
    /// A block on one half of the tread. Across runs from 0 at the middle to 1 at the edge; along is in pitches.
    struct Lug {
        Vec2 across;
        Vec2 along;  ///< Where it starts, at each of the two places across.
        float length = 0;
    };

    int pitches = 0;
    float depth = 0;
    bool directional = false;  ///< The other half is a mirror image; otherwise it is this one turned round.
    float stagger = 0.5f;      ///< Of the other half, in pitches.
    std::vector<Lug> lugs;
    std::optional<Color> band;  ///< A ring on the side wall.
};

struct RimDesign {
    int spokes = 0;
    Vec2 spokeWidth;     ///< At the hub and at the barrel.
    float fork = 0;      ///< Degrees between the two arms of a forked spoke.
    float sweep = 0;     ///< Degrees that a spoke leans.
    float dish = 0;      ///< How deep the hub lies below the lip, as a share of the width.
    float plate = 0.3f;  ///< The solid middle, as a share of the radius.
    bool beadlock = false;
    bool laced = false;  ///< Wire spokes from both ends of the hub.
};

void Read(const Yaml& yaml, WheelSize& size);
void Read(const Yaml& yaml, TyreDesign& design);
void Read(const Yaml& yaml, RimDesign& design);

/// `rimSize` scales the bead.
Mesh TyreMesh(const WheelSize& size, const TyreDesign& design, float rimSize);
/// For `RimMaterial`.
Mesh RimMesh(const WheelSize& size, const RimDesign& design);
/// Takes its colours from a map of four, which a vehicle's body state replaces with the player's.
MaterialPtr RimMaterial();
