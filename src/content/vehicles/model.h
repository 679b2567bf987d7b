#pragma once

#include "content/vehicles/body/fittings.h"
#include "engine/render/material.h"

/// The meshes and mounts of one vehicle, in the space of a `body::Draft`. Made once from its file; copies share it.
struct VehicleModel {
    struct Part {
        std::string name;
        MeshPtr mesh;  ///< Null for one that shows nothing.
        bool bodyPaint = false;
    };
    struct Group {
        std::string name;
        PartType type = PartType::Other;
        std::vector<Part> parts;  ///< The stock one first.
    };

    explicit VehicleModel(const Yaml& file);

    Yaml file;
    body::Stance stance;
    body::Mounts mounts;
    body::Seating seating;
    bool saddle = false;  ///< Ridden astride.
    Vec3 winch;
    Bounds bounds;
    std::vector<Bounds> colliders;  ///< The lower body's first.
    MeshPtr body;
    MeshPtr glass;
    MeshPtr steering;
    std::vector<Group> groups;
    MaterialPtr fittingMaterial;
    Vec4 dirtBand;
};
