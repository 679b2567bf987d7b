// Tube chassis and roll cages.
#include "content/vehicles/body/draft.h"

namespace body {
namespace {

constexpr float kTube = 0.03f;
constexpr float kBrace = 0.022f;

/// A frame has a station at each point of its plan, and a bay between each two.
class TubeFrame {
public:
    // Keeps a reference to `lines`, so the caller's lines have to outlive the frame.
    TubeFrame(const Yaml& yaml, const Lines& lines)
        : lines_(lines), waist_(yaml.Get("waist", 0.68f)), look_(yaml.Get("tubes", kTrim)) {}

    // The point on the +x side. With a half width of 1.0 at `z` and the default waist of 0.68 it
    // stands at x 0.68; callers mirror it for the other side.
    Vec3 Floor(float z) const { return {lines_.plan.At(z) * waist_, lines_.bottom.At(z), z}; }
    float Station(int index) const { return lines_.plan.points.at(index).x; }
    // One fewer than the stations: five plan points give bays 0 to 3. Bay n needs stations n and n
    // + 1, so loops over stations run up to and including this number.
    int Bays() const { return static_cast<int>(lines_.plan.points.size()) - 1; }

    void AddTubes(Builder& solid) const {
        for (int station = 0; station <= Bays(); ++station) {
            const Vec3 belt = lines_.Belt(Station(station));
            const Vec3 floor = Floor(Station(station));
            solid.AddPair(Rod(floor, belt, kTube, 6), look_).Add(Rod(floor, Mirrored(floor), kTube, 6), look_);
            // Between the two ends no tube crosses at belt height, which leaves the frame open
            // from above.
            if (station == 0 || station == Bays()) solid.Add(Rod(belt, Mirrored(belt), kTube, 6), look_);
            // The last station has its upright and cross tubes but no bay behind it, so there is
            // no next station to join.
            if (station == Bays()) break;
            const float next = Station(station + 1);
            solid.AddPair(Rod(belt, lines_.Belt(next), kTube, 6), look_)
                .AddPair(Rod(floor, Floor(next), kTube, 6), look_);
            // The braces change direction along the frame. Stations run from nose to tail, so a
            // bay ending at z 0.5 slopes from the belt down to the floor behind, and one ending at
            // -0.8 from the floor up to the belt behind.
            solid.AddPair(next > -0.1f ? Rod(belt, Floor(next), kBrace, 5) : Rod(floor, lines_.Belt(next), kBrace, 5),
                          look_);
            // A ball a little thicker than the tube, 0.0345 against 0.03, covers the joint where
            // the rods meet.
            solid.AddPair(shapes::Sphere(kTube * 1.15f, 5), look_, belt);
        }
    }

    /// A skin outside the tubes, from `from` of the way up to the belt, with a stripe along it.
    void AddSidePanel(Builder& solid, int bay, float from, const Look& stripe) const {
        // `low` and `high` are shares of the way from floor to belt, taken at each station. With
        // the floor at 0.2 and the belt at 0.8, a share of 0.68 lies at 0.608, so the bands follow
        // a rising belt line.
        const auto band = [&](float low, float high, float proud) {
            const auto at = [&](int station, float share) {
                const float z = Station(station);
                // Pushed out by the tube's thickness, or the tubes would poke through the skin.
                return Lerp(Floor(z), lines_.Belt(z), share) + kRight * (kTube + proud);
            };
            return Panel({at(bay, low), at(bay + 1, low), at(bay + 1, high), at(bay, high)});
        };
        // The bands share their edges at 0.68 and 0.8, so no gap shows between them, and end at
        // 0.97 to leave the belt tube in sight. `from` has to stay below 0.68, or the lowest band
        // turns upside down.
        solid.AddPair(band(from, 0.68f, 0), kPaint)
            .AddPair(band(0.68f, 0.8f, 0), stripe)
            .AddPair(band(0.8f, 0.97f, 0), kPaint);
    }

    /// From the nose back to `cowl`, raised along its middle.
    void AddHood(Builder& solid, float cowl, const Look& stripe) const {
        // Half a cross-section, from the outer edge in to the centre line. `drop` lowers the whole
        // cut and moves it forward by the same amount.
        const auto cut = [&](float z, float drop) {
            const Vec3 edge = lines_.Belt(z) + Vec3(kTube + 0.012f, kTube - drop, drop);
            const auto at = [&](float share, float rise) { return Vec3(edge.x * share, edge.y + rise, edge.z); };
            return Path{at(1, -0.06f),     at(0.98f, -0.01f), at(0.88f, 0.02f),
                        at(0.42f, 0.045f), at(0.3f, 0.08f),   at(0, 0.085f)};
        };
        // The nose is cut twice: first 0.07 lower and further forward, then at full height by the
        // loop. The strip between the two makes the hood's sloping front lip.
        std::vector<Path> cuts{cut(Station(0), 0.07f)};
        // Stations run backwards, so this stops at the first one behind `cowl`. The hood ends at
        // the last station not behind it.
        for (int station = 0; station <= Bays() && Station(station) >= cowl; ++station)
            cuts.push_back(cut(Station(station), 0));
        Sheet hood;
        for (size_t c = 1; c < cuts.size(); ++c) {
            for (size_t i = 0; i + 1 < cuts[c].size(); ++i) {
                const Path face{cuts[c - 1][i], cuts[c][i], cuts[c][i + 1], cuts[c - 1][i + 1]};
                // Six points make five strips. The last one, i = 4, lies against the centre line
                // and takes the stripe, which becomes one band once the half is mirrored.
                hood.Add(face, i + 2 == cuts[c].size() ? stripe : kPaint);
                // The same face with its points reversed, so that the hood can also be seen from
                // beneath.
                hood.Add({face.rbegin(), face.rend()}, kBlackout);
            }
        }
        // The last cut, closed by a point on the centre line at the height of its outer edge,
        // fills the open end under the hood.
        Path firewall = cuts.back();
        firewall.emplace_back(0, firewall.front().y, firewall.front().z);
        hood.Add(firewall, kTrim, kBack);
        solid.Add(hood.BothHalves());
    }

    /// A wall across the frame.
    Mesh Bulkhead(float z) const { return Panel(Across({Floor(z), lines_.Belt(z)})); }

private:
    const Lines& lines_;
    float waist_;  ///< The floor's width as a share of the belt line's.
    Look look_;
};

}  // namespace

void AddTubeFrame(Draft& draft, const Yaml& yaml, const Lines& lines, const Canopy& canopy) {
    const TubeFrame frame(yaml, lines);
    const Look stripe = yaml.Get("stripe", kPaint);
    Builder& solid = draft.solid;
    frame.AddTubes(solid);
    // Each is [bay, the share of its height that is left open below].
    for (const Vec2& panel : yaml["panels"].As<std::vector<Vec2>>())
        frame.AddSidePanel(solid, RoundToInt(panel.x), panel.y, stripe);
    frame.AddHood(solid, canopy.base.x, stripe);
    const float cowl = canopy.base.x;
    const float back = canopy.base.y;
    solid.Add(Panel(Across({frame.Floor(cowl), frame.Floor(back)}), 0.03f), kAlloy);
    solid.Add(frame.Bulkhead(cowl), kTrim).Add(frame.Bulkhead(back), kTrim).Add(frame.Bulkhead(lines.Nose()), kTrim);

    const float nose = lines.Nose();
    // `plan` gives half a width, so it is doubled: a half width of 0.5 with heights from 0.3 to
    // 0.7 makes a face of 1.0 by 0.4.
    const Vec2 face(2 * lines.plan.At(nose), lines.top.At(nose) - lines.bottom.At(nose));
    AddFront(draft, yaml["front"], {{0, lines.bottom.At(nose) + face.y / 2, nose + kTube}}, face);

    Mounts& mounts = draft.mounts;
    // These mounts are first values: the model lets the file's "mounts" replace them after the
    // builders have run.
    const Vec3 tail = lines.Belt(lines.Tail());
    mounts.frontBumper = {face.x / 2, lines.bottom.At(nose) - 0.03f, nose};
    mounts.rearBumper = {tail.x, lines.bottom.At(tail.z), tail.z};
    mounts.tailLamp = tail + Vec3(-0.08f, -0.07f, -0.04f);
    mounts.engine = {0, lines.top.At(cowl + 0.45f) + 0.03f, cowl + 0.45f};
    mounts.exhaust = frame.Floor(back) + Vec3(0.12f, 0.16f, -0.2f);
    mounts.cargo = {0, lines.top.At(back) - 0.12f, back - 0.2f};
    mounts.sill = {frame.Floor(0).x + 0.04f, lines.bottom.At(0) + 0.1f, cowl, back};
    for (const Vec3& lamp : {mounts.tailLamp, Mirrored(mounts.tailLamp)})
        solid.Add(RoundLamp(0.055f, kTrim, kRedLens), Compose(lamp, Euler(0, 180, 0)));
    // Starts at the mount, 0.2 behind the rear bulkhead, and runs 0.5 forward, so it passes under
    // that wall into the frame.
    solid.Add(Rod(mounts.exhaust, mounts.exhaust + Vec3(-0.04f, 0, 0.5f), 0.05f), kAlloy);
}

void AddCage(Draft& draft, const Yaml& cage, const Lines& lines, const Canopy& canopy) {
    const Look look = cage.Get("tubes", kTrim);
    const float inset = cage.Get("inset", 0.0f);
    // Feet stand 0.03 below the belt line, which sinks the pipe ends into what they stand on.
    const auto foot = [&](float z) { return lines.Belt(z) - Vec3(inset, 0.03f, 0); };
    // The top is narrower than the rear foot by the lean: a foot at 0.8 with a lean of 0.12 puts
    // the top corner at 0.68.
    const float x = foot(canopy.base.y).x - canopy.lean;
    // Lowered by the tube's thickness, so that the top of the pipe and not its middle reaches the
    // canopy's height.
    const float y = canopy.height - kTube;
    const Vec3 front(x - 0.02f, y - cage.Get("slope", 0.04f), canopy.roof.x);
    const Vec3 rear(x, y, canopy.roof.y);
    const Vec3 stay = foot(cage["stay"].As<float>());

    Builder& solid = draft.solid;
    solid.AddPair(Pipe({foot(canopy.base.x), front, rear, stay}, kTube, 0.16f), look);
    solid.Add(Pipe(Across({rear + Vec3(0, -0.012f, 0.04f), foot(canopy.base.y)}), kTube, 0.07f), look);
    solid.Add(Pipe(Across({front + Vec3(0, -0.025f, -0.01f)}), kTube), look);
    // Each rod goes from a top corner to the foot on the other side, so the pair crosses in an X.
    solid.AddPair(Rod(rear + Vec3(-0.04f, -0.03f, 0.04f), Mirrored(foot(canopy.base.y)), kBrace, 5), look);
    if (cage.Get("screen bars", false))
        solid.AddPair(
            Rod({0.03f, lines.top.At(canopy.base.x) + 0.05f, canopy.base.x}, front - Vec3(0.2f, 0.02f, 0), kBrace, 5),
            look);
    if (cage.Has("top")) {
        const auto section = [&](Vec3 corner, float shift) {
            return Section{corner.z + shift, corner.y + 0.005f, corner.y + 0.06f, corner.x + 0.02f, 0.85f};
        };
        // The extra first section, lower and further forward than the front corner, bends the
        // leading edge of the top down.
        solid.Add(Hull({section(front - kUp * 0.025f, 0.05f), section(front, -0.14f), section(rear, -0.02f)}),
                  cage["top"].As<Look>());
    }
    draft.mounts.cowl = foot(canopy.base.x) + kRight * kTube;
    // Setting the roof mount is also what gives the vehicle roof lamps, since AddLamps skips them
    // without one.
    draft.mounts.roof = {x, front.y + 0.05f, front.z, rear.z};
}

}  // namespace body
