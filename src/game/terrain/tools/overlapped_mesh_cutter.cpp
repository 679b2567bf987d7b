/*
 * Cuts hidden triangles out of the listed objects and joins meshes by material. Both cuts go
 * through `KeepShowing` and differ only in the test they apply to a corner's place in the world.
 * Cutting gives a renderer a new mesh, while merging works on baked copies, leaves the listed
 * objects as they are and hands each result to `combined`.
 */
#include "game/terrain/tools/overlapped_mesh_cutter.h"

#include <span>

#include "engine/core/log.h"
#include "engine/heightfield/terrain.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace {

/// A listed object, and the hull that it wears for as long as the cutting lasts.
struct CutObject {
    explicit CutObject(Node& object)
        : meshFilter(object.Require<MeshRenderer>()),
          meshCollider(object.Add<MeshCollider>().Set(meshFilter.mesh, true)) {}
    // A copy would destroy the same collider a second time.
    CutObject(const CutObject&) = delete;
    ~CutObject() { meshCollider.DestroyNow(); }

    // Must stay declared before `meshCollider`, which is built from this renderer's mesh; members
    // are initialised in the order of declaration.
    MeshRenderer& meshFilter;
    MeshCollider& meshCollider;
};

/// Keeps the triangles that have a corner for which `shows(worldPoint)` holds.
template <class Test>
void KeepShowing(MeshRenderer& renderer, Test shows) {
    if (!renderer.mesh) return;
    const Mesh& whole = *renderer.mesh;
    const auto cut = std::make_shared<Mesh>();
    // All vertices are kept, even those that no triangle uses any more, so the indices need no
    // renumbering.
    cut->vertices = whole.vertices;
    for (int i = 0; i < whole.TriangleCount(); ++i) {
        const auto corners = std::span(whole.indices).subspan(3 * i, 3);
        const auto cornerShows = [&](uint32_t index) {
            return shows(renderer.node.TransformPoint(whole.vertices.at(index).position));
        };
        if (std::ranges::any_of(corners, cornerShows))
            cut->indices.insert(cut->indices.end(), corners.begin(), corners.end());
    }
    renderer.mesh = cut;
}

void CutMesh(MeshRenderer& renderer, const MeshCollider& overlapping) {
    constexpr float kTolerance = 0.01f;  ///< Metres.
    // For a point inside the hull the closest point is the point itself, at distance 0. The
    // tolerance also counts corners up to 1 cm outside as hidden.
    KeepShowing(renderer, [&](Vec3 point) { return Distance(overlapping.ClosestPoint(point), point) > kTolerance; });
}

void CutMeshByHeight(MeshRenderer& renderer, const Terrain& terrain) {
    KeepShowing(renderer, [&](Vec3 point) { return point.y > terrain.SampleHeight(point); });
}

}  // namespace

bool OverlappedMeshCutter::ListIsWhole() const {
    const bool whole = std::ranges::all_of(GameobjectsToProcess, [](const Ref<Node>& object) { return bool(object); });
    if (!whole) Log::Error("One of objects in -Gameobjects To Process- array is null");
    return whole;
}

bool OverlappedMeshCutter::ListIsFilled() const {
    if (GameobjectsToProcess.empty()) Log::Error("Fill -GameObjects to process- array");
    return !GameobjectsToProcess.empty() && ListIsWhole();
}

void OverlappedMeshCutter::CutOverlappingMeshes() {
    if (!ListIsFilled()) return;
    // A deque builds its elements in place and never moves them as it grows at the end, which this
    // type needs because it cannot be copied.
    std::deque<CutObject> objects;
    for (const Ref<Node>& object : GameobjectsToProcess) objects.emplace_back(*object);
    for (CutObject& cut : objects) {
        for (const CutObject& other : objects) {
            // An object lies inside its own hull and would lose everything. Comparing renderers
            // also covers an object that is listed twice.
            if (&cut.meshFilter == &other.meshFilter) continue;
            if (cut.meshCollider.WorldBounds().Intersects(other.meshCollider.WorldBounds())) {
                // The hulls were made from the meshes before any cut, so what is cut first does
                // not change what the others lose.
                CutMesh(cut.meshFilter, other.meshCollider);
            }
        }
    }
}

void OverlappedMeshCutter::CutMeshesUnderTerrains() {
    if (!ListIsFilled()) return;
    if (!Terrain::Active()) return Log::Error("No terrains in scene");
    for (const Ref<Node>& object : GameobjectsToProcess) {
        for (Terrain* terrain : Terrain::All()) {
            const Vec2 place = terrain->Place(object->Position());
            if (place.x > 0 && place.y > 0 && terrain->Covers(object->Position())) currentTerrain = terrain;
        }
        if (currentTerrain) CutMeshByHeight(object->Require<MeshRenderer>(), *currentTerrain);
    }
}

void OverlappedMeshCutter::MergeMeshes() {
    // Unlike the cuts, this passes over an empty list without logging.
    if (GameobjectsToProcess.empty() || !ListIsWhole()) return;
    Node& root = Node::Create("Combined");
    Node& copies = root.AddChild("Copies");
    for (const Ref<Node>& object : GameobjectsToProcess) {
        for (const MeshRenderer* part : ShownMeshes(*object)) {
            const auto placed = std::make_shared<Mesh>();
            // Works the part's placement into the vertices, so that parts from different nodes can
            // share one mesh.
            placed->Append(part->Baked(), part->node.Matrix());
            AddMesh(copies, placed, part->material);
        }
    }
    // The qualifier reaches the free function, which the member of the same name hides.
    const std::vector<Ref<MeshRenderer>> merged = ::MergeMeshes(root);
    // The copies are needed until the merge is done, and are gone before any listener hears of the
    // result.
    copies.DestroyNow();
    for (const Ref<MeshRenderer>& renderer : merged) combined(renderer->node, renderer->mesh);
}
