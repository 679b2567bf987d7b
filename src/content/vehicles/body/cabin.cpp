// The closed top of a body: pillars, framed glass, a crowned roof and mirrors.
#include <numeric>

#include "content/vehicles/body/draft.h"

namespace body {
namespace {

constexpr float kRoofDepth = 0.075f;
constexpr float kChamfer = 0.045f;  // Of the corner pillars.
constexpr float kInset = 0.075f;    // From the body's widest line to the foot of the glass.
constexpr float kSunk = 0.03f;      // Into the shell, so that no gap shows.

/// An upright edge between two panes.
struct Post {
    Vec3 foot;
    Vec3 head;
};

/// How much frame there is on each side of a pane's glass. Negative where the glass runs on over the centre line.
struct Margins {
    // Margins are lengths, not shares: `first` is measured from the first post of the pane,
    // `second` from the other.
    float first = 0;
    float second = 0;
    // The foot of a post is sunk into the shell, so only 0.025 of this is seen as frame.
    float bottom = kSunk + 0.025f;
    float top = 0.02f;
};

class Glazier {
public:
    explicit Glazier(const Look& frame, const Look& seal) : frame_(frame), seal_(seal) {}

    // The face is added twice, looking out in the frame's look and looking in as headliner, so
    // that it is seen from both sides.
    void Wall(const Post& a, const Post& b, Vec3 outward) {
        const Path face{a.foot, b.foot, b.head, a.head};
        solid.Add(face, frame_, outward);
        solid.Add(face, kHeadliner, -outward);
    }

    // The frame fills the space between the four corners and the rounded opening. The pane is
    // smaller than the opening by the seal's width and set back 0.008, and the seal slopes between
    // the two.
    void Window(const Post& a, const Post& b, const Margins& margins, Vec3 outward) {
        constexpr float kSeal = 0.016f;
        const Path corners{a.foot, b.foot, b.head, a.head};
        const Path opening = Opening(a, b, margins, 0);
        const Path pane = Moved(Opening(a, b, margins, kSeal), -outward * 0.008f);
        for (size_t i = 0; i < opening.size(); ++i) {
            const size_t next = (i + 1) % opening.size();
            Path face{corners[i / 3], opening[i], opening[next]};
            // The opening has 12 points, three to a corner, so i / 3 is the corner a point belongs
            // to. Steps within a corner give triangles; the step to the next corner, as from point
            // 2 to point 3, needs that corner as well and gives a quad.
            if (i % 3 == 2) face.push_back(corners[next / 3]);
            solid.Add(face, frame_, outward);
            solid.Add(face, kHeadliner, -outward);
            const Path seal{opening[i], opening[next], pane[next], pane[i]};
            // On the centre line the glass meets its mirrored half, so a seal there would draw a
            // stripe down the middle.
            if (opening[i].x == 0 && opening[next].x == 0) continue;
            solid.Add(seal, seal_, outward);
            solid.Add(seal, kBlackout, -outward);
        }
        glass.Add(pane, kGlass, outward);
    }

    Sheet solid;
    Sheet glass;

private:
    static Path Moved(Path path, Vec3 offset) {
        for (Vec3& point : path) point += offset;
        return path;
    }

    /// Three points round each corner of the glass, `inset` within its edge.
    static Path Opening(const Post& a, const Post& b, const Margins& margins, float inset) {
        constexpr float kRadius = 0.06f;
        const auto at = [&](bool second, bool top, float across, float up) {
            const float margin = second ? margins.second : margins.first;
            const float height = (a.head.y - a.foot.y + b.head.y - b.foot.y) / 2;
            // Turns lengths into a share of the posts' mean height: with posts 0.5 high, a bottom
            // margin of 0.055 and `up` of 0.06 give 0.23. A negative margin drops `up`, which
            // leaves the corner square to meet the other half.
            const float rise = ((top ? margins.top : margins.bottom) + inset + (margin < 0 ? 0 : up)) / height;
            const float v = top ? 1 - rise : rise;
            const Vec3 own = Lerp(second ? b.foot : a.foot, second ? b.head : a.head, v);
            const Vec3 other = Lerp(second ? a.foot : b.foot, second ? a.head : b.head, v);
            // Moves across towards the other post at the same share of its height, at most 0.7 of
            // the way however narrow the pane. A negative margin stays on the post itself.
            return MoveTowards(own, other,
                               std::min(margin < 0 ? 0 : margin + inset + across, Distance(own, other) * 0.7f));
        };
        Path points;
        // The same order as `corners` in Window, which relies on it to match points to corners.
        for (const auto& [second, top] : {std::pair(false, false), {true, false}, {true, true}, {false, true}}) {
            Path corner{at(second, top, 0, kRadius), at(second, top, kRadius * 0.3f, kRadius * 0.3f),
                        at(second, top, kRadius, 0)};
            // Each corner is made from its upright edge to its level one; two of the four are
            // turned round so that the outline runs on in one direction.
            if (second != top) std::ranges::reverse(corner);
            points.insert(points.end(), corner.begin(), corner.end());
        }
        return points;
    }

    Look frame_;
    Look seal_;
};

/// Carries on the slope of the posts, rounds over to a crown, and is lined underneath.
void AddRoof(Sheet& sheet, const std::vector<Post>& posts, const Look& look, float visor) {
    const Vec3 middle(0, posts.front().head.y, (posts.front().head.z + posts.back().head.z) / 2);
    // Relies on the order of the posts: from the centre of the front round the right side to the
    // centre of the back, with the first side post third.
    const Vec2 half(posts[2].head.x, posts.front().head.z - middle.z);
    // `inset` draws the ring in towards the middle, and a negative one pushes it out: 0.045 on a
    // half width of 0.6 scales x by 0.925. `overhang` moves only the points ahead of the middle,
    // which makes the visor.
    const auto ring = [&](float inset, float rise, float overhang) {
        Path points;
        for (const auto& [foot, head] : posts) {
            const Vec3 from = head + (head - foot) * (rise / (head.y - foot.y)) - middle;
            points.push_back(middle + Vec3(from.x * (1 - inset / half.x), rise,
                                           from.z * (1 - inset / half.y) + (from.z > 0 ? overhang : 0)));
        }
        return points;
    };
    Path below = ring(0, 0, 0);
    sheet.Add(below, kHeadliner, kDown);
    for (const Path& above : {ring(-0.01f, 0, visor), ring(-0.004f, kRoofDepth * 0.45f, visor),
                              ring(0.045f, kRoofDepth * 0.82f, visor / 2), ring(0.17f, kRoofDepth, 0)}) {
        // The strip is left open between the last point and the first, as both lie on the centre
        // line where the mirrored half joins.
        for (size_t i = 0; i + 1 < above.size(); ++i) sheet.Add({below[i], below[i + 1], above[i + 1], above[i]}, look);
        below = above;
    }
    sheet.Add(below, look, kUp);
}

void AddMirrorsAndWipers(Builder& solid, const Post& pillar, const Post& screen) {
    const Vec3 foot = pillar.foot + Vec3(0, 0.07f, -0.14f);
    const Vec3 mirror = foot + Vec3(0.19f, 0.08f, 0);
    solid.AddPair(Rod(foot, mirror, 0.014f, 5), kTrim);
    solid.AddPair(Box({0.15f, 0.16f, 0.06f}, 0.022f), kTrim, mirror);
    // The housing reaches 0.03 behind its centre and the mirror 0.033, so the glass stands just
    // proud of it.
    solid.AddPair(Box({0.11f, 0.12f, 0.01f}), kChrome, mirror + kBack * 0.028f);
    const auto onScreen = [&](float across, float rise) {
        const Vec3 point = Lerp(Lerp(screen.foot, screen.head, rise), Lerp(pillar.foot, pillar.head, rise), across);
        // The pillar given is the side post, kChamfer behind the front corner. The forward shift
        // makes up for that in proportion: none at the centre, 0.027 at 0.6 across.
        return point + Vec3(0, 0.012f, 0.012f + across * kChamfer);
    };
    solid.AddPair(Rod(onScreen(0.6f, 0.14f), onScreen(0.12f, 0.24f), 0.007f, 4), kBlackout);
}

}  // namespace

void AddCabin(Draft& draft, const Yaml& cabin, const Lines& lines, const Canopy& canopy) {
    const float headY = canopy.height - kRoofDepth;
    // One width for the whole side, taken at the middle of the base, so the roof's edge runs
    // straight even where the belt line curves.
    const float headX = lines.plan.At(std::midpoint(canopy.base.x, canopy.base.y)) - kInset - canopy.lean;
    const auto post = [&](float footZ, float headZ, float in = 0) {
        return Post{lines.Belt(footZ) - Vec3(kInset + in, kSunk, 0), {headX - in, headY, headZ}};
    };
    // Brings a corner post to the centre line and bows it along z, half as much at the head. A
    // positive bow goes forward, so the back uses a negative one.
    const auto centre = [](Post side, float bow) {
        side.foot = {0, side.foot.y + 0.03f, side.foot.z + bow};
        side.head = {0, side.head.y, side.head.z + bow / 2};
        return side;
    };
    // Round the right side from front to back. A pillar is [z at its foot, z at its head].
    const Post frontCorner = post(canopy.base.x, canopy.roof.x, kChamfer);
    const Post rearCorner = post(canopy.base.y, canopy.roof.y, kChamfer);
    // The side starts kChamfer behind the front corner, which is itself kChamfer further in; the
    // wall between them is the slanted face of the pillar.
    std::vector<Post> side{post(canopy.base.x - kChamfer, canopy.roof.x - kChamfer)};
    for (const Vec2& pillar : cabin.Get("pillars", std::vector<Vec2>())) side.push_back(post(pillar.x, pillar.y));
    side.push_back(post(canopy.base.y + kChamfer, canopy.roof.y + kChamfer));
    const Post screen = centre(frontCorner, cabin.Get("bow", 0.06f));
    const Post back = centre(rearCorner, -0.01f);

    Glazier glazier(cabin.Get("frame", kPaint), cabin.Get("seal", kBlackout));
    const auto outwardOf = [](const Post& a, const Post& b) {
        // Points outward only if the posts are given in their order round the right side, front to
        // back. Swapping them would turn the face inside out.
        return Normalized(Cross(b.foot - a.foot, a.head - a.foot));
    };
    const auto window = [&](const Post& a, const Post& b, Margins margins) {
        glazier.Window(a, b, margins, outwardOf(a, b));
    };
    const auto wall = [&](const Post& a, const Post& b) { glazier.Wall(a, b, outwardOf(a, b)); };
    // A split screen keeps 0.015 of frame on each half, a bar of 0.03 once mirrored; otherwise -1
    // lets the glass run across.
    window(screen, frontCorner, {cabin.Get("split", false) ? 0.015f : -1, 0.02f, kSunk + 0.055f});
    wall(frontCorner, side.front());
    const auto blind = cabin.Get("blind", std::vector<int>());
    // Pane i lies between posts i and i + 1: two pillars make four posts and panes 0 to 2. `blind`
    // lists the panes to be filled in as walls.
    for (int i = 0, last = static_cast<int>(side.size()) - 2; i <= last; ++i) {
        const Margins margins{0.03f, i == last ? cabin.Get("quarter", 0.07f) : 0.03f};
        std::ranges::count(blind, i) ? wall(side[i], side[i + 1]) : window(side[i], side[i + 1], margins);
    }
    wall(side.back(), rearCorner);
    window(rearCorner, back, {0.1f, -1, kSunk + 0.075f, 0.03f});
    AddRoof(glazier.solid, {screen, frontCorner, side.front(), side.back(), rearCorner, back}, cabin.Get("top", kPaint),
            cabin.Get("visor", 0.0f));

    // Up to here only the right half exists; mirroring it closes the roof, the screen and the back
    // window.
    draft.solid.Add(glazier.solid.BothHalves(30));
    draft.glass.Add(glazier.glass.BothHalves());
    AddMirrorsAndWipers(draft.solid, side.front(), screen);
    // Adding the inset back returns from the foot of the glass to the belt's full width.
    draft.mounts.cowl = side.front().foot + kRight * kInset;
    draft.mounts.roof = {headX - 0.04f, canopy.height - 0.025f, canopy.roof.x - 0.04f, canopy.roof.y + 0.04f};
}

}  // namespace body
