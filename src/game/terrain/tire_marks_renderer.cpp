/*
 * Turns the points that wheels report one by one into strips of quads. `AddMark` keeps each point
 * in one ring and joins it to the point before with a quad in another; `ShapeFor` then fades the
 * older quads once for all that were added since it was last asked. Both counters only grow and
 * are wrapped as they are used, so new entries replace the oldest.
 */
#include "game/terrain/tire_marks_renderer.h"

#include <cmath>

namespace {

constexpr float kLift = 0.02f;
constexpr float kShortestSegment = 0.1f;
constexpr float kLongestSegment = 10;

}  // namespace

int TireMarksRenderer::AddMark(Vec3 pos, Vec3 normal, float width, int lastIndex) {
    if (!Live() || maxMarks <= 0) return -1;
    m_markPoints.resize(2 * size_t(maxMarks));
    MarkPoint point{pos + normal * kLift, normal, lastIndex};
    if (lastIndex >= 0) {
        MarkPoint& last = PointAt(lastIndex);
        const float length = Distance(point.pos, last.pos);
        // The caller keeps its old index, so slow movement adds up until it makes a segment of 0.1
        // m.
        if (length < kShortestSegment) return lastIndex;
        if (length > kLongestSegment) return -1;
        // Joins only to a point whose slot has not come round again: of 2048 slots, index 0 is
        // given up once the count is 2048.
        if (m_markCount - lastIndex < std::ssize(m_markPoints)) {
            point.toLeftEdge = Normalized(Cross(point.pos - last.pos, normal)) * (width / 2);
            point.along = last.along + length;
            // The point that opened the strip had no direction yet. Without this its quad would
            // start as a tip of no width.
            if (last.lastIndex < 0) last.toLeftEdge = point.toLeftEdge;
            AddSegment(last, point);
        }
    }
    PointAt(m_markCount) = point;
    return m_markCount++;
}

void TireMarksRenderer::AddSegment(const MarkPoint& first, const MarkPoint& second) {
    const uint32_t v = 4 * (m_segmentCount++ % maxMarks);
    // The mesh grows until it has `maxMarks` quads. After that only vertices are rewritten, since
    // the indices of a quad stay the same.
    if (v == m_mesh.vertices.size()) {
        m_mesh.vertices.resize(v + 4);
        m_mesh.indices.insert(m_mesh.indices.end(), {v, v + 2, v + 1, v + 2, v + 3, v + 1});
    }
    // Far from its start, a strip's v would lose its fraction to rounding, so both ends move back together.
    const float restart = std::floor(first.along / treadLength) * treadLength;
    const auto writeEdge = [&](uint32_t left, const MarkPoint& point) {
        const float along = (point.along - restart) / treadLength;
        m_mesh.vertices[left] = {point.pos + point.toLeftEdge, point.normal, {0, along}};
        m_mesh.vertices[left + 1] = {point.pos - point.toLeftEdge, point.normal, {1, along}};
    };
    writeEdge(v, first);
    writeEdge(v + 2, second);
    m_segmentsUpdated = true;
}

void TireMarksRenderer::Fade() {
    const int fading = maxMarks / 2;
    const int oldest = m_segmentCount - maxMarks;
    // While the ring is not full, `oldest` is negative and the ages without a quad are skipped:
    // 600 segments of 1024 give -424, so fading starts at age 424 with alpha 211.
    for (int age = std::max(0, -oldest); age < fading; ++age) {
        const int v = 4 * ((oldest + age) % maxMarks);
        // Corners 2 and 3 take the next age's alpha, so that the fade runs on smoothly into the
        // following quad.
        for (int corner = 0; corner < 4; ++corner)
            m_mesh.vertices[v + corner].color.a = 255 * (age + corner / 2) / fading;
    }
}

PlacedMesh TireMarksRenderer::ShapeFor(const View&) {
    if (std::exchange(m_segmentsUpdated, false)) {
        Fade();
        m_mesh.Changed();
    }
    return {m_segmentCount > 0 ? &m_mesh : nullptr};
}
