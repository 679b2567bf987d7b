/*
 * Builds a rut as one strip of mesh that grows behind a rolling wheel and reuses its oldest
 * sections. Each frame first decides whether the track has to break off, then adds a section once
 * the wheel has gone more than `step`, and last reshapes the sections that are still changing.
 * `tip_` and `lastFixed_` name the two at the wheel; forgetting both ends the track, and the next
 * section starts a new one in the same ring. Vertices stay with their slot, and the indices alone
 * decide which neighbours are joined.
 */
#include "game/ground/volumetric_tire_track_renderer.h"

#include "engine/math/random.h"
#include "game/vehicle/wheel/wheel_component.h"

namespace {

// Six points make five quads across, with six indices in each.
constexpr int kIndicesPerSection = 30;
constexpr float kLongestGap = 3;  // In steps.
constexpr float kSidewaysAngle = 45;
constexpr float kReversingRpm = -1;
// Must have as many entries as a section has points, since vertices are found by slot * kPoints.
constexpr std::array kAcross{0.0f, 0.1f, 0.2f, 0.8f, 0.9f, 1.0f};

}  // namespace

void VolumetricTireTrackRenderer::OnCreate() {
    // The ring has one slot more than `maxMarks`, and After wraps at the same number.
    for (int slot = 0; slot <= maxMarks; ++slot) {
        for (const float u : kAcross) resultMesh.vertices.push_back({.uv = {u, step * float(slot)}});
    }
    // Indices of 0 make triangles without area, so a slot draws nothing until Join fills it.
    resultMesh.indices.resize(size_t(maxMarks + 1) * kIndicesPerSection);
    ChangeRandomVectors();
}

void VolumetricTireTrackRenderer::OnFrame() {
    if (!wheelCollider || !wheelCollider->wheelCollider) return;
    // Slow backward creep still counts as forwards, so a wheel that trembles at rest does not keep
    // breaking its track.
    const float direction = wheelCollider->rpm < kReversingRpm ? -1 : 1;
    // Stored before anything else is worked out, because Lead uses `lastDirection`.
    if (std::exchange(lastDirection, direction) != direction) BreakStamp();
    if (!RenderTrack || !wheelCollider->IsGrounded) return BreakStamp();
    if (Distance(Hit(), lastPos) > step) Spawn3DStamp();
    UpdatePosition();
}

PlacedMesh VolumetricTireTrackRenderer::ShapeFor(const View&) {
    return {used_ ? &resultMesh : nullptr};
}

void VolumetricTireTrackRenderer::Spawn3DStamp() {
    const Vec3 moved = Hit() - lastPos;
    const float toSide = Angle(Right(), moved);
    // A jump, or a slide mostly along the axle, leaves no rut. With a step of 0.5 the longest gap
    // is 1.5 m. Angles of 30 and 150 degrees to the right both come to 30 here, so either side
    // breaks the track.
    if (Length(moved) > kLongestGap * step || std::min(toSide, 180 - toSide) < kSidewaysAngle) {
        BreakStamp();
        lastPos = Hit() + Lead();
        return;
    }
    // Sections in a row share their unevenness, so the edges wander instead of zigzagging.
    if (currentMark % 4 == 0) ChangeRandomVectors();
    const Section pressed = SectionAt(Hit() + Lead(), 1, -BumpHeight, -VerticalOffset);
    for (int slot = 0; !used_ && slot <= maxMarks; ++slot) Write(slot, pressed);  // Keeps the bounds small.
    used_ = true;
    // Kept because UpdatePosition overwrites this slot frame by frame and must start from its
    // first shape each time.
    oldest_ = Read(After(currentMark));
    Write(currentMark, pressed);
    // The last frame may have left this section partly open; here it gets its full width where the
    // wheel stood at the last step.
    if (lastFixed_) Write(*lastFixed_, OpenedAt(lastPos + Lead(), 1));
    if (tip_) Join(*tip_, currentMark);
    // These indices still join the slot to the one after it, now the oldest in the ring. Left in
    // place, they would stretch a strip from the wheel to the far end of the track.
    std::fill_n(&resultMesh.indices[size_t(currentMark) * kIndicesPerSection], kIndicesPerSection, 0);
    lastFixed_ = std::exchange(tip_, currentMark);
    currentMark = After(currentMark);
    lastPos = Hit();
}

void VolumetricTireTrackRenderer::UpdatePosition() {
    // A fresh track has just a tip at first; it takes a second section before there is anything to
    // open.
    if (!tip_ || !lastFixed_) return;
    const float progress = InverseLerp(0, step, Distance(Hit(), lastPos));
    Write(*lastFixed_, OpenedAt(lastPos + Lead(), progress));
    const Vec3 edge = Hit() + Lead();
    const Vec3 floor = edge + kUp * VerticalOffset;
    // The tip has no width yet: its six points lie on one spot, the two of the floor slightly
    // higher.
    Write(*tip_, {edge, edge, floor, floor, edge, edge});

    Section tail = Read(After(currentMark));
    // The oldest section slides onto its neighbour as the wheel covers the step, so the end
    // shrinks smoothly and its slot is free for the next section.
    for (int i = 0; i < kPoints; ++i) tail[i] = Lerp(oldest_[i], tail[i], progress);
    Write(currentMark, tail);
}

void VolumetricTireTrackRenderer::BreakStamp() {
    tip_ = lastFixed_ = std::nullopt;
}

void VolumetricTireTrackRenderer::ChangeRandomVectors() {
    for (Vec3& vector : randomVectors) vector = Random::Shared().InsideUnitSphere() * Randomness;
}

void VolumetricTireTrackRenderer::Join(int from, int to) {
    auto index = resultMesh.indices.begin() + from * kIndicesPerSection;
    for (int i = 0; i + 1 < kPoints; ++i) {
        const int before = from * kPoints + i;
        const int now = to * kPoints + i;
        std::array quad{before, now, now + 1, before, now + 1, before + 1};
        // Backwards the sections follow each other the other way while left and right stay put,
        // which would turn the faces over.
        if (wheelCollider->rpm < 0) std::ranges::reverse(quad);
        index = std::ranges::copy(quad, index).out;
    }
}

Vec3 VolumetricTireTrackRenderer::Hit() const {
    return wheelCollider->wheelCollider->realHitPoint;
}

Vec3 VolumetricTireTrackRenderer::Lead() const {
    return wheelCollider->node.Forward() * (spawnPointOffset * lastDirection);
}

Vec3 VolumetricTireTrackRenderer::Right() const {
    return Cross(wheelCollider->wheelCollider->hitNormal, wheelCollider->node.Forward());
}

VolumetricTireTrackRenderer::Section VolumetricTireTrackRenderer::SectionAt(Vec3 center, float open, float ridge,
                                                                            float floor) const {
    // With `open` at 0 both offsets vanish and the points gather on the centre, apart from jitter
    // and height. At 1, with a tyre of 0.4 and bumps of 0.4, the floor ends 0.2 from the centre,
    // the ridges stand at 0.4 and the outer ends at 0.6.
    const Vec3 normal = wheelCollider->wheelCollider->hitNormal;
    const Vec3 toFloorEdge = Right() * (open * TireWidth / 2);
    const Vec3 band = Right() * (open * BumpWidth);
    // Flattened onto the ground, so that the outer ends do not float above it or sink in.
    const auto jitter = [&](int i) { return ProjectOnPlane(randomVectors[i], normal); };
    return {center - toFloorEdge - band + jitter(0),
            center - toFloorEdge - band / 2.0f + jitter(1) + normal * ridge,
            center - toFloorEdge + kUp * floor,
            center + toFloorEdge + kUp * floor,
            center + toFloorEdge + band / 2.0f + jitter(2) + normal * ridge,
            center + toFloorEdge + band + jitter(3)};
}

VolumetricTireTrackRenderer::Section VolumetricTireTrackRenderer::OpenedAt(Vec3 center, float open) const {
    Section section = SectionAt(center, open, BumpHeight * open, VerticalOffset);
    // Points 1 and 4 are the ridges. They get the same vectors as in SectionAt again, now not
    // flattened, so their height varies as well.
    section[1] += randomVectors[1];
    section[4] += randomVectors[2];
    return section;
}

VolumetricTireTrackRenderer::Section VolumetricTireTrackRenderer::Read(int slot) const {
    Section section;
    for (int i = 0; i < kPoints; ++i) section[i] = resultMesh.vertices[slot * kPoints + i].position;
    return section;
}

/// The ends lie on the ground and face up as it does, so the rut has no seam; between them the ridges and walls face
/// across, and catch the sun or stand in shade.
void VolumetricTireTrackRenderer::Write(int slot, const Section& section) {
    const Vec3 ground = wheelCollider->wheelCollider->hitNormal;
    const Vec3 along = Cross(section.back() - section.front(), ground);
    for (int i = 0; i < kPoints; ++i) {
        Vertex& vertex = resultMesh.vertices[slot * kPoints + i];
        vertex.position = section[i];
        // The direction between the two neighbours; at the ends the index is held, and the point
        // itself stands in for the missing one.
        const Vec3 across = section[std::min(i + 1, kPoints - 1)] - section[std::max(i - 1, 0)];
        const Vec3 normal = Cross(along, across);
        const bool end = i == 0 || i == kPoints - 1;
        // A collapsed section has no direction to work with, so it takes the ground's normal. The
        // sign turns the others to the ground's upper side, whichever way `along` runs.
        vertex.normal = end || SqrLength(normal) < 1e-12f ? ground : Normalized(normal) * Sign(Dot(normal, ground));
    }
    resultMesh.Changed();
}
