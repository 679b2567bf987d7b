// Roads and bridges: strips that bend at their ends to meet their neighbours.
#include "content/maps/props.h"
#include "content/world/models/models.h"
#include "engine/math/noise.h"
#include "engine/physics/collider.h"
#include "engine/render/skinned_mesh.h"

namespace map_props {
namespace {

using namespace shapes;

// Joints, rails and the picture's layout are all derived from this, so strips of different kinds
// meet at the same width.
constexpr float kHalfWidth = 4;
constexpr float kDeck = 0.15f;       // Metres above the prop's origin.
constexpr float kTileLength = 10;    // Metres of road in one picture.
// The deck takes the remaining 0.6 of the picture, from 0.2 to 0.8. Sweep lays the picture out by
// this share and PavingMaterial paints by it, so both must use the same one.
constexpr float kVergeShare = 0.2f;  // Of the picture, on each side of the deck.

enum class Paving { Asphalt, Plain, Dirt, Planks };

/// The middle line of a strip, from 0 to 1 along it.
struct Course {
    float length = 20;
    float turn = 0;  ///< Degrees to the right.
    float rise = 0;

    // The prop's origin is at t = 0.5, where the heading is 0, so a bend is symmetrical about it.
    // With a length of 20 and a turn of 45 the radius is 25.5, and the ends lie at x = 1.9, z =
    // -9.7 and 9.7, heading -22.5 and 22.5 degrees.
    Pose At(float t) const {
        const float along = (t - 0.5f) * length;
        const float heading = (t - 0.5f) * turn;
        const float radius = length / (turn * kDegToRad);
        // A straight strip has no finite radius, so it takes a branch of its own.
        const Vec2 place = turn == 0 ? Vec2(0, along)
                                     : radius * Vec2(1 - std::cos(heading * kDegToRad), std::sin(heading * kDegToRad));
        // The ramp starts before the strip does, so the climb begins at once instead of after a
        // level stretch. The last term takes off what the ramp has already gained at t = 0 and
        // fades out towards t = 1, so the ends are at exactly 0 and `rise`. The rotation has no
        // pitch, which keeps the joints upright.
        return {AtHeight(place, kDeck + rise * SmoothRamp(-0.15f, 1, t) - rise * SmoothRamp(-0.15f, 1, 0) * (1 - t)),
                Euler(0, heading, 0)};
    }
};

/// `across` is 0 in the middle and 1 at the deck's edges.
Color PavingColor(Paving paving, Vec2 uv, float across) {
    // The noise has to tile, because the picture repeats along the strip.
    const float grain = TilingNoise(uv, {64, 64}, 2, 3);
    const float stains = TilingNoise(uv, {8, 4}, 3, 9);
    // Darkest at about 0.42 of the way to the edge, 1.7 metres from the middle on either side,
    // with the stains making it wander a little.
    const float ruts = SmoothRamp(0.2f, 0, std::abs(across - 0.42f + 0.04f * stains));
    if (paving == Paving::Planks) {
        constexpr float kPlanks = 16;
        // Steps of 0.618 set neighbouring planks well apart: the first three get 0, 0.618 and
        // 0.236.
        const float wear = Repeat(0.618f * std::floor(uv.y * kPlanks), 1);
        const bool gap = Repeat(uv.y * kPlanks, 1) < 0.1f;
        return models::kPlank.color.Shade(gap ? 0.45f : 0.85f + 0.22f * wear + 0.05f * grain - 0.1f * ruts);
    }
    if (paving == Paving::Dirt) return Color::Hex(0xa07c52).Shade(1 + 0.07f * grain + 0.07f * stains - 0.2f * ruts);
    // Planks and dirt have returned by now, so only asphalt gets a gravel verge beyond the deck's
    // edge.
    if (across > 1 + 0.02f * stains) return Color::Hex(0x9a8f7c).Shade(1 + 0.16f * grain + 0.06f * stains);
    const Color asphalt = Color::Hex(0x4b4c52).Shade(1 + 0.06f * grain + 0.06f * stains - 0.07f * ruts);
    if (paving == Paving::Plain) return asphalt;
    // A dash covers 0.44 of the picture around its middle, 4.4 metres of 10. Strips therefore meet
    // in a gap between dashes and not within one.
    if (across < 0.03f && std::abs(uv.y - 0.5f) < 0.22f) return Color::Hex(0xf0b83a);
    return std::abs(across - 0.9f) < 0.022f ? Color::Hex(0xe4e0d4) : asphalt;
}

MaterialPtr PavingMaterial(Paving paving) {
    return Assets::Cached<Material>("Maps/Paving" + std::to_string(int(paving)), [paving] {
        const auto paint = [paving](Vec2 uv) {
            return PavingColor(paving, uv, std::abs(uv.x - 0.5f) / (0.5f - kVergeShare));
        };
        return Material::Lit(kWhite, std::make_shared<Texture>(Texture::Painted(Int2(256), paint)));
    });
}

/// A mesh whose vertices follow the four corners of a strip: rear left, rear right, front left, front right.
struct Skin {
    // Runs parallel to `influences`: whatever adds a vertex must also add its influence, in the
    // same order.
    Mesh mesh;
    std::vector<SkinnedMesh::Influence> influences;

    /// `part` is in the space of the course at `t`.
    void Add(const Mesh& part, const Course& course, float t) {
        const Pose pose = course.At(t);
        // The side is taken from the part's own x, before the pose is applied, since a bend can
        // move a vertex across the prop's middle. One t for the whole part keeps a post from being
        // stretched along the strip.
        for (const Vertex& vertex : part.vertices) Follow(vertex.position.x, t);
        mesh.Append(part, Compose(pose.position, pose.rotation));
    }

    /// Draws a section, given from left to right, along the course. The picture runs from its first point to its last.
    void Sweep(const Outline& section, const Course& course, Color color = kWhite) {
        // Steps are at most 2.5 metres long: a course of 20 gets 8, and one of 16 gets 7.
        const int steps = CeilToInt(course.length / 2.5f);
        // Each segment of the section has vertices of its own, so the edges between segments stay
        // sharp in the shading.
        for (size_t i = 0; i + 1 < section.size(); ++i) {
            const Vec2 across = Normalized(section[i + 1] - section[i]);
            const auto vertex = [&](size_t point, int step) {
                const float t = float(step) / float(steps);
                const Vec2& place = section[point];
                // The deck's edges at 4 metres land on 0.2 and 0.8. Further out the verge reaches
                // the picture's border at 6.7 metres and holds its last column from there on.
                const float u = 0.5f + Clamp(place.x / kHalfWidth * (0.5f - kVergeShare), -0.5f, 0.5f);
                const Pose pose = course.At(t);
                Follow(place.x, t);
                // The normal is the segment turned a quarter to the left, so a section from left
                // to right faces up. The picture repeats a whole number of times, twice for 16
                // metres and once for 6, so that it ends where a neighbour's begins.
                return Vertex{pose * Vec3(place, 0),
                              pose.rotation * Vec3(-across.y, across.x, 0),
                              {u, t * std::max(Round(course.length / kTileLength), 1.0f)},
                              color};
            };
            for (int step = 0; step < steps; ++step) {
                // The vertices are made in a braced list because that is evaluated from left to
                // right. As direct arguments of AddQuad their order would be unspecified, and the
                // influences recorded on the way could get out of step with the mesh.
                const std::array quad{vertex(i, step), vertex(i, step + 1), vertex(i + 1, step + 1),
                                      vertex(i + 1, step)};
                mesh.AddQuad(quad[0], quad[1], quad[2], quad[3]);
            }
        }
    }

    /// A square bar, on both sides.
    void SweepPair(Vec2 center, Vec2 size, const Course& course, Color color) {
        for (const float hand : {-1.0f, 1.0f}) {
            const Rect bar = Rect::Around({center.x * hand, center.y}, size);
            // The outline runs up the left side, over the top and back underneath, which turns
            // each face outwards, and repeats its first point to close. The second bar is moved
            // and not mirrored, so it keeps the same direction.
            Sweep({bar.min, {bar.min.x, bar.max.y}, bar.max, {bar.max.x, bar.min.y}, bar.min}, course, color);
        }
    }

private:
    // Blends from a rear corner to the front corner on the same side. For x = -4 and t = 0.25 that
    // is corners 0 and 2, a quarter of the way to the front. An x of exactly 0 counts as left.
    void Follow(float x, float t) { influences.push_back({x > 0, 2 + (x > 0), t}); }
};

Node& AddSkin(Prop& prop, Node& node, const Skin& skin, MaterialPtr material = Material::Standard()) {
    // Both joints must exist by now, the rear one first; AddStrip sees to that.
    const SnapPoint& rear = prop.snapPoints.at(0);
    const SnapPoint& front = prop.snapPoints.at(1);
    auto& renderer = node.Add<SkinnedMesh>();
    renderer.mesh = std::make_shared<Mesh>(skin.mesh);
    renderer.material = std::move(material);
    // The order is that of Skin's corners. The rear joint faces backwards, so its right is the
    // strip's left, which is why the rear pair looks swapped.
    renderer.Bind({rear.rightAffector, rear.leftAffector, front.leftAffector, front.rightAffector}, skin.influences);
    return node;
}

// The pose must look out of the prop, since left and right are laid out from it.
void AddJoint(Prop& prop, const Pose& pose) {
    Node& joint = prop.node.AddChild("SnapPoint", pose.position, pose.rotation);
    prop.snapPoints.push_back(
        {joint, joint.AddChild("Left", kLeft * kHalfWidth), joint.AddChild("Right", kRight * kHalfWidth)});
    prop.snapRadius = 3;
    prop.snapAngle = true;
    prop.maxScale = 2;
}

void AddStrip(Prop& prop, const Course& course, const Outline& section, Paving paving) {
    // The rear comes first, and is turned about to face away from the strip.
    AddJoint(prop, course.At(0) * Pose{{}, Euler(0, 180, 0)});
    AddJoint(prop, course.At(1));
    prop.rearSupport = prop.node.AddChild("RearSupport", course.At(0).position);
    prop.frontSupport = prop.node.AddChild("FrontSupport", course.At(1).position);
    // The corners meet halfway, which narrows a bent joint by about this much for a right angle.
    prop.maxCorrectingSizeIncrement = 0.8f;
    prop.circleDrawerSizeMultiplier = course.length / 5;

    Skin deck;
    deck.Sweep(section, course);
    AddSkin(prop, prop.node.AddChild("Deck"), deck, PavingMaterial(paving));
    // Uses the same skin as the deck, so the highlight bends along with it.
    prop.highlightedObject = AddSkin(prop, prop.node.AddChild("Highlight"), deck, HighlightMaterial());
    prop.placementCollider = prop.node.Add<MeshCollider>().Set(std::make_shared<Mesh>(deck.mesh));
}

void AddPosts(Skin& skin, const Course& course, float spacing, const Mesh& pair) {
    // Each post stands in the middle of an equal share, so none falls on a joint. A road of 20
    // metres with a spacing of 10 has them at t = 0.25 and 0.75; a short strip still gets one.
    const int posts = std::max(RoundToInt(course.length / spacing), 1);
    for (int post = 0; post < posts; ++post) skin.Add(pair, course, (float(post) + 0.5f) / float(posts));
}

void AddRails(Prop& prop, const Course& course, const Look& posts, Color rail) {
    constexpr float kSide = kHalfWidth - 0.15f;
    Skin rails;
    rails.SweepPair({kSide, 0.9f}, {0.12f, 0.26f}, course, rail);
    // The posts stand 0.12 outside the bar's middle, behind the rail as seen from the deck.
    AddPosts(rails, course, 2.5f,
             Builder().AddPair(Box({0.16f, 1.3f, 0.16f}), posts, {kSide + 0.12f, 0.45f, 0}).Build());
    prop.extra1 = AddSkin(prop, prop.node.AddChild("Rails"), rails);
    prop.extra1Name = "Rails";
}

/// A deck between verges that slope into the ground.
const Outline kRoadSection{{-9, -1.6f}, {-5, -0.1f}, {-kHalfWidth, 0}, {kHalfWidth, 0}, {5, -0.1f}, {9, -1.6f}};

void AddRoad(Prop& prop, const Course& course, Paving paving) {
    AddStrip(prop, course, kRoadSection, paving);
    prop.minLift = -1;
    // The verges' feet lie 1.45 metres below the origin, so over flat ground the highest lift
    // brings them about level with it.
    prop.maxLift = 1.5f;
    Skin markers;
    // Heights count from the deck, so the posts start 0.2 below it, where the verge has already
    // begun to drop.
    AddPosts(markers, course, 10,
             Builder()
                 .AddPair(Box({0.14f, 1.2f, 0.14f}), models::kWhitewash, {4.7f, 0.4f, 0})
                 .AddPair(Box({0.16f, 0.22f, 0.16f}), models::kSignalRed, {4.7f, 0.8f, 0})
                 .Build());
    prop.extra0 = AddSkin(prop, prop.node.AddChild("Posts"), markers);
    prop.extra0Name = "Posts";
    AddRails(prop, course, models::Untinted(0x6c7075), Color::Hex(0xc4c8cc));
}

void AddBridge(Prop& prop, const Course& course) {
    constexpr float kPileLength = 22;
    constexpr float kThickness = 0.3f;
    // The section is a closed slab, run in the same direction as the bars so that its faces turn
    // outwards.
    AddStrip(prop, course,
             {{-kHalfWidth, -kThickness},
              {-kHalfWidth, 0},
              {kHalfWidth, 0},
              {kHalfWidth, -kThickness},
              {-kHalfWidth, -kThickness}},
             Paving::Planks);
    prop.snapPosition = true;
    // The level bridge's piles end 21.85 metres below the origin, so at this lift they still reach
    // 1.85 into flat ground.
    prop.maxLift = 20;

    Skin frame;
    frame.SweepPair({kHalfWidth - 0.2f, 0.1f}, {0.3f, 0.2f}, course, models::kTimber.color);
    frame.SweepPair({kHalfWidth - 0.7f, -0.65f}, {0.5f, 0.7f}, course, models::kTimber.color.Shade(0.85f));
    AddSkin(prop, prop.node.AddChild("Frame"), frame);

    Builder trestle;
    trestle.AddPair(Rod({3.3f, -0.4f, 0}, {4.6f, -kPileLength, 0}, 0.32f, 6), models::kTimber);
    // The piles spread by about 0.06 metres for each metre down, and the braces' ends follow them.
    // Each pair crosses in an X 3.6 metres high. The tops run from -1.2 to -17.2, so the lowest
    // brace ends at -20.8, above the piles' feet.
    for (float top = -1.2f; top > 4 - kPileLength; top -= 4)
        trestle.AddPair(models::Beam({3.3f - 0.06f * top, top, 0}, {-3.5f + 0.06f * top, top - 3.6f, 0}, 0.2f),
                        models::kPlank);
    Skin supports;
    AddPosts(supports, course, 8, trestle.Build());
    prop.extra0 = AddSkin(prop, prop.node.AddChild("Supports"), supports);
    prop.extra0Name = "Supports";
    AddRails(prop, course, models::kTimber, models::kSignalRed.color);
}

}  // namespace

void Road(Prop& prop) {
    AddRoad(prop, {}, Paving::Asphalt);
}

void ShortRoad(Prop& prop) {
    AddRoad(prop, {.length = 10}, Paving::Asphalt);
}

void RoadBend(Prop& prop) {
    AddRoad(prop, {.turn = 45}, Paving::Asphalt);
}

void DirtTrack(Prop& prop) {
    AddRoad(prop, {}, Paving::Dirt);
    // Replaces the material that Enter set before it called this.
    prop.physicMaterial = Assets::Require<PhysicsMaterial>("Physics/Rock");
}

void Crossing(Prop& prop) {
    constexpr float kArm = 10;
    // A crossing does not bend, so only the meshes of the skins are used, and one cached mesh
    // serves each crossing.
    const auto mesh = Assets::Cached<Mesh>("Maps/Crossing", [] {
        Skin arm;
        Skin middle;
        arm.Sweep(kRoadSection, {.length = kArm - kHalfWidth});
        middle.Sweep({{-kHalfWidth, 0}, {kHalfWidth, 0}}, {.length = 2 * kHalfWidth});
        for (const float heading : {0, 90, 180, 270}) {
            const Quat outwards = Euler(0, heading, 0);
            // An arm is 6 metres long and centred on its own origin. Moved out by (10 + 4) / 2 =
            // 7, it runs from the middle square's edge at 4 to the joint at 10.
            middle.mesh.Append(arm.mesh, Compose(outwards * kForward * ((kArm + kHalfWidth) / 2), outwards));
        }
        return middle.mesh;
    });
    for (const float heading : {0, 90, 180, 270}) {
        const Quat outwards = Euler(0, heading, 0);
        // At the height of the deck, like the ends of a strip, so that a road joins without a
        // step.
        AddJoint(prop, {outwards * Vec3(0, kDeck, kArm), outwards});
    }
    AddMesh(prop.node, mesh, PavingMaterial(Paving::Plain));
    prop.node.Add<MeshCollider>().Set(mesh).material = prop.physicMaterial;
    prop.highlightedObject = AddMesh(prop.node.AddChild("Highlight"), mesh, HighlightMaterial()).node;
    prop.circleDrawerSizeMultiplier = 4;
    prop.snapPosition = true;
}

void Bridge(Prop& prop) {
    AddBridge(prop, {.length = 16});
}

void BridgeRamp(Prop& prop) {
    AddBridge(prop, {.length = 16, .rise = 3});
}

}  // namespace map_props
