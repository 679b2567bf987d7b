/*
 * Lays a thin decal mesh of wheel tracks over the terrain's grid around the eye. ShapeFor calls
 * LayAround when the eye has moved far enough; that has Survey find each grid corner's position
 * relative to the trail, and turns those into texture coordinates and fading alpha. Setting
 * another trail, terrain or layer does not lay the tracks anew by itself.
 */
#include "content/world/trail_wear.h"

#include <map>

#include "engine/heightfield/terrain.h"
#include "engine/math/noise.h"
#include "engine/render/view.h"
#include "engine/scene/assets.h"

namespace {

// All in metres.
constexpr float kReach = 40;
constexpr float kSlack = 8;  ///< How far the eye may move before the tracks are laid anew.
constexpr Vec2 kTile{4.4f, 32};
constexpr float kHalfGauge = 0.88f;

Texture Tracks() {
    constexpr Color kRut = Color::Hex(0xb4aca8);
    return Texture::Painted({128, 256}, [&](Vec2 uv) {
        const float across = (uv.x - 0.5f) * kTile.x;
        const auto pair = [&](float wander, float width, int seed) {
            // The noise varies with `uv.y` alone, so both ruts wander together, and it tiles, so
            // the texture can repeat along the trail.
            const float middle = wander * TilingNoise({0.3f, uv.y}, {2, 2}, 2, seed);
            // Folding with two std::abs calls draws both ruts at once: the value is 0 at 0.88 m on
            // either side of the middle.
            return SmoothRamp(width, 0.3f * width, std::abs(std::abs(across - middle) - kHalfGauge));
        };
        const float streaks = 0.75f + 0.9f * TilingNoise(uv, {32, 8}, 2, 1);
        // White leaves the ground unchanged, since the material multiplies. A second, fainter pair
        // strays further than the first.
        return Lerp(kWhite, kRut, streaks * (0.8f * pair(0.3f, 0.4f, 2) + 0.35f * pair(1.3f, 0.18f, 5)));
    });
}

/// Where a point of the terrain lies against the trail.
struct Bearing {
    float distance = kInfinity;
    Vec2 place;  ///< To the right, and along.
    float height = 0;
};
using Bearings = std::map<std::pair<int, int>, Bearing>;

Bearings Survey(const Trail& trail, Vec2 cell, Vec3 eye) {
    // One cell more than half the texture's width, so that quads across its edge still get all
    // their corners.
    const float halfWidth = kTile.x / 2 + cell.x;
    Bearings bearings;
    for (size_t i = 0; i < trail.points.size(); ++i) {
        // The slack is added so that after a move of 8 m the tracks still reach 40 m from the eye.
        if (Distance(trail.points[i], eye) > kReach + kSlack) continue;
        const float along = trail.spacing * float(i);
        const Pose toTrail = trail.PoseAt(along).Inverted();
        const Vec2 middle = XZ(trail.points[i]);
        ForEachCell({Int2((middle - halfWidth) / cell), Int2((middle + halfWidth) / cell) + 2}, [&](int x, int z) {
            const Vec2 local = XZ(toTrail * AtHeight(Vec2(x, z) * cell, 0));
            if (std::abs(local.x) > halfWidth) return;
            Bearing& bearing = bearings[{x, z}];
            // Neighbouring trail points cover the same corners, and the nearest one wins. Adding
            // `along` to the local offset gives a distance along the whole trail.
            if (Length(local) < bearing.distance) bearing = {Length(local), local + Vec2(0, along), trail.points[i].y};
        });
    }
    return bearings;
}

}  // namespace

void TrailWear::OnCreate() {
    material = Assets::Cached<Material>("Scenery/TrailWear", [] {
        Material wear("trail_wear");
        wear.blend = Blend::Multiply;
        wear.decal = true;
        wear.order = -1;
        wear.Set("_Reach", kReach);
        wear.Set("_MainTex", std::make_shared<Texture>(Tracks()));
        return wear;
    });
}

PlacedMesh TrailWear::ShapeFor(const View& view) {
    // `laidAround_` starts at infinity, so the first view with a terrain lays the tracks at once.
    if (terrain && Distance(view.pose.position, laidAround_) > kSlack) LayAround(view.pose.position);
    return {mesh_.indices.empty() ? nullptr : &mesh_};
}

void TrailWear::LayAround(Vec3 eye) {
    constexpr float kFadeAtEnds = 6;  ///< Metres. It also hides the seam of a circuit.
    const Heightfield& data = *terrain->data;
    const Bearings bearings = Survey(trail, data.CellSize(), eye);
    const auto corner = [&](int x, int z) -> std::optional<Vertex> {
        const auto found = bearings.find({x, z});
        if (found == bearings.end()) return std::nullopt;
        const Bearing& bearing = found->second;
        const Vec3 point = data.Point(x, z);
        // The height test keeps tracks off ground 1 m or more below the trail's line, as in a gap
        // that the trail crosses level.
        const bool worn = data.Layers().at(data.MainLayerAt(XZ(point))).name == layer && bearing.height - point.y < 1;
        // Counts from the nearer end: 0 at 2 m, a half at 5 m and 1 at 8 m.
        const float fade = (std::min(bearing.place.y, trail.Length() - bearing.place.y) - 2) / kFadeAtEnds;
        return Vertex{point, kUp, bearing.place / kTile + Vec2(0.5f, 0), kWhite.WithAlpha(worn ? fade : 0)};
    };
    mesh_.Clear();
    for (const auto& entry : bearings) {
        const auto [x, z] = entry.first;
        const std::array quad{corner(x, z), corner(x, z + 1), corner(x + 1, z + 1), corner(x + 1, z)};
        // The first corner is the entry itself and so exists; the others may lie outside the
        // survey.
        if (quad[1] && quad[2] && quad[3]) mesh_.AddQuad(*quad[0], *quad[1], *quad[2], *quad[3]);
    }
    mesh_.Weld();
    laidAround_ = eye;
}
