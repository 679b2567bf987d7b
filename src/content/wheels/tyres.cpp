/*
 * Turns a tyre's design into a mesh: a lathed carcass, an optional ring on the side wall, and
 * tread blocks. TyreShape holds the one profile that these parts share, so that they meet when the
 * width, crown, tread depth or rim size changes. TyreMesh builds each lug with its twin on the
 * other half, then copies the pair round the axle once per pitch.
 */
#include "content/wheels/designs.h"
#include "content/wheels/wheels.h"
#include "engine/shapes/shapes.h"

using namespace shapes;

namespace {

constexpr Look kCarcass{Color::Hex(0x2d2e32), 0.25f};
constexpr Look kTread{Color::Hex(0x474748), 0.1f};
constexpr int kSides = 18;

class TyreShape {
public:
    // `bead_` must stay declared last, since its initialiser calls Floor, which reads the two
    // references. The cap keeps at least 0.01 between the bead and the tread's floor, however
    // large the rim.
    TyreShape(const WheelSize& size, const TyreDesign& design, float rimSize)
        : size_(size), design_(design), bead_(std::min(size.bead * rimSize, Floor(1) - 0.01f)) {}

    Mesh Carcass() const {
        const Outline half{{Floor(0.45f), 0.45f * Edge()}, {Floor(1), 0.92f * Edge()}, Wall(0.55f), Wall(0)};
        Outline profile;
        // Each mirrored point goes in at the front, which reverses their order: the profile then
        // runs unbroken from one bead, over the tread, to the other.
        for (const Vec2& point : half) profile.insert(profile.begin(), {point.x, -point.y});
        profile.insert(profile.end(), half.begin(), half.end());
        return Lathe(profile, kSides, 60);
    }

    Mesh Band() const {
        const Vec2 proud(0, 0.002f);
        return Lathe({Wall(0.48f) + proud, Wall(0.3f) + proud}, kSides);
    }

    /// `side` is 1 or -1, and `start` in pitches.
    Mesh Lug(const TyreDesign::Lug& lug, float side, float start) const {
        const float way = design_.directional ? 1 : side;
        Path top;
        Path foot;
        // The corners go round the block: out along its start, back along its end. With 30 pitches
        // a pitch is 12 degrees, so 0.5 along turns a corner by 6.
        for (const auto& [end, along] : {std::pair(0, 0.0f), {1, 0.0f}, {1, lug.length}, {0, lug.length}}) {
            const float across = lug.across[end];
            const Quat turn = Euler(0, 360 * (start + way * (lug.along[end] + along)) / float(design_.pitches), 0);
            // A lug at the edge runs on down the side wall.
            const Vec2 base = across >= 1 ? Wall(0.6f) : Vec2(Floor(across) - 0.012f, across * Edge());
            // The carcass has flat sides, which dip below the true circle between their corners. A
            // foot sunk 0.012 under the floor keeps the block from hovering there.
            top.push_back(turn * Vec3(Crest(across), side * across * Edge(), 0));
            foot.push_back(turn * Vec3(base.x, side * base.y, 0));
        }
        // The side, the direction and the design's own numbers can each turn the corners' order
        // round. If the top would face the axle, both lists are reversed together, so that each
        // foot still matches its top.
        if (Dot(Cross(top[1] - top[0], top[2] - top[1]), Flat(top[0])) < 0) {
            std::ranges::reverse(top);
            std::ranges::reverse(foot);
        }
        Mesh mesh = Polygon(top);
        for (int i = 0; i < 4; ++i) mesh.Append(Polygon({foot[i], foot[(i + 1) % 4], top[(i + 1) % 4], top[i]}));
        return mesh;
    }

private:
    float Edge() const { return size_.width / 2; }
    // The drop grows with the square: a crown of 0.02 lowers the tread by 0.005 halfway out and by
    // 0.02 at the edge.
    float Crest(float across) const { return kModelledWheelRadius - size_.crown * across * across; }
    float Floor(float across) const { return Crest(across) - design_.depth; }
    /// The side wall's profile, from the bead at 0 to its widest at 0.55 and above.
    Vec2 Wall(float t) const { return {Lerp(bead_, Floor(1), t), Edge() * Lerp(0.8f, 1.03f, t / 0.55f)}; }

    const WheelSize& size_;
    const TyreDesign& design_;
    float bead_;
};

}  // namespace

void Read(const Yaml& yaml, WheelSize& size) {
    yaml.Required("width", size.width);
    yaml.Required("bead", size.bead);
    yaml.Required("crown", size.crown);
}

void Read(const Yaml& yaml, TyreDesign& design) {
    yaml.Required("pitches", design.pitches);
    yaml.Required("depth", design.depth);
    yaml.Optional("directional", design.directional);
    yaml.Optional("stagger", design.stagger);
    if (yaml.Has("band")) design.band = yaml["band"].As<Color>();
    for (const Yaml& lug : yaml["lugs"].Items())
        design.lugs.push_back({lug["across"].As<Vec2>(), lug.Get("along", Vec2()), lug["length"].As<float>()});
}

Mesh TyreMesh(const WheelSize& size, const TyreDesign& design, float rimSize) {
    const TyreShape shape(size, design, rimSize);
    Builder tyre;
    tyre.Add(shape.Carcass(), kCarcass);
    if (design.band) tyre.Add(shape.Band(), {*design.band, 0.2f});
    for (const TyreDesign::Lug& lug : design.lugs) {
        // One that crosses the middle has no twin.
        Builder pair;
        pair.Add(shape.Lug(lug, 1, 0), kTread);
        if (lug.across.x >= 0) pair.Add(shape.Lug(lug, -1, design.stagger), kTread);
        const Mesh pitch = pair.Build();
        for (int i = 0; i < design.pitches; ++i)
            tyre.Add(pitch, Compose({}, Euler(0, 360 * float(i) / float(design.pitches), 0)));
    }
    return tyre.Build();
}
