/*
 * Turns a placed node at random, then fits it to the terrain. ApplyRandomRotation remembers the
 * rotation it sets, and Align returns to it before tilting the node to the slope, so that tilts
 * don't add up. Align then hands over to the sinking or puts the node on the ground, and adds
 * verticalOffset last.
 */
#include "game/editor/placement_settings.h"

#include "game/editor/level_editor_tools.h"
#include "game/editor/tools/portable_math.h"
#include "game/terrain/tools/guides.h"

void PlacementSettings::ApplyRandomRotation(Random& random) {
    // All three are drawn whatever the flags say, so switching one axis off doesn't shift the
    // numbers that later users of the same generator get.
    const Vec3 drawn{random.Int(0, 360), random.Int(0, 360), random.Int(0, 360)};
    const Vec3 now = node.WorldEuler();
    upright_ = portable::Euler({randomX ? drawn.x : now.x, randomY ? drawn.y : now.y, randomZ ? drawn.z : now.z});
    node.SetRotation(*upright_);
}

void PlacementSettings::Align(const Terrain& terrain) {
    if (alignByNormal && upright_) node.SetRotation(*upright_);
    if (alignByNormal) LevelEditorTools::AlignByNormal(terrain, node);
    HideLowerPartUnderTerrain ? MakeAllVerticesBeUnderTerrain(terrain)
                              : node.SetPosition(terrain.OnGround(node.Position()));
    node.Move(kUp * verticalOffset);
}

void PlacementSettings::DrawGuides() const {
    constexpr Color kRed{1, 0, 0, 0.5f};
    if (!HideLowerPartUnderTerrain) return;
    DrawGuideBox(Bounds::Around(node.Position() + kUp * cullingPlaneHeight, Flat(Vec3(planeSize / 2))), kRed);
    for (const Vec3& vertex : vertices) {
        if (vertex[int(upAxis)] < cullingPlaneHeight)
            DrawGuideBox(Bounds::Around(node.TransformPoint(vertex), Vec3(verticesSize)), kRed);
    }
}

void PlacementSettings::MakeAllVerticesBeUnderTerrain(const Terrain& terrain) {
    constexpr float kStartHeight = 10;  // Metres above the ground.
    constexpr float kStep = 0.1f;
    constexpr int kMostSteps = 10000;
    if (randomX || randomZ) return;

    // The object only moves down, so the ground under each vertex is looked up once.
    Vec3 position = terrain.OnGround(node.Position()) + kUp * kStartHeight;
    float highest = kInfinity;
    for (const Vec3& vertex : vertices) {
        if (vertex[int(upAxis)] >= cullingPlaneHeight) continue;
        const Vec3 offset = node.TransformVector(vertex);
        // The node height at which this vertex just touches the ground. Ground at 5 and an offset
        // of 2 allow 3, ground at 3 and an offset of -1 allow 4; the smaller, 3, suits both.
        highest = std::min(highest, terrain.OnGround(position + offset).y - offset.y);
    }
    for (int step = 0; step < kMostSteps && position.y > highest; ++step) position.y -= kStep;
    node.SetPosition(position);
}
