/*
 * Turns a camera's pose and lens into the matrices for drawing, and judges how large things appear
 * and which are in the way. The optional orthographic half height decides in each calculation
 * whether perspective applies.
 */
#include "engine/render/view.h"

#include <glm/gtc/matrix_transform.hpp>

View View::FromAbove(const Rect& area, int pixelsHigh) {
    constexpr float kAltitude = 1500;
    // An area of 200 by 100 at 256 pixels high gives a half height of 50 and a picture of 512 by
    // 256, so pixels stay square. The eye is at 1500 and sees 3000 down, to a height of -1500.
    return {{AtHeight(area.Center(), kAltitude), Euler(90, 0, 0)},
            {.farClip = 2 * kAltitude, .orthographicSize = area.Size().y / 2, .background = kClear},
            {RoundToInt(pixelsHigh * area.Size().x / area.Size().y), pixelsHigh}};
}

Mat4 View::WorldToView() const {
    const Pose inverse = pose.Inverted();
    return Compose(inverse.position, inverse.rotation);
}

Mat4 View::Projection() const {
    const float aspect = float(size.x) / float(size.y);
    if (!lens.orthographicSize)
        return glm::perspectiveLH_NO(lens.fieldOfView * kDegToRad, aspect, lens.nearClip, lens.farClip);
    const Vec2 half = Vec2(aspect, 1) * *lens.orthographicSize;
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, lens.nearClip, lens.farClip);
}

float View::HeightAt(Vec3 point) const {
    if (lens.orthographicSize) return 2 * *lens.orthographicSize;
    // Depth is taken along the view axis, not as straight distance, so a point behind the eye
    // gives a negative height.
    return 2 * std::tan(lens.fieldOfView * kDegToRad / 2) * Dot(point - pose.position, Forward());
}

bool View::Crowds(const Bounds& thing) const {
    constexpr float kSmallThing = 3;    // Metres corner to corner: a coin, a crate or a fallen sign, not a wall.
    constexpr float kLargestProp = 12;  // A banner over the trail with its towers, not a hall or a lake.
    if (!lens.subject || thing.Empty()) return false;
    // This comes before the size tests, so what touches the subject's box stays even right at the
    // eye.
    if (lens.subjectBounds && lens.subjectBounds->Intersects(thing)) return false;
    const float size = Length(thing.Size());
    const Vec3 eye = pose.position;
    if (size <= kSmallThing && Distance(thing.ClosestPoint(eye), eye) < kElbowRoom) return true;
    // The direction is not normalised, so 0 to 1 spans just the way to its end, and a prop beyond
    // that does not count.
    return size <= kLargestProp && AnySightLine(lens, eye, [&](Vec3 from, Vec3 to) {
               float near = 0;
               float far = 1;
               return thing.Clip({from, to - from}, near, far);
           });
}
