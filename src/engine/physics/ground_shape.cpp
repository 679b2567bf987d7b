// A heightfield as a shape. Against bodies it is not a skin of triangles but everything below them: each probe of a
// convex shape is pushed out along the slope it is under. So there are no edges to catch on and nothing to fall
// through.
#include "engine/heightfield/heightfield.h"
#include "engine/physics/world.h"

namespace physics {
namespace {

constexpr float kSolidDepth = 20;  ///< How far below its node the ground still pushes.

// What Bullet sees of the ground: a type and a box. It hands out no triangles, so contacts come
// only from GroundContacts, which is registered for this type. The heightfield is held by
// reference and kept alive by the Ground that owns this solid.
struct GroundSolid : btConcaveShape {
    explicit GroundSolid(const Heightfield& data, const Bounds& bounds) : data(data), bounds(bounds) {
        m_shapeType = CUSTOM_CONCAVE_SHAPE_TYPE;
    }
    void getAabb(const btTransform& transform, btVector3& min, btVector3& max) const override {
        // Only the origin of the transform counts, here and in GroundContacts, so the ground never
        // turns. The box reaches below the field so that sunken bodies still form a pair with it:
        // bounds from 0 to 30 at height 5 span -15 to 35.
        min = transform.getOrigin() + ToBullet(bounds.min + kDown * kSolidDepth);
        max = transform.getOrigin() + ToBullet(bounds.max);
    }
    void processAllTriangles(btTriangleCallback*, const btVector3&, const btVector3&) const override {}
    void setLocalScaling(const btVector3&) override {}
    const btVector3& getLocalScaling() const override { return scaling; }
    void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "Ground"; }

    const Heightfield& data;
    Bounds bounds;
    btVector3 scaling{1, 1, 1};
};

class Ground : public Shape {
public:
    explicit Ground(std::shared_ptr<const Heightfield> data) : data_(std::move(data)) {
        bounds = {{}, data_->Size()};
        solid = std::make_unique<GroundSolid>(*data_, bounds);
    }

    /// In stretches about a cell long, so that only the cells along the way are tried.
    void Cast(Sweep& sweep) const override {
        float near = 0;
        float far = sweep.hit.distance;
        if (!bounds.Grown(sweep.radius + kSlack).Clip(sweep.ray, near, far)) return;
        const Vec2 cell = data_->CellSize();
        // The stride is measured along the ray, so a steeper ray takes longer ones. With cells of
        // 1 and a small radius, a level ray of length 10 has stride 2 and five stretches. A
        // vertical ray divides by zero, which makes the stride infinite and leaves one stretch.
        const float stride = 2 * std::max({cell.x, cell.y, sweep.radius}) / Length(XZ(sweep.ray.direction));
        const int stretches = std::max(CeilToInt((far - near) / stride), 1);
        for (int i = 0; i < stretches; ++i) {
            const float from = Lerp(near, far, float(i) / stretches);
            // A hit nearer than the start of this stretch cannot be beaten by anything further
            // along.
            if (from > sweep.hit.distance) return;
            Bounds area;
            area.Add(sweep.ray.At(from));
            area.Add(sweep.ray.At(Lerp(near, far, float(i + 1) / stretches)));
            ForEachTriangle(area.Grown(sweep.radius + kSlack), [&](const Triangle& t) { sweep.Against(t); });
        }
    }

    Vec3 ClosestPoint(Vec3 point, float reach) const override {
        Vec3 closest = bounds.ClosestPoint(point);
        // The first candidate is straight below the point, or the point itself when it is under
        // the surface, however deep. Its distance limits the search: 3 above the ground, only
        // triangles within 3 can be nearer. If reach is shorter still, the result may lie beyond
        // it and need not be the nearest.
        closest.y = std::min(point.y, data_->HeightAt(XZ(point)));
        ForEachTriangle(Bounds::Around(point, Vec3(std::min(reach, Distance(point, closest)))), [&](const Triangle& t) {
            const Vec3 onTriangle = t.ClosestPoint(point);
            if (SqrLength(onTriangle - point) < SqrLength(closest - point)) closest = onTriangle;
        });
        return closest;
    }

private:
    static constexpr float kSlack = 1e-3f;

    template <class Visitor>
    void ForEachTriangle(const Bounds& area, Visitor visit) const {
        const Grid<float>& heights = data_->Heights();
        const Vec2 cell = data_->CellSize();
        // The upper end is exclusive: with cells of 2, an area from 3 to 7 covers cells 1, 2 and
        // 3. The limit below is one less than the number of samples, because each cell also reads
        // the next sample.
        const GridRect cells{Int2(glm::floor(XZ(area.min) / cell)), Int2(glm::floor(XZ(area.max) / cell)) + 1};
        // Heights are stored as fractions of the field's height, so the area's floor is brought to
        // the same unit. Cells wholly below it are skipped; cells above the area are still
        // visited.
        const float lowest = area.min.y / data_->Size().y;
        ForEachCell(cells.Within({{0, 0}, heights.Size() - 1}), [&](int x, int z) {
            if (std::max({heights(x, z), heights(x + 1, z), heights(x, z + 1), heights(x + 1, z + 1)}) < lowest) return;
            for (const Triangle& triangle : data_->CellTriangles(x, z)) visit(triangle);
        });
    }

    std::shared_ptr<const Heightfield> data_;
};

struct Slope {
    Vec3 normal;
    float above;  ///< How far a point is from its plane.
};

/// The slope that bears a point which is `height` above the ground. Over the lip of a cliff that is the ground beyond
/// the lip, since the cliff's own plane runs on into the air there.
Slope SlopeUnder(const Heightfield& data, Vec3 point, float height) {
    const Vec3 normal = data.TriangleAt(XZ(point)).Normal();
    // Turns the height straight up into the distance from the plane: 2 above a slope of 60
    // degrees, where normal.y is 0.5, is 1.
    const Slope below{normal, height * normal.y};
    const Vec2 foot = XZ(point - normal * below.above);
    // A point in the ground, or one whose foot lies off the field, keeps the plane right below it.
    if (height <= 0 || !Rect{{}, XZ(data.Size())}.Contains(foot)) return below;
    const Triangle uphill = data.TriangleAt(foot);
    const Slope beyond{uphill.Normal(), Dot(point - uphill.a, uphill.Normal())};
    // The plane further from the point wins, which is the one that pushes less.
    return beyond.above > below.above ? beyond : below;
}

// Bullet's algorithm for one pair of a convex shape and the ground. It lives as long as the pair
// overlaps and owns the manifold that carries contacts from step to step.
class GroundContacts : public btCollisionAlgorithm {
public:
    GroundContacts(const btCollisionAlgorithmConstructionInfo& info, bool groundFirst)
        : btCollisionAlgorithm(info), groundFirst_(groundFirst) {}
    ~GroundContacts() override {
        if (manifold_) m_dispatcher->releaseManifold(manifold_);
    }

    void processCollision(const btCollisionObjectWrapper* convex, const btCollisionObjectWrapper* ground,
                          const btDispatcherInfo&, btManifoldResult* result) override {
        // From here on the names are right whichever way round Bullet passed the pair.
        if (groundFirst_) std::swap(convex, ground);
        if (!manifold_) {
            manifold_ = m_dispatcher->getNewManifold(convex->getCollisionObject(), ground->getCollisionObject());
        }
        result->setPersistentManifold(manifold_);
        const Heightfield& data = static_cast<const GroundSolid*>(ground->getCollisionShape())->data;
        if (std::exchange(revision_, data.HeightEdits().Revision()) != revision_) manifold_->clearManifold();

        const Shape& shape = *StateOf(*convex->getCollisionShape()).shape;
        const btVector3 corner = ground->getWorldTransform().getOrigin();
        const Rect area{{}, XZ(data.Size())};
        const float near = manifold_->getContactBreakingThreshold();
        for (const Vec3& probe : shape.probes) {
            const Vec3 point = FromBullet(convex->getWorldTransform()(ToBullet(probe)) - corner);
            const float height = point.y - data.HeightAt(XZ(point));
            // Height exceeds the distance to a slope, so the cut allows three radii. With radius
            // 0.1, a probe 0.3 up just touches a slope whose normal.y is 1/3, about 70 degrees.
            if (height > 3 * shape.probeRadius + near || !area.Contains(XZ(point))) continue;
            const auto [normal, above] = SlopeUnder(data, point, height);
            // Bullet wants the normal and the point on the second body, here the ground. A
            // negative distance is penetration: 0.05 above the plane with radius 0.1 gives -0.05.
            result->addContactPoint(ToBullet(normal), corner + ToBullet(point - normal * above),
                                    above - shape.probeRadius);
        }
        result->refreshContactPoints();
    }

    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        // The whole step is allowed; a body that ends up under the surface is pushed out by its
        // probes.
        return 1;
    }
    void getAllContactManifolds(btManifoldArray& manifolds) override {
        if (manifold_) manifolds.push_back(manifold_);
    }

    struct Maker : btCollisionAlgorithmCreateFunc {
        explicit Maker(bool groundFirst) { m_swapped = groundFirst; }
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                       const btCollisionObjectWrapper*,
                                                       const btCollisionObjectWrapper*) override {
            // Bullet destroys the algorithm and returns its memory to the dispatcher, so it must
            // come from there.
            void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(GroundContacts));
            return new (memory) GroundContacts(info, m_swapped);
        }
    };

private:
    btPersistentManifold* manifold_ = nullptr;
    int revision_ = 0;
    bool groundFirst_;
};

}  // namespace

std::unique_ptr<Shape> MakeGround(std::shared_ptr<const Heightfield> data) {
    return std::make_unique<Ground>(std::move(data));
}

void RegisterGroundContacts(btCollisionDispatcher& dispatcher) {
    // The dispatcher keeps only pointers to these, so they are static to outlive it.
    static GroundContacts::Maker convexFirst(false);
    static GroundContacts::Maker groundFirst(true);
    // Bullet numbers its convex types first, so the loop ends at the first one that is not convex.
    // Both orders are registered because a pair may come either way round.
    for (int convex = 0; btBroadphaseProxy::isConvex(convex); ++convex) {
        dispatcher.registerCollisionCreateFunc(convex, CUSTOM_CONCAVE_SHAPE_TYPE, &convexFirst);
        dispatcher.registerCollisionCreateFunc(CUSTOM_CONCAVE_SHAPE_TYPE, convex, &groundFirst);
    }
}

}  // namespace physics
