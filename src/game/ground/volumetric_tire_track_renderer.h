#pragma once

#include <array>

#include "engine/render/drawable.h"

namespace CustomVP {
class WheelComponent;
}

/// The rut that one wheel digs in snow: a ring of cross-sections in world space, each a floor between two ridges.
/// The newest is a tip under the wheel, the one before opens as the wheel leaves it, and the oldest shrinks away.
class VolumetricTireTrackRenderer : public Drawable {
public:
    static constexpr int kOrder = 1;

    Ref<CustomVP::WheelComponent> wheelCollider;
    bool RenderTrack = false;
    int maxMarks = 100;
    // Metres.
    float TireWidth = 0.4f;
    float BumpHeight = 0.2f;
    float BumpWidth = 0.4f;
    float VerticalOffset = 0.05f;
    float step = 0.5f;
    float spawnPointOffset = 0.2f;
    float Randomness = 0.1f;

    void OnCreate() override;
    void OnFrame() override;
    PlacedMesh ShapeFor(const View& view) override;

private:
    static constexpr int kPoints = 6;
    using Section = std::array<Vec3, kPoints>;

    void Spawn3DStamp();
    void UpdatePosition();
    void BreakStamp();
    void ChangeRandomVectors();
    void Join(int from, int to);

    Vec3 Hit() const;
    Vec3 Lead() const;
    Vec3 Right() const;
    /// `open` is 0 for a line along the wheel's path, and 1 for the whole width.
    Section SectionAt(Vec3 center, float open, float ridge, float floor) const;
    Section OpenedAt(Vec3 center, float open) const;
    Section Read(int slot) const;
    void Write(int slot, const Section& section);
    int After(int slot) const { return (slot + 1) % (maxMarks + 1); }

    Mesh resultMesh;
    std::array<Vec3, 4> randomVectors;
    std::optional<int> tip_;
    std::optional<int> lastFixed_;
    Section oldest_;  ///< As it was when the tip was made.
    Vec3 lastPos;
    float lastDirection = 0;
    int currentMark = 0;
    bool used_ = false;
};
