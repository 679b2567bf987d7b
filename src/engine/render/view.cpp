#include "engine/render/view.h"

#include <glm/gtc/matrix_transform.hpp>

View View::FromAbove(const Rect& area, int pixelsHigh) {
    constexpr float kAltitude = 1500;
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
    return 2 * std::tan(lens.fieldOfView * kDegToRad / 2) * Dot(point - pose.position, Forward());
}

bool View::Crowds(const Bounds& thing) const {
    constexpr float kSmallThing = 2;  // Metres corner to corner: a coin, a sign or a crate, not a wall.
    if (!lens.subject || thing.Empty() || Length(thing.Size()) > kSmallThing) return false;
    if (lens.subjectBounds && lens.subjectBounds->Intersects(thing)) return false;
    return Distance(thing.ClosestPoint(pose.position), pose.position) < kElbowRoom;
}
