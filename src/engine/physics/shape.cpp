// Sweeps, and the convex shapes.
#include "engine/physics/shape.h"

#include <LinearMath/btConvexHullComputer.h>
#include <btBulletCollisionCommon.h>

#include "engine/render/mesh.h"

namespace physics {
namespace {

constexpr float kProbeSpacing = 0.6f;
constexpr int kMaxProbeGaps = 8;
constexpr float kMargin = 0.01f;

// A length of 1 m gives 2 gaps and 0 gives none. At 12 m the 20 gaps are cut to 8, so long sides
// are probed more thinly.
int ProbeGaps(float length) {
    return std::min(CeilToInt(length / kProbeSpacing), kMaxProbeGaps);
}

// A core box with a rounding around it. A core without size makes a sphere, and one with a single
// long axis a capsule.
class RoundedBox : public Shape {
public:
    RoundedBox(Vec3 extents, float rounding) : core_(Bounds::Around({}, extents)) {
        bounds = core_.Grown(rounding);
        probeRadius = rounding;
        solid = MakeSolid(extents, rounding);
        const glm::ivec3 gaps(ProbeGaps(2 * extents.x), ProbeGaps(2 * extents.y), ProbeGaps(2 * extents.z));
        for (int z = 0; z <= gaps.z; ++z) {
            ForEachCell({{0, 0}, {gaps.x + 1, gaps.y + 1}}, [&](int x, int y) {
                // Keeps the points on the core's surface. Along an axis without length, every
                // point is outermost.
                const bool outermost = x == 0 || y == 0 || z == 0 || x == gaps.x || y == gaps.y || z == gaps.z;
                // An axis without gaps divides by 1 instead of 0 and keeps its single layer.
                if (outermost) probes.push_back(core_.min + core_.Size() * Vec3(x, y, z) / Vec3(glm::max(gaps, 1)));
            });
        }
    }

    void Cast(Sweep& sweep) const override {
        sweep.AgainstConvex([this](Vec3 point) { return core_.ClosestPoint(point); }, probeRadius);
    }

    Vec3 ClosestPoint(Vec3 point, float) const override {
        // Goes from the core towards the point by at most the rounding, so a point within the
        // rounding is its own answer.
        return MoveTowards(core_.ClosestPoint(point), point, probeRadius);
    }

private:
    static std::unique_ptr<btCollisionShape> MakeSolid(Vec3 extents, float rounding) {
        if (rounding == 0) {
            // Bullet counts the margin as part of the half extents. A flat box therefore becomes 2
            // cm thick in the simulation, while casts still meet the exact core.
            auto box = std::make_unique<btBoxShape>(ToBullet(glm::max(extents, kMargin)));
            box->setMargin(kMargin);
            return box;
        }
        // Bullet's capsule length leaves out the round ends: a half extent of 0.5 with rounding
        // 0.5 gives length 1 and 2 m from tip to tip.
        if (extents.x > 0) return std::make_unique<btCapsuleShapeX>(rounding, 2 * extents.x);
        if (extents.y > 0) return std::make_unique<btCapsuleShape>(rounding, 2 * extents.y);
        if (extents.z > 0) return std::make_unique<btCapsuleShapeZ>(rounding, 2 * extents.z);
        return std::make_unique<btSphereShape>(rounding);
    }

    Bounds core_;
};

class Hull : public Shape {
public:
    explicit Hull(const std::vector<Vec3>& points) {
        btConvexHullComputer hull;
        hull.compute(&points.front().x, sizeof(Vec3), static_cast<int>(points.size()), 0, 0);
        const auto corner = [&](int index) { return FromBullet(hull.vertices[index]); };
        for (int i = 0; i < hull.vertices.size(); ++i) {
            probes.push_back(corner(i));
            bounds.Add(corner(i));
        }
        for (int i = 0; i < hull.edges.size(); ++i) {
            const int from = hull.edges[i].getSourceVertex();
            const int to = hull.edges[i].getTargetVertex();
            // The hull lists every edge once in each direction, and this takes one of the two.
            const int gaps = from < to ? ProbeGaps(Distance(corner(from), corner(to))) : 0;
            // Inner points only, as the corners are probes already. An edge of 1.5 m has 3 gaps
            // and gains points at 1/3 and 2/3.
            for (int gap = 1; gap < gaps; ++gap) probes.push_back(Lerp(corner(from), corner(to), float(gap) / gaps));
        }
        for (int i = 0; i < hull.faces.size(); ++i) {
            const auto* first = &hull.edges[hull.faces[i]];
            const int apex = first->getSourceVertex();
            // Fans the face out from its first corner: A B C D becomes A B C and A C D, and the
            // edge back to A ends the loop.
            for (auto* edge = first->getNextEdgeOfFace(); edge->getTargetVertex() != apex;
                 edge = edge->getNextEdgeOfFace()) {
                faces_.push_back({corner(apex), corner(edge->getSourceVertex()), corner(edge->getTargetVertex())});
            }
        }
        solid = std::make_unique<btConvexHullShape>(hull.vertices[0].m_floats, hull.vertices.size());
        solid->setMargin(kMargin);
    }

    void Cast(Sweep& sweep) const override {
        for (const Triangle& face : faces_) sweep.Against(face);
    }

    Vec3 ClosestPoint(Vec3 point, float) const override {
        std::optional<Vec3> closest;
        for (const Triangle& face : faces_) {
            // The closest point of the hull lies on a face that the point is in front of. If there
            // is none, the point is inside, and its closest point in the bounds is itself.
            if (Dot(point - face.a, face.Normal()) <= 0) continue;
            const Vec3 onFace = face.ClosestPoint(point);
            if (!closest || SqrLength(onFace - point) < SqrLength(*closest - point)) closest = onFace;
        }
        return closest.value_or(bounds.ClosestPoint(point));
    }

private:
    std::vector<Triangle> faces_;
};

}  // namespace

bool Sweep::Record(float distance, Vec3 point, Vec3 normal) {
    // The distance becomes the limit for later tests, so the nearest surface wins whatever their
    // order. The collider is left for the caller to fill in.
    hit = {{}, point, normal, distance};
    return found = true;
}

void Sweep::Against(const Triangle& triangle, int index) {
    if (radius == 0) {
        const auto distance = triangle.Hit(ray);
        if (!distance || *distance > hit.distance) return;
        Record(*distance, ray.At(*distance), triangle.Normal());
    } else {
        const Vec3 normal = triangle.Normal();
        const float height = Dot(ray.origin - triangle.a, normal);
        const float closing = -Dot(ray.direction, normal);
        // Rules the triangle out by its plane alone: moving away, already past it, or out of
        // reach. From height 5 with radius 1 and closing 0.5, the limit must be at least 8.
        if (closing <= 0 || height < -radius || height - radius > closing * hit.distance) return;
        if (!AgainstConvex([&](Vec3 point) { return triangle.ClosestPoint(point); })) return;
    }
    // Set last, since Record resets the index to -1.
    hit.triangleIndex = index;
}

std::unique_ptr<Shape> MakeRoundedBox(Vec3 extents, float rounding) {
    return std::make_unique<RoundedBox>(extents, rounding);
}

std::unique_ptr<Shape> MakeHull(const Mesh& mesh, Vec3 scale) {
    std::vector<Vec3> points;
    // Scaled before the hull is built, so that probe spacing and margin are in real metres.
    for (const Vertex& vertex : mesh.vertices) points.push_back(vertex.position * scale);
    return std::make_unique<Hull>(points);
}

}  // namespace physics
