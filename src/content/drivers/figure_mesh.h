#pragma once

#include "engine/render/skinned_mesh.h"
#include "game/vehicle/driver/ik_driver_controller.h"

/// A figure's shapes, each in the space of the bone that it follows.
struct FigureMesh {
    MeshPtr mesh = std::make_shared<Mesh>();
    std::vector<SkinnedMesh::Influence> influences;
};

FigureMesh BuildFigure(DriverMode mode);
/// What the driver sees of himself.
FigureMesh BuildHands(DriverMode mode);
