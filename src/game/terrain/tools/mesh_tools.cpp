/*
 * Builds planes, digs a pit in a heightfield, counts meshes and paints vertices. One builder of
 * tiles serves both kinds of plane. The pit's methods share its bounds, given in height points:
 * `LowerTerrain` digs inside them, while `CreatePlane` starts its cover one point outside. The
 * painter takes a mesh of its own at the start, gathers red in `colors`, and has `apply` copy that
 * list to the mesh each frame.
 */
#include "game/terrain/tools/mesh_tools.h"

#include <span>

#include "engine/core/log.h"
#include "engine/heightfield/terrain.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"

namespace {

/// Empty for tiles without a size.
MeshPtr TiledPlane(Vec2 size, Vec2 tile) {
    constexpr float kUvPerMetre = 0.01f;
    const auto mesh = std::make_shared<Mesh>();
    if (tile.x <= 0 || tile.y <= 0) return mesh;
    // Rounded up, so a width of 50 with tiles of 20 gives three columns; the minimum below cuts
    // the third to 10.
    const Int2 tiles(glm::ceil(size / tile));
    ForEachCell({{0, 0}, {tiles.y, tiles.x}}, [&](int row, int column) {
        // Tiles share no vertices: each adds four of its own, and its indices count from here.
        const auto first = static_cast<uint32_t>(mesh->vertices.size());
        for (const Vec2& corner : {Vec2(0, 0), {1, 0}, {1, 1}, {0, 1}}) {
            const Vec2 place = glm::min((Vec2(column, row) + corner) * tile, size);
            mesh->vertices.push_back({AtHeight(place, 0), kUp, place * kUvPerMetre});
        }
        mesh->indices.insert(mesh->indices.end(), {first + 2, first + 1, first, first, first + 3, first + 2});
    });
    return mesh;
}

}  // namespace

void CreateMesh::CreatePlane() {
    node.GetOrAdd<MeshRenderer>().mesh = TiledPlane({meshWidth, meshHeight}, Vec2(float(tileSize)));
}

void MudTest::LowerTerrain() {
    Heightfield& data = *node.Require<Terrain>().data;
    // The upper bound is exclusive, so 10 and 20 lower points 11 to 19. `Within` clips the pit to
    // the grid.
    const GridRect pit = GridRect{{xStart + 1, yStart + 1}, {xEnd, yEnd}}.Within(data.Heights().Area());
    Grid<float> heights = data.Heights().Cut(pit);
    for (float& height : heights.Values()) height -= amount;
    data.SetHeights(pit.min, heights);
}

void MudTest::ShowVerts() {
    constexpr float kSeconds = 5;
    const Heightfield& data = *node.Require<Terrain>().data;
    ForEachCell(data.Heights().Area(), [&](int x, int z) {
        const Vec3 point = node.Position() + data.Point(x, z);
        DebugLines::Draw(point, point + kUp, {1, 0, 0}, kSeconds);
    });
}

void MudTest::CreatePlane() {
    constexpr float kSunk = 0.1f;  ///< Metres.
    const Heightfield& data = *node.Require<Terrain>().data;
    // A plane that exists is reshaped, so repeated calls do not pile up nodes.
    if (!plane) plane = Node::Create("MudPlane");
    meshWidth = float(xEnd - xStart + 2) / float(data.Resolution()) * data.Size().x;
    meshHeight = float(yEnd - yStart + 2) / float(data.Resolution()) * data.Size().z;
    // The whole flat cover takes its height from this single point outside the pit, less 0.1 m.
    plane->SetPosition(node.Position() + data.Point(xStart - 1, yStart - 1) + kDown * kSunk);
    auto& renderer = plane->GetOrAdd<MeshRenderer>();
    renderer.mesh = TiledPlane({meshWidth, meshHeight}, Vec2(tileSize));
    if (planeMat) renderer.material = planeMat;
}

void ListMeshVertCount::OnEnable() {
    size_t vertices = 0;
    size_t indices = 0;
    for (const Ref<MeshRenderer>& renderer : node.GetAllInChildren<MeshRenderer>(Hidden::Include)) {
        if (!renderer->mesh) continue;
        vertices += renderer->mesh->vertices.size();
        indices += renderer->mesh->indices.size();
    }
    Log::Info("{} Vertices {}  Triangles {}", node.name, vertices, indices);
}

void VertexColorTest::OnStart() {
    auto& renderer = node.Require<MeshRenderer>();
    // A mesh of its own, so that painting does not reach other renderers that use the original.
    mesh = renderer.mesh = std::make_shared<Mesh>(renderer.Baked());
    colors.assign(mesh->vertices.size(), colorToSet);
    apply();
}

void VertexColorTest::OnFrame() {
    for (const Ref<Node>& sphere : spheres) {
        const auto hit = Physics::Raycast({sphere->Position(), kDown});
        // Whatever else the ray meets first shields the mesh from that sphere.
        if (!hit || &hit->collider->node != &node) continue;
        // An index outside the mesh would make the span below read beyond its indices.
        if (hit->triangleIndex < 0 || hit->triangleIndex >= mesh->TriangleCount()) continue;
        for (const uint32_t vertex : std::span(mesh->indices).subspan(3 * hit->triangleIndex, 3)) {
            // With a step of 0.1, red goes from none to full in about ten frames. Spheres over the
            // same triangle add up.
            colors.at(vertex).r = Clamp01(colors.at(vertex).r + step);
        }
    }
    apply();
}

void VertexColorTest::apply() {
    // `apply` can be called from outside before `OnStart` has made the mesh.
    if (!mesh) return;
    for (size_t i = 0; i < mesh->vertices.size(); ++i) mesh->vertices[i].color = colors.at(i);
    mesh->Changed();
}
