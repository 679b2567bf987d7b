/*
 * Reads the measurements of a body from YAML, and finds a profile's value at a given z by
 * interpolating between two neighbouring points.
 */
#include "content/vehicles/body/draft.h"

namespace body {

void Read(const Yaml& yaml, Stance& stance) {
    yaml.Required("wheelbase", stance.wheelbase);
    yaml.Required("track", stance.track);
    yaml.Required("wheel radius", stance.wheelRadius);
    yaml.Optional("tandem", stance.tandem);
}

float Profile::At(float z) const {
    // Only the inner points are searched, so `behind` has a point before it, and if none matches
    // it is the last point. This relies on the two points that Read demands.
    const auto behind = std::find_if(points.begin() + 1, points.end() - 1, [z](Vec2 point) { return point.x <= z; });
    const Vec2 ahead = *(behind - 1);
    return Lerp(ahead.y, behind->y, InverseLerp(ahead.x, behind->x, z));
}

void Read(const Yaml& yaml, Profile& profile) {
    profile.points = yaml.As<std::vector<Vec2>>();
    if (profile.points.size() < 2 ||
        !std::ranges::is_sorted(profile.points, std::greater(), [](Vec2 p) { return p.x; }))
        yaml.Fail("expected two or more [z, value] points, from front to back");
}

void Read(const Yaml& yaml, Lines& lines) {
    yaml.Required("top", lines.top);
    yaml.Required("bottom", lines.bottom);
    yaml.Required("plan", lines.plan);
}

void Read(const Yaml& yaml, Canopy& canopy) {
    yaml.Required("base", canopy.base);
    yaml.Required("roof", canopy.roof);
    yaml.Required("height", canopy.height);
    yaml.Optional("lean", canopy.lean);
}

}  // namespace body
