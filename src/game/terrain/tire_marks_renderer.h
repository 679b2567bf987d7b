#pragma once

#include "engine/render/drawable.h"

/// The flat marks of one kind, for all wheels: a ring of quads in world space, whose older half fades out. The
/// texture's u runs across a mark and its v along it, one repeat every `treadLength` metres.
class TireMarksRenderer : public Drawable {
public:
    int maxMarks = 1024;
    float treadLength = 0.9f;

    /// Adds a point to the strip that `lastIndex` ends (-1 opens one), and returns the index to pass next time.
    int AddMark(Vec3 pos, Vec3 normal, float width, int lastIndex);
    /// Of all time, not only those that are left.
    int SegmentCount() const { return m_segmentCount; }

    PlacedMesh ShapeFor(const View& view) override;

private:
    struct MarkPoint {
        Vec3 pos;
        Vec3 normal;
        int lastIndex = -1;
        Vec3 toLeftEdge;
        float along = 0;  ///< Metres from the start of its strip, so that the tread keeps its pitch at any speed.
    };

    MarkPoint& PointAt(int index) { return m_markPoints[index % m_markPoints.size()]; }
    void AddSegment(const MarkPoint& first, const MarkPoint& second);
    void Fade();

    std::vector<MarkPoint> m_markPoints;
    Mesh m_mesh;
    int m_markCount = 0;
    int m_segmentCount = 0;
    bool m_segmentsUpdated = false;
};
