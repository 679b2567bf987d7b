/*
 * Turns a few places into an evenly spaced line and answers questions about it. Through samples a
 * spline closely, measures it and lays points at equal distances. That even spacing lets PointAt,
 * PoseAt and DistanceAlong convert between distance and index by plain arithmetic, so code that
 * edits `points` has to keep it.
 */
#include "content/world/trail.h"

#include "engine/math/geometry.h"

namespace {

/// Many close points on a spline through the places. Each tangent is scaled to its own leg, so short legs make no
/// loops.
std::vector<Vec2> Spline(const std::vector<Vec2>& places, bool closed) {
    const int count = static_cast<int>(places.size());
    // Indices just outside the list are expected: -1 is the last place of a closed trail and the
    // first of an open one.
    const auto place = [&](int i) { return places[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    // The mean direction of the two legs that meet here. At an open end one of them has no length,
    // so the other decides.
    const auto heading = [&](int i) {
        return Normalized(Normalized(place(i + 1) - place(i)) + Normalized(place(i) - place(i - 1)));
    };
    std::vector<Vec2> curve{places.at(0)};
    for (int leg = 0; leg < (closed ? count : count - 1); ++leg) {
        const float length = Distance(place(leg), place(leg + 1));
        // Control points a third of the leg away make the curve's speed at each place equal to the
        // leg's length.
        const Vec2 out = place(leg) + heading(leg) * (length / 3);
        const Vec2 in = place(leg + 1) - heading(leg + 1) * (length / 3);
        // About one point per metre: a leg of 10.4 m gets 11. Step 0 is left out, as the previous
        // leg ended there.
        for (int step = 1, steps = CeilToInt(length); step <= steps; ++step) {
            const float t = float(step) / float(steps);
            const float s = 1 - t;
            curve.push_back(s * s * (s * place(leg) + 3 * t * out) + t * t * (3 * s * in + t * place(leg + 1)));
        }
    }
    return curve;
}

}  // namespace

Trail Trail::Through(const std::vector<Vec2>& places, bool closed) {
    const std::vector<Vec2> curve = Spline(places, closed);
    std::vector<float> reached{0};
    for (size_t i = 1; i < curve.size(); ++i) reached.push_back(reached.back() + Distance(curve[i - 1], curve[i]));

    Trail trail{.closed = closed, .points = {AtHeight(curve.front(), 0)}};
    const int steps = CeilToInt(reached.back() / trail.spacing);
    // Stretches the steps to fit: 101 m gives 51 steps of 1.98 m. A single place has no steps and
    // keeps the default, which avoids a division by 0.
    if (steps > 0) trail.spacing = reached.back() / float(steps);
    size_t next = 1;
    for (int step = 1; step <= steps; ++step) {
        const float distance = trail.spacing * float(step);
        while (next + 1 < curve.size() && reached[next] < distance) ++next;
        const float t = InverseLerp(reached[next - 1], reached[next], distance);
        trail.points.push_back(AtHeight(Lerp(curve[next - 1], curve[next], t), 0));
    }
    return trail;
}

Vec3 Trail::PointAt(float distance) const {
    if (points.size() < 2) return points.at(0);
    const float steps = (closed ? Repeat(distance, Length()) : Clamp(distance, 0, Length())) / spacing;
    // At the very end of 51 steps this picks segment 50 with a fraction of 1, so `before + 1`
    // stays inside the list.
    const size_t before = std::min(static_cast<size_t>(steps), points.size() - 2);
    return Lerp(points[before], points[before + 1], steps - float(before));
}

Pose Trail::PoseAt(float distance, float right) const {
    // Past an open end both samples below would fall on the same point and give no direction.
    if (!closed) distance = Clamp(distance, 0, Length());
    const Quat heading = LookRotation(Flat(PointAt(distance + spacing) - PointAt(distance - spacing)));
    return {PointAt(distance) + heading * kRight * right, heading};
}

float Trail::DistanceAlong(Vec2 place) const {
    const Vec3 point = AtHeight(place, 0);
    float along = 0;
    float nearest = kInfinity;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec3 closest = ClosestPointOnSegment(point, Flat(points[i]), Flat(points[i + 1]));
        // A tie keeps the earlier segment, so the seam of a closed trail counts as 0 and not as
        // its length.
        if (SqrLength(closest - point) >= nearest) continue;
        nearest = SqrLength(closest - point);
        along = spacing * float(i) + Distance(Flat(points[i]), closest);
    }
    return along;
}
