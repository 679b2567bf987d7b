// A mesh's own triangles as a shape. The search tree is built once for a mesh and shared by every scale of it.
#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <btBulletCollisionCommon.h>

#include <map>

#include "engine/physics/shape.h"
#include "engine/render/mesh.h"

namespace physics {
namespace {

// Bullet reads the points and indices in place, so they are copied here and must not change
// afterwards. The members are declared so that each is destroyed before what it points to.
struct TriangleTree {
    explicit TriangleTree(const Mesh& mesh) : indices(mesh.indices.begin(), mesh.indices.end()) {
        for (const Vertex& vertex : mesh.vertices) points.push_back(vertex.position);
        array = std::make_unique<btTriangleIndexVertexArray>(mesh.TriangleCount(), indices.data(), 3 * sizeof(int),
                                                             points.size(), &points.front().x, sizeof(Vec3));
        shape = std::make_unique<btBvhTriangleMeshShape>(array.get(), true);
        // Lets contacts on edges shared by two triangles be corrected. The shape keeps a pointer
        // to the map.
        btGenerateInternalEdgeInfo(shape.get(), &edges);
    }

    static std::shared_ptr<TriangleTree> Of(const Mesh& mesh) {
        // Weak pointers let a tree go with the last shape that uses it; its dead entry is swept
        // out when another tree is built. A mesh with a new stamp gets a new tree.
        static std::map<uint64_t, std::weak_ptr<TriangleTree>> trees;
        if (auto tree = trees[mesh.Stamp()].lock()) return tree;
        std::erase_if(trees, [](const auto& entry) { return entry.second.expired(); });
        auto tree = std::make_shared<TriangleTree>(mesh);
        trees[mesh.Stamp()] = tree;
        return tree;
    }

    std::vector<int> indices;
    std::vector<Vec3> points;
    btTriangleInfoMap edges;
    std::unique_ptr<btTriangleIndexVertexArray> array;
    std::unique_ptr<btBvhTriangleMeshShape> shape;
};

class Triangles : public Shape {
public:
    Triangles(const Mesh& mesh, Vec3 scale) : tree_(TriangleTree::Of(mesh)), scale_(scale) {
        bounds = mesh.LocalBounds().Transformed(Compose({}, {}, scale));
        solid = std::make_unique<btScaledBvhTriangleMeshShape>(tree_->shape.get(), ToBullet(scale));
    }

    void Cast(Sweep& sweep) const override {
        float near = 0;
        float far = sweep.hit.distance;
        if (!bounds.Grown(sweep.radius + kSlack).Clip(sweep.ray, near, far)) return;
        Visitor visitor(scale_, [&](const Triangle& triangle, int index) { sweep.Against(triangle, index); });
        // The tree is unscaled, so ray and reach are divided by the scale, and Visitor scales each
        // triangle back up for the test. A reach of 0.5 at scale 2 is 0.25 here; abs keeps it
        // positive when mirrored.
        const Vec3 reach = (sweep.radius + kSlack) / glm::abs(scale_);
        tree_->shape->performConvexcast(&visitor, ToBullet(sweep.ray.At(near) / scale_),
                                        ToBullet(sweep.ray.At(far) / scale_), ToBullet(-reach), ToBullet(reach));
    }

    Vec3 ClosestPoint(Vec3 point, float reach) const override {
        // Collider::ClosestPoint passes an infinite reach. The distance to the centre plus the
        // diagonal covers the whole mesh: 10 away with a diagonal of 4 gives 14.
        reach = std::min(reach, Distance(point, bounds.Center()) + Length(bounds.Size()));
        // Starts further off than reach, 29 for a reach of 14, so any triangle in range replaces
        // it. If none does, the result's distance shows that nothing was found.
        Vec3 closest = point + kUp * (2 * reach + 1);
        Visitor visitor(scale_, [&](const Triangle& triangle, int) {
            const Vec3 onTriangle = triangle.ClosestPoint(point);
            if (SqrLength(onTriangle - point) < SqrLength(closest - point)) closest = onTriangle;
        });
        const Bounds area = Bounds::Around(point / scale_, reach / glm::abs(scale_));
        tree_->shape->processAllTriangles(&visitor, ToBullet(area.min), ToBullet(area.max));
        return closest;
    }

private:
    static constexpr float kSlack = 0.01f;

    /// Hands on each triangle at its scale, facing outwards even when mirrored.
    template <class Call>
    struct Visitor : btTriangleCallback {
        Visitor(Vec3 scale, Call call) : scale(scale), call(call) {}
        void processTriangle(btVector3* corners, int, int index) override {
            // An odd number of negative axes turns triangles inside out, and swapping two corners
            // turns them back. Two negative axes amount to a rotation and need no swap.
            const bool mirrored = scale.x * scale.y * scale.z < 0;
            const auto corner = [&](int i) { return FromBullet(corners[i]) * scale; };
            call(Triangle{corner(0), corner(mirrored ? 2 : 1), corner(mirrored ? 1 : 2)}, index);
        }
        Vec3 scale;
        Call call;
    };

    std::shared_ptr<TriangleTree> tree_;
    Vec3 scale_;
};

}  // namespace

std::unique_ptr<Shape> MakeTriangles(const std::shared_ptr<const Mesh>& mesh, Vec3 scale) {
    return std::make_unique<Triangles>(*mesh, scale);
}

}  // namespace physics
