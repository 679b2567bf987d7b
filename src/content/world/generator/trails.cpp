// Trails: their lines on the map, their grades, and the cuttings and banks that carry them.
#include <fmt/format.h>

#include <span>

#include "content/world/generator/site.h"

namespace landscaping {
namespace {

using Feature = TrailFeature::Kind;
/// A height for each point of a trail.
using Profile = std::vector<float>;

constexpr int kRoughNoise = 12;
constexpr float kReach = 26;       ///< Metres from its edge that a trail can move earth.
constexpr float kShoulder = 0.8f;  ///< Metres of level ground beyond the edge.
constexpr float kWorn = 0.3f;      ///< Metres that a trail lies below the land.
constexpr float kFordDepth = 0.35f;

void CheckInside(const Site& site, const Trail& trail) {
    const float inset = site.WallInset() + trail.width;
    const Rect inside{Vec2(inset), Vec2(site.recipe.size - inset)};
    for (const Vec3& point : trail.points) {
        if (inside.Contains(XZ(point))) continue;
        throw std::runtime_error(
            fmt::format("the trail \"{}\" leaves the landscape at ({:.0f}, {:.0f})", trail.name, point.x, point.z));
    }
}

void AddStreamOrBog(LandscapeRecipe& recipe, const Trail& trail, const TrailFeature& feature) {
    const Pose middle = trail.PoseAt(feature.at);
    const auto beside = [&](float right, float ahead) { return XZ(middle * Vec3(right, 0, ahead)); };
    if (feature.kind == Feature::Ford) {
        recipe.water.push_back({.points = {beside(-26, 6), beside(-11, 0), beside(11, 0), beside(26, -6)},
                                .width = feature.length,
                                .depth = 0.8f,
                                .valley = 18});
    } else if (feature.kind == Feature::Bog) {
        MudPatch& bog = recipe.mud.emplace_back(beside(0, 0), std::min(feature.length / 2, MudPatch::kMaxRadius));
        bog.depth = feature.size.value_or(bog.depth);
    }
}

/// The height that a trail must have at a place: that of a ford, a clearing or a trail graded before it.
std::optional<float> FixedHeight(const Site& site, std::span<const Trail> earlier, Vec2 place) {
    for (const Trail& other : earlier) {
        const auto near = [&](Vec3 point) { return SqrLength(XZ(point) - place) < other.width * other.width; };
        if (std::ranges::any_of(other.points, near)) return other.PointAt(other.DistanceAlong(place)).y;
    }
    const float ground = site.ground.At(place);
    for (const Pool& pool : site.pools) {
        if (pool.shore.At(place) < 1) return std::max(ground, pool.level - kFordDepth);
    }
    return site.room.At(place) < 0 ? std::optional(ground) : std::nullopt;
}

/// The highest profile that is nowhere above `limit` and never changes by more than `rise` in a step.
Profile Under(Profile limit, float rise, bool closed) {
    for (int lap = 0; lap < (closed ? 2 : 1); ++lap) {
        for (size_t i = 1; i < limit.size(); ++i) limit[i] = std::min(limit[i], limit[i - 1] + rise);
        for (size_t i = limit.size() - 1; i > 0; --i) limit[i - 1] = std::min(limit[i - 1], limit[i] + rise);
        if (closed) limit.front() = limit.back() = std::min(limit.front(), limit.back());
    }
    return limit;
}

/// The lowest that is nowhere below it.
Profile Over(Profile limit, float rise, bool closed) {
    for (float& height : limit) height = -height;
    limit = Under(std::move(limit), rise, closed);
    for (float& height : limit) height = -height;
    return limit;
}

void Smooth(Profile& profile, int passes, bool closed) {
    const size_t last = profile.size() - 1;
    for (int pass = 0; pass < passes; ++pass) {
        const Profile old = profile;
        for (size_t i = 0; i <= last; ++i) {
            const float before = old[i > 0 ? i - 1 : closed ? last - 1 : 0];
            const float after = old[i < last ? i + 1 : closed ? 1 : last];
            profile[i] = (before + 2 * old[i] + after) / 4;
        }
    }
}

/// The heights that a trail may take at each point, given those that are fixed and its greatest slope.
class Corridor {
public:
    Corridor(const Trail& trail, float maxSlope)
        : rise_(trail.spacing * std::tan(maxSlope * kDegToRad)),
          closed_(trail.closed),
          ceiling_(trail.points.size(), kInfinity),
          floor_(trail.points.size(), -kInfinity) {}

    void Fix(size_t point, float height) { ceiling_.at(point) = floor_.at(point) = height; }

    /// As near to what is wanted as can be, cutting about as much as it fills.
    Profile Fit(const Profile& wanted) const {
        const Profile cut = Under(wanted, rise_, closed_);
        const Profile filled = Over(wanted, rise_, closed_);
        const Profile highest = Under(ceiling_, rise_, closed_);
        const Profile lowest = Over(floor_, rise_, closed_);
        Profile fitted;
        for (size_t i = 0; i < wanted.size(); ++i) {
            fitted.push_back(std::min(std::max((cut[i] + filled[i]) / 2, lowest[i]), highest[i]));
        }
        return fitted;
    }

private:
    float rise_;
    bool closed_;
    Profile ceiling_;
    Profile floor_;
};

/// Makes a trail meet itself at one height wherever it crosses its own way.
void FixCrossings(const Trail& trail, const Profile& heights, Corridor& corridor) {
    const auto apart = static_cast<size_t>(5 * trail.width / trail.spacing);
    const size_t count = trail.points.size();
    for (size_t a = 0; a < count; ++a) {
        for (size_t b = a + apart; b < count && (!trail.closed || b + apart < count + a); ++b) {
            if (Distance(trail.points[a], trail.points[b]) > trail.width) continue;
            for (const size_t point : {a, b}) corridor.Fix(point, (heights[a] + heights[b]) / 2);
        }
    }
}

void FixLevel(const Trail& trail, const TrailFeature& feature, const Profile& heights, Corridor& corridor) {
    constexpr float kApproach = 6;  ///< Metres at each end.
    const auto pointAt = [&](float along) { return RoundToInt(Clamp(along, 0, trail.Length()) / trail.spacing); };
    const float reach = feature.length / 2 + kApproach;
    for (int i = pointAt(feature.at - reach); i <= pointAt(feature.at + reach); ++i) {
        corridor.Fix(i, heights.at(pointAt(feature.at)));
    }
}

void Grade(Site& site, size_t index) {
    Trail& trail = site.trails[index];
    const TrailRecipe& recipe = site.recipe.trails[index];
    Corridor corridor(trail, recipe.maxSlope);
    Profile heights;
    for (const Vec3& point : trail.points) {
        const float lift = recipe.climb * float(heights.size()) / float(trail.points.size());
        const std::optional<float> fixed = FixedHeight(site, std::span(site.trails).first(index), XZ(point));
        if (fixed) corridor.Fix(heights.size(), *fixed);
        heights.push_back(fixed.value_or(site.ground.At(XZ(point)) - kWorn + lift));
    }
    Smooth(heights, 12, trail.closed);
    FixCrossings(trail, corridor.Fit(heights), corridor);
    for (const TrailFeature& feature : recipe.features) {
        if (feature.kind != Feature::Gap && feature.kind != Feature::Level) continue;
        FixLevel(trail, feature, corridor.Fit(heights), corridor);
    }
    heights = corridor.Fit(heights);
    Smooth(heights, 3, trail.closed);
    for (size_t i = 0; i < heights.size(); ++i) trail.points[i].y = heights[i];
}

void ShapeHumps(Trail& trail, const TrailFeature& feature) {
    constexpr float kWhoopLength = 10;
    if (feature.kind != Feature::Hump && feature.kind != Feature::Whoops) return;
    const bool single = feature.kind == Feature::Hump;
    const float waves = single ? 1 : std::max(Round(feature.length / kWhoopLength), 1.0f);
    for (size_t i = 0; i < trail.points.size(); ++i) {
        const float t = Clamp01((trail.spacing * float(i) - feature.at) / feature.length + 0.5f);
        trail.points[i].y += feature.size.value_or(single ? 1.2f : 0.45f) * (1 - std::cos(2 * kPi * waves * t)) / 2;
    }
}

/// What the trails ask of each point of the ground. Where several stretches reach a point, the nearest counts most.
struct Earthworks {
    explicit Earthworks(const Site& site) : weight(site.NewField(0)), height(weight), roughness(weight) {}

    void Add(Site& site, const Trail& trail, float bumps) {
        for (size_t i = 0; i + 1 < trail.points.size(); ++i) {
            const Vec3 from = trail.points[i];
            const Vec3 step = trail.points[i + 1] - from;
            const Vec2 perMetre = XZ(step) / std::max(SqrLength(XZ(step)), 1e-6f);
            weight.VisitAround(XZ(from), trail.width / 2 + kReach, [&](Int2 point, Vec2 place) {
                const Vec3 nearest = from + step * Clamp01(glm::dot(place - XZ(from), perMetre));
                const float distance = Distance(place, XZ(nearest));
                const float closeness = 1 / (2 + distance * distance);
                const float share = closeness * closeness * closeness * closeness;
                weight[point] += share;
                height[point] += share * nearest.y;
                roughness[point] += share * bumps;
                site.trailEdge[point] = std::min(site.trailEdge[point], distance - trail.width / 2);
            });
        }
    }

    void Apply(Site& site) const {
        site.ground.VisitAll([&](Int2 point, Vec2 place) {
            const float edge = site.trailEdge[point];
            site.room[point] = std::min(site.room[point], edge);
            if (edge >= kReach) return;
            const float bed = height[point] / weight[point];
            const float bank = std::min(2.5f + 2 * std::abs(site.ground[point] - bed), kReach - 2 * kShoulder);
            const float wild = SmoothRamp(0, bank, edge - kShoulder);
            if (wild >= 1) return;
            const float bumps = 2 * roughness[point] / weight[point] * site.Noise(place, 3.3f, kRoughNoise);
            site.ground[point] = Lerp(bed + bumps, site.ground[point], wild);
        });
    }

    Field weight;
    Field height;
    Field roughness;
};

/// Beyond the outside of a bend, open ground for a vehicle that runs wide, the broader the sharper the bend.
void MarkRunOff(Site& site, const Trail& trail) {
    constexpr float kLook = 8;         ///< Metres to each side of a point over which its bend is measured.
    constexpr float kSpread = 12;      ///< Metres along the trail that a bend's run-off reaches past it.
    constexpr float kPerBend = 300;    ///< Metres of run-off for each radian a metre that the trail turns,
    constexpr float kGentle = 3;       ///< less this, so that bends wider than 100 m have none.
    constexpr float kWidest = 12;      ///< Metres.
    constexpr float kPlantReach = 10;  ///< No plant or rock asks for more room than this.
    const size_t count = trail.points.size();
    std::vector<float> turns(count);  // Radians a metre, to the right.
    for (size_t i = 0; i < count; ++i) {
        const float along = trail.spacing * float(i);
        const Vec3 before = trail.PoseAt(along - kLook).rotation * kForward;
        const Vec3 after = trail.PoseAt(along + kLook).rotation * kForward;
        turns[i] = SignedAngle(before, after, kUp) * kDegToRad / (2 * kLook);
    }
    const auto reach = static_cast<size_t>(kSpread / trail.spacing);
    for (size_t i = 0; i + 1 < count; ++i) {
        float turn = 0;
        for (size_t j = i > reach ? i - reach : 0; j < std::min(count, i + reach + 1); ++j)
            if (std::abs(turns[j]) > std::abs(turn)) turn = turns[j];
        const float width = std::min(kPerBend * std::abs(turn) - kGentle, kWidest);
        if (width <= 0) continue;
        const Vec2 from = XZ(trail.points[i]);
        const Vec2 step = XZ(trail.points[i + 1]) - from;
        const Vec2 perMetre = step / std::max(SqrLength(step), 1e-6f);
        const Vec2 right{step.y, -step.x};
        site.runOff.VisitAround(from, trail.width / 2 + width + kPlantReach, [&](Int2 point, Vec2 place) {
            if (glm::dot(place - from, right) * turn >= 0) return;
            const float distance = Distance(place, from + step * Clamp01(glm::dot(place - from, perMetre)));
            site.runOff[point] = std::min(site.runOff[point], distance - trail.width / 2 - width);
        });
    }
}

void DigGap(Site& site, const Trail& trail, const TrailFeature& gap) {
    constexpr float kHalfSpan = 30;  ///< Metres to each side of the trail.
    constexpr float kWall = 2;
    const Pose middle = trail.PoseAt(gap.at);
    const Pose toLocal = middle.Inverted();
    const float bottom = middle.position.y - gap.size.value_or(4);
    site.ground.VisitAround(XZ(middle.position), kHalfSpan + gap.length, [&](Int2 point, Vec2 place) {
        const Vec3 local = glm::abs(toLocal * AtHeight(place, 0));
        const float dug =
            SmoothRamp(0, kWall, gap.length / 2 - local.z) * SmoothRamp(kHalfSpan, kHalfSpan / 3, local.x);
        site.ground[point] = Lerp(site.ground[point], std::min(bottom, site.ground[point]), dug);
    });
}

}  // namespace

void LayOutTrails(Site& site) {
    for (const TrailRecipe& recipe : site.recipe.trails) {
        Trail trail = recipe.points.empty() ? Trail() : Trail::Through(recipe.points, recipe.closed);
        if (trail.points.size() < 2)
            throw std::runtime_error(fmt::format("the trail \"{}\" has no length", recipe.name));
        trail.name = recipe.name;
        trail.width = recipe.width;
        CheckInside(site, trail);
        for (const TrailFeature& feature : recipe.features) AddStreamOrBog(site.recipe, trail, feature);
        site.trails.push_back(std::move(trail));
    }
}

void CutTrails(Site& site) {
    Earthworks works(site);
    for (size_t i = 0; i < site.trails.size(); ++i) {
        Grade(site, i);
        for (const TrailFeature& feature : site.recipe.trails[i].features) ShapeHumps(site.trails[i], feature);
        works.Add(site, site.trails[i], site.recipe.trails[i].roughness);
        MarkRunOff(site, site.trails[i]);
    }
    works.Apply(site);
    for (Trail& trail : site.trails) {
        for (Vec3& point : trail.points) point.y = site.ground.At(XZ(point));
    }
    for (size_t i = 0; i < site.trails.size(); ++i) {
        for (const TrailFeature& feature : site.recipe.trails[i].features) {
            if (feature.kind == Feature::Gap) DigGap(site, site.trails[i], feature);
        }
    }
}

}  // namespace landscaping
