/*
 * Registers scenery models by name, each as a mesh and a template, and bulk models also as a
 * TreePrototype for terrains. The makers handed to Assets capture their arguments by value, as
 * they may run after the registering call has returned. RegisterScenery has to run before
 * BulkModel can find a name.
 */
#include "content/world/scenery.h"

#include "content/world/models/models.h"
#include "engine/physics/collider.h"
#include "engine/physics/toppling.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"

namespace {

/// Leaves and flags are single sheets, lit alike on both sides.
MaterialPtr SheetMaterial() {
    // All sheets share this one material, so a change to it shows on every one of them.
    return Assets::Cached<Material>("Scenery/Sheet", [] {
        Material material("plant");
        material.doubleSided = true;
        return material;
    });
}

}  // namespace

void models::RegisterBulk(const std::string& name, std::function<Mesh()> make, const Bulk& bulk) {
    Assets::Register<Mesh>(name, std::move(make));
    RegisterTemplate(name, [name, bulk](Node& root) {
        AddMesh(root, Assets::Require<Mesh>(name), bulk.sheets ? SheetMaterial() : nullptr).castShadows = bulk.shadow;
        // The centre is raised by half of `trunk.y` to stand the capsule on the foot of the model.
        // A `trunk.x` of 0 means no collider at all.
        if (bulk.trunk.x > 0) root.Add<CapsuleCollider>().Set(bulk.trunk.x, bulk.trunk.y, 1, kUp * (bulk.trunk.y / 2));
        if (bulk.brittle) root.Add<Toppling>();
    });
    Assets::Register<TreePrototype>(name, [name, bulk] {
        return TreePrototype{Assets::Require<Template>(name), bulk.trunk.x, bulk.trunk.y, bulk.brittle,
                             bulk.drawDistance};
    });
}

void models::RegisterSolid(const std::string& name, std::function<Mesh()> make, Solid solid) {
    Assets::Register<Mesh>(name, std::move(make));
    RegisterTemplate(name, [name, solid](Node& root) {
        const MeshPtr mesh = Assets::Require<Mesh>(name);
        AddMesh(root, mesh);
        // The flag is false for Exact alone. Flimsy gets it as true, and a Toppling besides.
        root.Add<MeshCollider>().Set(mesh, solid != Solid::Exact);
        if (solid == Solid::Flimsy) root.Add<Toppling>();
    });
}

void RegisterScenery() {
    models::RegisterPlants();
    models::RegisterRocks();
    models::RegisterFurniture();
    models::RegisterLandmarks();
}

TreePrototype BulkModel(const std::string& name) {
    return *Assets::Require<TreePrototype>(name);
}
