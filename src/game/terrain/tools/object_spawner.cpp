/*
 * Walks a grid through the node's box and draws lots at each point for a random copy. The start of
 * play or a request flag sets it off. Requests are cleared as they are read, and spawning comes
 * before deleting, so with both set the new copies go too.
 */
#include "game/terrain/tools/object_spawner.h"

#include "engine/core/log.h"
#include "game/terrain/tools/guides.h"

void ObjectSpawner::OnStart() {
    if (spawnInRuntime && spawnOnStart) Spawn();
}

void ObjectSpawner::OnFrame() {
    if (std::exchange(spawn, false)) Spawn();
    if (std::exchange(deleteChildren, false)) {
        // Goes through a copy of the list, because destroying a child changes the children.
        for (Node* copy : std::vector(node.Children())) copy->DestroyNow();
    }
    DrawGuides();
}

Bounds ObjectSpawner::Box() const {
    return Bounds::Around(node.Position(), node.WorldScale() / 2.0f);
}

void ObjectSpawner::Spawn(Random& random) {
    const Bounds box = Box();
    int count = 0;
    if (resolutionPerMeter > 0 && !objects.empty()) {
        // Rounded up: a side of 5 with a spacing of 2 gives points at 0, 2 and 4 from the low
        // corner.
        const glm::ivec3 points(glm::ceil(node.WorldScale() / resolutionPerMeter));
        ForEachCell({{0, 0}, {points.x, points.z}}, [&](int x, int z) {
            for (int y = 0; y < points.y; ++y) count += TrySpawn(box.min + Vec3(x, y, z) * resolutionPerMeter, random);
        });
    }
    Log::Info("Spawned {}", count);
}

bool ObjectSpawner::TrySpawn(Vec3 gridPoint, Random& random) {
    const TemplatePtr& source = random.Pick(objects);
    // Picked before the density roll, so a refused point uses up this draw too. Another order
    // would give another layout for the same seed.
    if (!random.Chance(density)) return false;

    const float half = resolutionPerMeter / 2;
    Vec3 point = gridPoint;
    point.x += random.Float(-half, half);
    point.y += random.Float(-half, half);
    // Scales the height in the world, not in the box: 8 times 0.4 is 3.2, which a box that begins
    // at 4 then refuses.
    point.y *= random.Float(heightRange.x, heightRange.y);
    point.z += random.Float(-half, half);
    const Bounds box = Box();
    if (!box.Contains(point)) return false;

    Vec3 angles;
    for (int axis = 0; axis < 3; ++axis) angles[axis] = random.Float(0, rotationRange[axis]);
    // The tested box is centred on the node, but copies are raised by half its height, so they
    // fill the space above the node that `DrawGuides` outlines.
    Node& copy = Instantiate(source, Pose{point + kUp * box.Extents().y, Euler(angles)});
    copy.SetLocalScale(Vec3(random.Float(scaleRange.x, scaleRange.y) * scaleMulti));
    copy.SetParent(&node);
    return true;
}

void ObjectSpawner::DrawGuides() const {
    const Vec3 extents = Box().Extents();
    DrawGuideBox(Bounds::Around(node.Position() + kUp * extents.y, extents));
}
