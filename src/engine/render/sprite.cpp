/*
 * Gives flat pictures their mesh and place for each view. Sprites and glows share one unit square
 * and differ only in how they place and scale it, while a projector builds its own mesh from the
 * terrain's points and keeps it until the ground or its own placing changes.
 */
#include "engine/render/sprite.h"

#include <array>

#include "engine/heightfield/terrain.h"
#include "engine/render/view.h"
#include "engine/scene/assets.h"

namespace {

const Mesh* UnitSquare() {
    // Never deleted, so the pointers handed out in placed meshes stay good to the end of the
    // program.
    static const Mesh* square = [] {
        const auto corner = [](float u, float v) { return Vertex{{u - 0.5f, v - 0.5f, 0}, kBack, {u, v}}; };
        auto* mesh = new Mesh;
        mesh->AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
        return mesh;
    }();
    return square;
}

}  // namespace

PlacedMesh Sprite::ShapeFor(const View& view) {
    // The tint is multiplied with the material's own colour, not the last override, so it does not
    // build up from call to call.
    overrides.Set("_Color", color * material->Get<Color>("_Color"));
    texture ? overrides.Set("_MainTex", texture) : overrides.Remove("_MainTex");
    const Mat4 frame = facesCamera ? Compose(node.Position(), view.pose.rotation, node.WorldScale()) : node.Matrix();
    return {UnitSquare(), frame * Compose({}, {}, Vec3(size, 1))};
}

Glow::Glow() {
    material = Assets::Cached<Material>("Materials/Glow", [] {
        Material glow("glow");
        glow.blend = Blend::Additive;
        glow.order = 1;
        return glow;
    });
}

PlacedMesh Glow::ShapeFor(const View& view) {
    constexpr float kShareOfPicture = 0.18f;
    constexpr float kClearance = 0.35f;  // Drawn this much nearer, so that the lamp's own housing does not cut it.
    // Written as a negated comparison so that a brightness that is not a number is turned away
    // too.
    if (!(brightness > 0.001f)) return {};
    overrides.Set("_Color", color);
    const Vec3 center = MoveTowards(node.Position(), view.pose.position, kClearance);
    // Where the view is 10 m high, brightness 1 gives 1.8 m; brightness 5 counts as 2 and gives
    // 3.6 m.
    const float size = view.HeightAt(center) * kShareOfPicture * std::min(brightness, 2.0f);
    return size > 0 ? PlacedMesh{UnitSquare(), Compose(center, view.pose.rotation, Vec3(size))} : PlacedMesh();
}

Projector::Projector() {
    material = std::make_shared<Material>("projector");
    material->blend = Blend::Alpha;
    material->decal = true;
}

bool Projector::LaidAsBefore(const Laid& now) const {
    return laid_.ground.lock() == now.ground.lock() && laid_.revision == now.revision &&
           laid_.groundPlace == now.groundPlace && laid_.place == now.place && laid_.right == now.right &&
           laid_.size == now.size;
}

PlacedMesh Projector::ShapeFor(const View&) {
    constexpr int kMostCells = 64;
    constexpr float kLift = 0.06f;
    const Terrain* terrain = Terrain::Active();
    if (!terrain || !(orthographicSize > 0)) return {};
    // Points at the member mesh, so it also shows what is laid further down. The vertices are
    // relative to the terrain, hence its position here.
    const PlacedMesh shape{&mesh_, Compose(terrain->node.Position())};
    Laid now{terrain->data,
             terrain->data->HeightEdits().Revision(),
             terrain->node.Position(),
             node.Position(),
             XZ(node.Right()),
             orthographicSize};
    if (LaidAsBefore(now)) return shape;
    // Stays empty until the new mesh is complete, so that leaving early makes the next call try
    // again.
    laid_ = {};

    // The ground's own points are used, so that the picture lies on it exactly.
    const Heightfield& data = *terrain->data;
    const Vec2 middle = terrain->Place(node.Position());
    const Vec2 right = Normalized(XZ(node.Right()));
    const Vec2 ahead(-right.y, right.x);
    // Half the side of the upright square around the turned one: 5 unturned, but about 7.07 for
    // the same size at 45 degrees.
    const Vec2 reach = (glm::abs(right) + glm::abs(ahead)) * orthographicSize;
    const GridRect area =
        GridRect{(middle - reach) / data.CellSize(), (middle + reach) / data.CellSize() + 1.0f}.Within(
            {{0, 0}, Int2(data.Resolution() - 1)});
    if (area.Empty()) return {};
    // Skips ground points under a large picture: 200 cells across give step 4 and so 50 quads.
    const int step = area.Size().x / kMostCells + 1;
    const auto corner = [&](int x, int z) {
        const Vec3 point = data.Point(area.min.x + x * step, area.min.y + z * step);
        // The middle lands on 0.5, and with a size of 5 a point 5 m to the right lands on 5 / 10 +
        // 0.5 = 1.
        const Vec2 offset = (XZ(point) - middle) / (2 * orthographicSize);
        // Wider steps follow the ground less closely, so the lift grows with them, to 0.24 at step
        // 4.
        return Vertex{point + kUp * (kLift * step), kUp, Vec2(glm::dot(offset, right), glm::dot(offset, ahead)) + 0.5f};
    };
    mesh_.Clear();
    ForEachCell({{0, 0}, (area.Size() + step - 1) / step}, [&](int x, int z) {
        const std::array<Vertex, 4> quad{corner(x, z), corner(x, z + 1), corner(x + 1, z + 1), corner(x + 1, z)};
        // The picture fills uv 0..1. A turned one leaves the corners of the ground's square bare, and a quad wholly
        // to one side of it would only be handed over to show nothing.
        Vec2 low(kInfinity), high(-kInfinity);
        for (const Vertex& vertex : quad) {
            low = glm::min(low, vertex.uv);
            high = glm::max(high, vertex.uv);
        }
        if (glm::any(glm::lessThan(high, Vec2(0))) || glm::any(glm::greaterThan(low, Vec2(1)))) return;
        mesh_.AddQuad(quad[0], quad[1], quad[2], quad[3]);
    });
    mesh_.Weld();
    laid_ = std::move(now);
    return shape;
}
