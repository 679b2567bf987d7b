#pragma once

#include <array>

#include "engine/math/color.h"
#include "engine/math/geometry.h"
#include "engine/scene/layers.h"

/// Smears the whole picture, as under water.
struct Blur {
    bool enabled = false;
    int downsample = 2;  ///< How often the picture is halved first.
    int iterations = 1;
    float size = 3;  ///< 0..10.
};

/// A warm, contrasty look laid over the picture.
struct Grading {
    bool enabled = true;
    float amount = 0;  ///< 0..1.
    float brightness = 1;
};

/// How a camera sees, apart from where it stands.
struct Lens {
    float fieldOfView = 60;  ///< Vertical.
    float nearClip = 0.2f;
    float farClip = 2000;  ///< Under an open sky the ground, its trees and its water still reach the horizon.
    std::optional<float> orthographicSize;  ///< Half the height seen, for a view without perspective or fog.
    float farSight = 1;  ///< Trees are seen this many times as far, through that much less haze: for a view from above.
    bool contours = false;  ///< Lines of equal height on the ground, whose relief is hard to read from above.
    /// What the view is about. Plants that crowd the eye, or stand between it and this, are left out.
    std::optional<Vec3> subject;
    /// The box round the subject, of which nothing is left out however near the eye.
    std::optional<Bounds> subjectBounds;
    LayerMask cullingMask = kAllLayers;
    std::array<float, 32> layerCullDistances{};  ///< 0 for no limit.
    std::optional<Color> background;  ///< In place of the sky. A screen camera with `kClear` draws over others.
    Blur blur;
    Grading grading;
};

/// Metres. Leaves, bark and small things nearer to the eye than this would fill much of the picture of a view about a
/// subject, so such a view leaves them out.
inline constexpr float kElbowRoom = 2.5f;
/// Metres. A crown or a bush whose leaves come this near the eye would still fill a quarter of the picture.
inline constexpr float kCrownRoom = 4.5f;

/// Whether `test` holds for any of the ways from `eye` to the points of the view's subject that must stay in sight: its
/// middle, and a point towards each end of its box, so that what hides half of it counts as well. Each way is given as
/// (from, to), and stops a metre short: the last metre before the subject is its own, and what stands there hides
/// nothing. False for a view about nothing.
template <class Test>
bool AnySightLine(const Lens& lens, Vec3 eye, Test&& test) {
    constexpr float kSubjectMargin = 1;      // Metres.
    constexpr float kTowardsTheEnds = 0.7f;  // Of the box's half size.
    if (!lens.subject) return false;
    const auto towards = [&](Vec3 point) {
        const float length = Distance(point, eye);
        return length > kSubjectMargin && test(eye, eye + (point - eye) * (1 - kSubjectMargin / length));
    };
    if (towards(*lens.subject)) return true;
    if (!lens.subjectBounds || lens.subjectBounds->Empty()) return false;
    const Vec3 middle = lens.subjectBounds->Center();
    const Vec3 half = lens.subjectBounds->Extents() * kTowardsTheEnds;
    for (const Vec3& way : {kRight, kForward}) {
        if (towards(middle + way * half) || towards(middle - way * half)) return true;
    }
    return false;
}

/// A lens at a place, looking along its z axis, and the size of its picture.
struct View {
    Pose pose;
    Lens lens;
    Int2 size{256, 256};
    /// How far a shape may stray from its mesh, in pixels of the picture, to be drawn with less detail. 0 keeps it all.
    float detailPixels = 0;

    /// Straight down on a rectangle of the world's x and z, with +z at the top.
    static View FromAbove(const Rect& area, int pixelsHigh);

    Vec3 Forward() const { return pose.rotation * kForward; }
    Mat4 WorldToView() const;
    Mat4 Projection() const;
    /// The height of the picture in metres, at the depth of `point`.
    float HeightAt(Vec3 point) const;
    /// Whether a view about a subject leaves out a thing with this box: a small one so near the eye that it would fill
    /// much of the picture, such as a coin that flies past the camera or a fallen sign, or a prop between the eye and
    /// the subject, such as a banner over the trail. Nothing of the subject is left out, nor a wall or a hall.
    bool Crowds(const Bounds& thing) const;
};
