/*
 * Builds the painted body as a skin stretched over cuts across its length, then hangs details on
 * it. Stations picks the z of the cuts, Cut lists the points of the right half at one z, and Skin
 * joins neighbouring cuts and closes the ends. Doors, markers and mounts find their places through
 * the same SideX and Raked as the skin, so they follow its shape. AddShell runs these steps,
 * writes solids and mounts into the draft, and passes the two end faces on to AddFront and
 * AddRear.
 */
#include <array>
#include <span>

#include "content/vehicles/body/draft.h"

namespace body {
namespace {

constexpr float kWall = 0.05f;  // Of a door or a bed's side, inside the shoulder.
constexpr float kSeam = 0.012f;
constexpr float kWidest = 0.62f;  // As a share of the side's height.
// Stations closer together than half of this are merged, so the two cuts of such a wall stay
// apart.
constexpr float kStep = 0.004f;   // The length of a wall that stands across the body.

/// The front half of an arch from its foot up: across, then up, each as a share of its size.
constexpr std::array<Vec2, 5> kRoundArch{{{1, 0}, {0.93f, 0.36f}, {0.76f, 0.67f}, {0.5f, 0.89f}, {0.18f, 1}}};
// Both shapes stop short of the middle, and the mirrored half goes on at the same height, which
// leaves a level top.
constexpr std::array<Vec2, 4> kSquareArch{{{1, 0}, {0.78f, 0.74f}, {0.68f, 0.93f}, {0.52f, 1}}};

/// A hollow in the top of the shell.
struct Well {
    // `front` and `rear` are z, with `front` the greater, as z falls towards the tail.
    float front = 0;
    float rear = 0;
    float floor = 0;
};

/// A point of a cut across the shell, and the look of the strip that starts there.
struct Rib {
    Vec3 point;
    Look look;
};

class Shell {
public:
    Shell(const Yaml& yaml, const Lines& lines, const Canopy& canopy, const Stance& stance);

    Mesh Skin() const;
    void AddDoors(Builder& solid, const Yaml& doors) const;
    void AddMarkers(Builder& solid) const;
    void AddBedSlats(Builder& solid) const;
    void AddMudFlaps(Builder& solid, const Stance& stance) const;
    void NoteMounts(Draft& draft) const;
    /// `end` is +1 for the nose and -1 for the tail.
    Pose Face(float end) const;
    Vec2 FaceSize(float end) const;

private:
    void CutArches(const Yaml& yaml, const Stance& stance);
    std::vector<float> Stations() const;
    std::vector<Rib> Cut(float z) const;
    void AddDeck(std::vector<Rib>& ribs, float z, float top, float edge) const;
    void Cap(Builder& solid, float end) const;

    float EndZ(float end) const { return end > 0 ? lines_.Nose() : lines_.Tail(); }
    /// 1 at either end, and 0 from `reach` away, along a quarter circle.
    float EndCurl(float z, float reach) const;
    float Hem(float z) const;
    float SideX(float y, float z) const;
    Vec3 Raked(Vec3 point) const;
    Vec3 OnSide(float y, float z) const { return Raked({SideX(y, z), y, z}); }

    // Held by reference, so the lines must outlive the shell.
    const Lines& lines_;
    float round_;   ///< The radius of the shoulder.
    float corner_;  ///< The radius of the corners, seen from above.
    // How far the lid rises from its rim to the middle, on top of which the hood adds its bulge.
    float crown_;
    float bulge_;  ///< Of the middle of the hood.
    // How far the side draws in at the bottom; at the top it is 0.7 of this.
    float tuck_;
    float wellX_;  ///< Where the wheel wells end.
    Vec2 rake_;    ///< Degrees by which the nose and the tail lean in at the top.
    Look sill_, flank_, stripe_, hoodStripe_;
    std::vector<Well> wells_;  ///< The seats', then any bed's.
    std::vector<Profile> arches_;
};

Shell::Shell(const Yaml& yaml, const Lines& lines, const Canopy& canopy, const Stance& stance)
    : lines_(lines),
      round_(yaml.Get("round", 0.06f)),
      corner_(yaml.Get("corner", 0.09f)),
      crown_(yaml.Get("crown", 0.04f)),
      bulge_(yaml.Get("bulge", 0.025f)),
      tuck_(yaml.Get("tuck", 0.06f)),
      wellX_(yaml.Get("well", 0.42f)),
      rake_(yaml.Get("rake", Vec2())),
      sill_(yaml.Get("sill", kPaint)),
      flank_(yaml.Get("flank", kPaint)),
      stripe_(yaml.Get("stripe", kPaint)),
      hoodStripe_(yaml.Get("hood stripe", kPaint)) {
    // The cab's floor follows the underside as it is 0.5 behind the front of the canopy, and not
    // at its very edge.
    const float floor = lines.bottom.At(canopy.base.x - 0.5f) + 0.04f;
    wells_.push_back({canopy.base.x - 0.08f, canopy.base.y + 0.06f, floor});
    if (yaml.Has("bed")) {
        const auto bed = yaml["bed"].As<Vec3>();
        wells_.push_back({bed.x, bed.y, bed.z});
    }
    if (yaml.Has("arches")) CutArches(yaml["arches"], stance);
}

// Points run from the front foot over the top to the rear foot, so their z falls steadily. Hem,
// AddMudFlaps and NoteMounts depend on that order, and on the front arch coming before the rear
// one.
void Shell::CutArches(const Yaml& yaml, const Stance& stance) {
    const bool square = yaml["shape"].AsEnum<int>({"round", "square"});
    const std::span<const Vec2> half = square ? std::span<const Vec2>(kSquareArch) : kRoundArch;
    const auto reach = yaml["reach"].As<float>();
    const auto top = yaml["top"].As<float>();
    for (const float end : {1.0f, -1.0f}) {
        const float middle = end * stance.wheelbase / 2;
        // An axle ahead of the nose gets no arch, so there may be just the rear one.
        if (middle > lines_.Nose()) continue;
        const auto point = [&](Vec2 share, float side) {
            // A tandem axle widens the rear arch by half its spacing on either side. Without one,
            // a middle of -1.2 and a reach of 0.5 put the feet at -0.7 and -1.7.
            const float z = middle + side * (share.x * reach + (end < 0 ? stance.tandem / 2 : 0));
            return Vec2(z, Lerp(lines_.bottom.At(middle + side * reach), top, share.y));
        };
        std::vector<Vec2>& points = arches_.emplace_back().points;
        for (const Vec2& share : half) points.push_back(point(share, 1));
        for (auto share = half.rbegin(); share != half.rend(); ++share) points.push_back(point(*share, -1));
    }
}

float Shell::EndCurl(float z, float reach) const {
    // `t` is 1 at the end and 0 from `reach` inwards. Halfway, at 0.5, the result is 1 - 0.866 =
    // 0.134, so a corner of 0.09 pulls the side in by 0.012.
    const float t = 1 - Clamp01(std::min(lines_.Nose() - z, z - lines_.Tail()) / reach);
    return 1 - std::sqrt(1 - t * t);
}

/// The height of the side's lower edge.
float Shell::Hem(float z) const {
    float hem = lines_.bottom.At(z);
    for (const Profile& arch : arches_) {
        // An arch can raise the edge but not lower it, and has no effect at its feet or beyond.
        if (z < arch.points.front().x && z > arch.points.back().x) hem = std::max(hem, arch.At(z));
    }
    return hem;
}

// The half width at a point, before raking. The side is widest at kWidest of its height and draws
// in from there, along a curve downwards and a straight line upwards. Heights start from the
// underside at z = 0, so the widest line does not follow a hem that rises towards the ends.
float Shell::SideX(float y, float z) const {
    const float height = InverseLerp(lines_.bottom.At(0), lines_.top.At(z), y);
    const float below = InverseLerp(kWidest, 0, height);
    const float above = InverseLerp(kWidest, 1, height);
    return lines_.plan.At(z) - corner_ * EndCurl(z, corner_) - tuck_ * (below * below + 0.7f * above);
}

// Shears the nearer end about its middle height, fading out over 0.3 of length. With a rake of 10
// degrees, a point on the nose 0.2 above the middle moves back by about 0.035, and one as far
// below moves forward. It must come last, since the lines are looked up by the z from before.
Vec3 Shell::Raked(Vec3 point) const {
    constexpr float kReach = 0.3f;
    const float end = Sign(point.z - (lines_.Nose() + lines_.Tail()) / 2);
    const float z = EndZ(end);
    const float rise = point.y - (lines_.top.At(z) + lines_.bottom.At(z)) / 2;
    const float slope = std::tan((end > 0 ? rake_.x : rake_.y) * kDegToRad);
    point.z -= end * slope * rise * InverseLerp(kReach, 0, std::abs(point.z - z));
    return point;
}

std::vector<float> Shell::Stations() const {
    std::vector<float> stations;
    // The stations crowd towards the ends, where the quarter circle of EndCurl bends fastest.
    for (const float share : {0.0f, 0.12f, 0.45f, 1.0f})
        stations.insert(stations.end(), {lines_.Nose() - share * corner_, lines_.Tail() + share * corner_});
    for (const Well& well : wells_)
        stations.insert(stations.end(), {well.front + kStep, well.front, well.rear, well.rear - kStep});
    std::vector<Profile> profiles = arches_;
    profiles.insert(profiles.end(), {lines_.top, lines_.bottom, lines_.plan});
    for (const Profile& profile : profiles) {
        // A profile may run past the body. Its outer points land on the very end, and are then
        // dropped as repeats.
        for (const Vec2& point : profile.points) stations.push_back(Clamp(point.x, lines_.Tail(), lines_.Nose()));
    }
    // From nose to tail. The test for repeats needs this order, as `a - b` must not be negative.
    std::ranges::sort(stations, std::greater());
    const auto repeats = std::ranges::unique(stations, [](float a, float b) { return a - b < kStep / 2; });
    stations.erase(repeats.begin(), repeats.end());
    return stations;
}

/// From the middle of the underside, up the right side, to the middle of the top.
std::vector<Rib> Shell::Cut(float z) const {
    const float top = lines_.top.At(z) - round_ * EndCurl(z, corner_);
    const float floor = lines_.bottom.At(z);
    const float shoulder = top - round_;
    const float hem = std::min(Hem(z), shoulder);
    // Where the body narrows, the wheel well's inner wall stays at least 0.15 inside the side.
    const float wellX = std::min(wellX_, SideX(floor, z) - 0.15f);
    std::vector<Rib> ribs{{{0, floor, z}, kBlackout}, {{wellX, floor, z}, kBlackout}, {{wellX, hem, z}, kBlackout}};
    for (const auto& [share, look] :
         {std::pair(0.0f, sill_), {0.17f, flank_}, {0.42f, flank_}, {kWidest, stripe_}, {kWidest + 0.11f, kPaint}}) {
        // Strips below an arch collapse onto its edge. From a bottom of 0.4 to a top of 1, the
        // shares 0.17 and 0.42 lie at 0.502 and 0.652; a hem of 0.7 lifts both to 0.7, while
        // kWidest stays at 0.772.
        const float y = Clamp(Lerp(lines_.bottom.At(0), lines_.top.At(z), share), hem, shoulder);
        ribs.push_back({{SideX(y, z), y, z}, look});
    }
    const float x = SideX(shoulder, z);
    ribs.push_back({{x, shoulder, z}, kPaint});
    // Close to the middle of a quarter circle, where both shares would be 1 - cos 45° = 0.29.
    ribs.push_back({{x - round_ * 0.32f, top - round_ * 0.3f, z}, kPaint});
    ribs.push_back({{x - round_, top, z}, kPaint});
    AddDeck(ribs, z, top, x - round_ - kWall);
    for (Rib& rib : ribs) rib.point = Raked(rib.point);
    return ribs;
}

/// The top from `edge` inwards: a hollow with a hump over each wheel, or else a crowned lid.
void Shell::AddDeck(std::vector<Rib>& ribs, float z, float top, float edge) const {
    const auto add = [&](float x, float y, const Look& look) { ribs.push_back({{x, y, z}, look}); };
    // Both ends count as inside, so the cut at exactly `front` or `rear` already lies in the
    // hollow. Either branch below must add six ribs.
    const auto well = std::ranges::find_if(wells_, [z](const Well& w) { return z <= w.front && z >= w.rear; });
    const float rim = top + 0.004f;
    if (well != wells_.end()) {
        const float floor = std::max(well->floor, lines_.bottom.At(z) + 0.02f);
        // Away from the arches the hem is the underside, so the clamp brings the hump down to the
        // floor and it vanishes.
        const float hump = Clamp(Hem(z) + 0.02f, floor, top);
        const float humpX = std::min(wellX_, edge) - 0.02f;
        const Look& wall = well == wells_.begin() ? kLining : kDarkPaint;
        add(edge, rim, wall);
        add(edge - 0.002f, hump, wall);
        add(humpX, hump, wall);
        add(humpX - 0.01f, floor, kTrim);
        add(0.05f, floor, kTrim);
        return add(0, floor, kTrim);
    }
    const bool hood = z > wells_.front().front;
    // 0 at the ends and 1 beyond the corners, so that the crown and the bulge fade out towards the
    // nose and the tail.
    const float flat = 1 - EndCurl(z, corner_);
    const float middle = rim + (crown_ + (hood ? bulge_ : 0)) * flat;
    add(edge, rim, hood && flat > 0.8f ? kDarkPaint : kPaint);
    add(edge - kSeam, rim + 0.002f, kPaint);
    add(edge * 0.56f, rim + crown_ * 0.75f * flat, kPaint);
    add(edge * 0.48f, middle - crown_ * 0.2f * flat, hoodStripe_);
    add(0.05f, middle, kPaint);
    add(0, middle, kPaint);
}

Mesh Shell::Skin() const {
    Sheet sheet;
    std::vector<Rib> ahead;
    for (const float z : Stations()) {
        const std::vector<Rib> here = Cut(z);
        // Does nothing for the first cut, as `ahead` is still empty.
        for (size_t i = 0; i + 1 < ahead.size(); ++i) {
            // The wall at either end of a well belongs to the well, which is the lower of the two cuts.
            const Look& look = (here.back().point.y < ahead.back().point.y - 0.1f ? here : ahead)[i].look;
            // Cut goes up the right side and the stations go backwards, so this order already
            // faces outwards.
            sheet.Add({ahead[i].point, here[i].point, here[i + 1].point, ahead[i + 1].point}, look);
        }
        ahead = here;
    }
    Builder skin;
    skin.Add(sheet.BothHalves());
    Cap(skin, 1);
    Cap(skin, -1);
    return skin.Build();
}

// The cut at the end is half an outline, closed along the middle and mirrored by AddPair. Ribs
// that coincide are skipped, and the tail's are reversed to face backwards.
void Shell::Cap(Builder& solid, float end) const {
    Path outline;
    for (const Rib& rib : Cut(EndZ(end))) {
        if (outline.empty() || Distance(outline.back(), rib.point) > kStep / 2) outline.push_back(rib.point);
    }
    if (end < 0) std::ranges::reverse(outline);
    solid.AddPair(shapes::Polygon(outline), kPaint);
}

/// Each door is [front z, rear z].
void Shell::AddDoors(Builder& solid, const Yaml& doors) const {
    constexpr int kPieces = 5;
    constexpr Vec3 kProud{0.003f, 0, 0};
    Sheet seams;
    for (const Vec2& door : doors.As<std::vector<Vec2>>()) {
        for (const float z : {door.x, door.y}) {
            const auto at = [&](int i, float shift) {
                // A seam starts at the hem, so one that meets an arch begins at the arch's edge.
                // It follows the side in five pieces, and kProud lifts it off the paint.
                return OnSide(Lerp(Hem(z), lines_.top.At(z) - round_, float(i) / kPieces), z + shift) + kProud;
            };
            for (int i = 0; i < kPieces; ++i)
                seams.Add({at(i, 0), at(i, kSeam), at(i + 1, kSeam), at(i + 1, 0)}, kBlackout, kRight);
        }
        // The handle sits 0.16 ahead of the door's rear edge, just below the shoulder.
        const float z = door.y + 0.16f;
        solid.AddPair(Box({0.04f, 0.03f, 0.15f}), kChrome, OnSide(lines_.top.At(z) - round_ - 0.05f, z));
    }
    solid.Add(seams.BothHalves());
}

void Shell::AddMarkers(Builder& solid) const {
    for (const float end : {1.0f, -1.0f}) {
        const float z = EndZ(end) - end * (corner_ + 0.08f);
        const float y = lines_.top.At(z) - round_ - 0.07f;
        // Left out where an arch or a low side leaves too little height for the lamp.
        if (y > Hem(z) + 0.05f)
            solid.AddPair(Box({0.016f, 0.045f, 0.1f}), end > 0 ? kAmberLens : kRedLens, OnSide(y, z));
    }
}

void Shell::AddBedSlats(Builder& solid) const {
    // The last well is the bed only if there is one, so AddShell must check for it before the
    // call.
    const Well& bed = wells_.back();
    for (const float share : {0.18f, 0.5f, 0.82f}) {
        const float x = share * wellX_;
        solid.AddPair(Block({x - 0.03f, bed.floor, bed.rear}, {x + 0.03f, bed.floor + 0.02f, bed.front}), kIron);
    }
}

void Shell::AddMudFlaps(Builder& solid, const Stance& stance) const {
    constexpr Vec3 kFlap{0.32f, 0.34f, 0.015f};
    // The last arch is the rear one, even when the front has none, and its last point is the rear
    // foot. Without arches `at` throws.
    const Vec2 foot = arches_.at(arches_.size() - 1).points.back();
    const Pose hanger{{stance.track / 2 - 0.04f, foot.y + 0.02f, foot.x - 0.01f}, Euler(8, 0, 0)};
    // The offsets are turned by the hanger too, so the flap swings from its upper edge and the
    // strip stays near its lower one.
    solid.AddPair(Box(kFlap), kTrim, hanger * (kDown * (kFlap.y / 2)), hanger.rotation);
    solid.AddPair(Box({kFlap.x, 0.045f, 0.025f}), kAlloy, hanger * (kDown * (kFlap.y - 0.02f)), hanger.rotation);
}

// The width is measured one shoulder radius below the shoulder, and the height runs from the
// underside up to the shoulder.
Vec2 Shell::FaceSize(float end) const {
    const float z = EndZ(end);
    const float top = lines_.top.At(z) - round_;
    return {2 * SideX(top - round_, z), top - lines_.bottom.At(z)};
}

Pose Shell::Face(float end) const {
    const float z = EndZ(end);
    // Raked and turned by the same angle as the skin, so that what is placed on the face lies
    // flush; the tail's pose looks backwards.
    return {Raked({0, lines_.bottom.At(z) + FaceSize(end).y / 2, z}),
            end > 0 ? Euler(-rake_.x, 0, 0) : Euler(-rake_.y, 180, 0)};
}

void Shell::NoteMounts(Draft& draft) const {
    Mounts& mounts = draft.mounts;
    const auto bumper = [&](float end) {
        const float z = EndZ(end);
        return Raked({lines_.plan.At(z), lines_.bottom.At(z) - 0.03f, z});
    };
    mounts.frontBumper = bumper(1);
    mounts.rearBumper = bumper(-1);
    // With the seats' well starting at 0.6 and the nose at 2.1, the engine sits at 1.275.
    const float engineZ = Lerp(wells_.front().front, lines_.Nose(), 0.45f);
    mounts.engine = {0, lines_.top.At(engineZ) - 0.01f, engineZ};
    mounts.cargo = {0, lines_.top.At(lines_.Tail() + 0.3f) + crown_, lines_.Tail() + 0.3f};
    if (wells_.size() > 1) {
        const Well& bed = wells_.back();
        mounts.bed = {SideX(lines_.top.At(bed.front), bed.front) - round_ - kWall / 2, lines_.top.At(bed.front),
                      bed.front, bed.rear};
        // A bed takes the cargo from the rear deck, set just above, down to its own floor.
        mounts.cargo = {0, bed.floor, bed.front - 0.22f};
    }
    // The sill spans from the front arch's rear foot to the rear arch's front foot, so it needs
    // both arches.
    if (arches_.size() == 2)
        mounts.sill = {SideX(0, 0), lines_.bottom.At(0), arches_[0].points.back().x, arches_[1].points.front().x};
    for (const Profile& arch : arches_) {
        std::vector<WingPoint>& edge = mounts.arches.emplace_back();
        for (const Vec2& point : arch.points) {
            if (point.x > lines_.Nose() || point.x < lines_.Tail()) continue;
            const Vec3 place = OnSide(point.y, point.x);
            // Inner and outer are the same, so this records just the edge of the arch on the raked
            // skin.
            edge.push_back({place.z, place.y, place.x, place.x});
        }
    }
}

}  // namespace

void AddShell(Draft& draft, const Yaml& yaml, const Lines& lines, const Canopy& canopy) {
    // Reads the draft's stance, which must be set by now.
    const Shell shell(yaml, lines, canopy, draft.stance);
    draft.solid.Add(shell.Skin());
    if (yaml.Has("doors")) shell.AddDoors(draft.solid, yaml["doors"]);
    if (yaml.Has("bed")) shell.AddBedSlats(draft.solid);
    if (yaml.Get("mud flaps", false)) shell.AddMudFlaps(draft.solid, draft.stance);
    shell.AddMarkers(draft.solid);
    shell.NoteMounts(draft);
    if (yaml.Has("front")) AddFront(draft, yaml["front"], shell.Face(1), shell.FaceSize(1));
    AddRear(draft, yaml["rear"], shell.Face(-1), shell.FaceSize(-1));
}

}  // namespace body
