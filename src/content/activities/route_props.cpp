// What stands along a route.
#include <array>

#include "content/activities/activities.h"
#include "content/activities/signs.h"
#include "content/equipment/looks.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "game/activities/racing_manager.h"
#include "game/foundation/sound_manager.h"

namespace {

using namespace shapes;
using namespace signs;

constexpr Color kGoGreen = Color::Hex(0x2fa85a);
constexpr Color kFinishRed = Color::Hex(0xe04a34);
constexpr float kStartLineAhead = 11;  // Metres: a vehicle set down on the marker stands behind the line, and sees the
                                       // banner below the clock.
constexpr float kFinishLineEarly = 6;  // A race ends some way before the marker is reached.
// With a tint of 0 the paint stays white when the renderer is given a colour, as the flags of an
// event mark are.
constexpr Look kWhitePaint{.color = kPaper, .gloss = 0.3f, .glow = 0.1f, .tint = 0};

Look Cloth(Color color) {
    return {.color = color, .gloss = 0.25f, .glow = 0.25f};
}

/// A banner between two lattice towers.
struct Gantry {
    std::string word;
    Color cloth, letters;
    float halfWidth, clearance;

    // Six times as wide as high, like the picture that Banner paints, so the letters are not
    // stretched. The metre taken off leaves half a metre at either end for the towers: a half
    // width of 5 gives 9 by 1.5 m.
    Vec2 BannerSize() const { return Vec2(1, 1 / 6.0f) * (2 * halfWidth - 1); }
    // For the start, with a clearance of 4.1 m, this comes to 4.1 + 1.5 + 0.15 = 5.75 m.
    float Height() const { return clearance + BannerSize().y + 0.15f; }
};

Mesh Tower(float height) {
    constexpr float kHalf = 0.22f;
    constexpr float kBay = 0.55f;
    constexpr std::array<Vec3, 3> kLegs{{{kHalf, 0, 0}, {-kHalf, 0, kHalf}, {-kHalf, 0, -kHalf}}};
    Builder tower;
    for (size_t i = 0; i < kLegs.size(); ++i) {
        tower.Add(Rod(kLegs[i], kLegs[i] + kUp * height, 0.05f, 4), gear::kSteel);
        // The braces start at the second bay, 1.1 m up, since the padding round the foot reaches
        // 1.8 m. The last one must end below the top: at 5.75 m that is bay 9, from 4.95 to 5.5 m.
        for (int bay = 2; float(bay + 1) * kBay < height; ++bay) {
            // Even bays climb from leg i to the next leg and odd bays climb back, so each brace
            // begins where the one below it ended and the side shows one zigzag.
            const Vec3 from = kLegs[(i + bay % 2) % 3] + kUp * (kBay * float(bay));
            const Vec3 to = kLegs[(i + 1 - bay % 2) % 3] + kUp * (kBay * float(bay + 1));
            tower.Add(Rod(from, to, 0.025f, 3), gear::kSteel);
        }
    }
    return tower.Build();
}

Mesh Frame(const Gantry& gantry) {
    const float top = gantry.Height();
    const Mesh side =
        Builder()
            .Add(Tower(top))
            .Add(Rod(kUp * top, kUp * (top + 1.5f), 0.025f, 4), gear::kSteel)
            .Add(Extrude({{0, 0}, {1.2f, 0.35f}, {0, 0.7f}}, 0.02f), Cloth(gantry.cloth), kUp * (top + 0.8f))
            .Build();
    Builder frame;
    // The left side is mirrored by a scale of -1 in x, so both pennants point outwards.
    for (const float x : {-1.0f, 1.0f}) frame.Add(side, Compose(kRight * (x * gantry.halfWidth), {}, {x, 1, 1}));
    // With a radius of 7 cm, the bars end 1 cm short of the banner's lower and upper edges.
    // Changing these offsets, or the 0.15 in Height, would make them overlap it or leave a gap.
    for (const float y : {gantry.clearance - 0.08f, top - 0.07f})
        frame.Add(Rod({-gantry.halfWidth, y, 0}, {gantry.halfWidth, y, 0}, 0.07f, 6), gear::kSteel);
    return frame.Build();
}

/// The striped padding round a tower's foot.
Mesh Padding(Color color) {
    constexpr float kBand = 0.45f;
    Builder pad;
    for (int band = 0; band < 4; ++band) {
        // Four bands of 0.45 m make 1.8 m. Half a band is added because the boxes are placed by
        // their centres, which puts the lowest one on the ground.
        pad.Add(Box({0.8f, kBand, 0.8f}, 0.07f), band % 2 == 0 ? Cloth(color) : kWhitePaint,
                kUp * (kBand * (float(band) + 0.5f)));
    }
    return pad.Build();
}

Mesh BannerFaces(const Gantry& gantry) {
    Mesh faces;
    const Vec3 center = kUp * (gantry.clearance + gantry.BannerSize().y / 2);
    // One face for each direction of travel, so that the word reads properly from both. The 5 cm
    // step is taken after the turn, so the faces move apart instead of both going the same way.
    for (const float yaw : {0.0f, 180.0f})
        AddFace(faces, Pose{center, Euler(0, yaw, 0)} * Pose{kBack * 0.05f}, gantry.BannerSize());
    return faces;
}

/// The frame and the paddings are children, which a route sets on the ground one by one. Returns the frame.
Node& AddGantry(Node& root, const Gantry& gantry, float ahead) {
    Node& frame = root.AddChild("Frame", kForward * ahead);
    // The meshes and the banner are cached by the word alone, so gantries that share a word must
    // also share colours and measures. The distance ahead may differ, as it just places the nodes.
    const std::string name = "Routes/" + gantry.word;
    AddMesh(frame, Assets::Cached<Mesh>(name, [&] { return Frame(gantry); }));
    AddMesh(frame, Assets::Cached<Mesh>(name + " banner", [&] { return BannerFaces(gantry); }),
            Banner(gantry.word, gantry.cloth, gantry.letters));
    const MeshPtr pad = Assets::Cached<Mesh>(name + " padding", [&] { return Padding(gantry.cloth); });
    for (const float x : {-gantry.halfWidth, gantry.halfWidth}) AddMesh(root.AddChild("Padding", {x, 0, ahead}), pad);
    return frame;
}

Node& AddLine(Node& root, const std::string& word, Color cloth, float ahead) {
    constexpr float kHalfWidth = 5;
    Node& frame = AddGantry(root, {word, cloth, kPaper, kHalfWidth, 4.1f}, ahead);
    // The mark is 9 m wide, the same as the banner above it.
    AddGroundMark(frame, ChequeredLine(), kWhite, kHalfWidth - 0.5f);
    return frame;
}

void BuildStart(Node& root, float ahead) {
    AddLine(root, "START", kGoGreen, ahead);
}

void BuildFinish(Node& root, float ahead) {
    // The beam stands on the frame that AddLine returns and not on the root, so it marks the line
    // even where that lies before the marker.
    AddBeam(AddLine(root, "FINISH", kFinishRed, ahead), kFinishRed, 3, 5, 60);
}

/// Its posts are as far apart as a vehicle may pass and still touch the gate's trigger.
void BuildGate(Node& root) {
    const Gantry gantry{"CHECKPOINT", kAmber, kInk, 3.7f, 4.4f};
    AddGantry(root, gantry, 0);
    // The beam starts a metre below the top of the gantry, at about 4.6 m, which keeps it above
    // the heads of those who drive through.
    AddBeam(root, kAmber, 2.4f, gantry.Height() - 1, 50);
}

/// Two feather flags, which take the renderer's colour.
Mesh Flags() {
    constexpr float kAside = 4.4f;
    const Outline feather{{0, 1.1f}, {0.75f, 1.5f}, {0.85f, 3.4f}, {0.65f, 4.1f}, {0, 4.5f}};
    // The stripe is 5 cm thick and the feather 3 cm, so that it shows on the cloth.
    return Builder()
        .AddPair(Rod({}, kUp * 4.5f, 0.04f, 5), kWhitePaint, kRight * kAside)
        .AddPair(Extrude(feather, 0.03f), Cloth(kWhite), kRight * kAside)
        .AddPair(Extrude({{0, 1.7f}, {0.78f, 2.1f}, {0.8f, 2.4f}, {0, 2.0f}}, 0.05f), kWhitePaint, kRight * kAside)
        .Build();
}

void BuildEventMark(Node& root) {
    // The mesh is shared through the cache, so the colour is set as an override on this renderer
    // and not in the mesh.
    AddMesh(root, Assets::Cached<Mesh>("Routes/Flags", Flags)).overrides.Set("_Color", kAmber);
    // The ring's rim is where the lobby opens, so that a driver sees where to stop.
    AddGroundMark(root, Ring(), kAmber, RacingManager::kLobbyReach);
    AddBeam(root, kAmber, 4, 3, 80);
    AddFloatingBadge(root.AddChild("Sign"), "flag-checkered", kAmber, 4.4f, 2.2f);
}

/// Hangs from its pivot, where the ropes are tied.
Mesh Post() {
    // The post reaches 1 m below the pivot, and the sleeve 18 cm above and below it.
    return Builder()
        .Add(Rod(kDown, {}, 0.05f, 6), gear::kFrame)
        .Add(Box({0.16f, 0.36f, 0.16f}, 0.03f), Cloth(kAmber))
        .Build();
}

MaterialPtr Tape() {
    // Half of each repeat is red and half is white. Adding a quarter of uv.y slants the stripes,
    // and since the pattern repeats after exactly 1 in uv.x, it runs on along a rope without a
    // seam.
    const auto stripes = [](Vec2 uv) { return Repeat(uv.x + 0.25f * uv.y, 1) < 0.5f ? kFinishRed : kPaper; };
    MaterialPtr tape =
        Material::Unlit(kWhite, std::make_shared<Texture>(Texture::Painted({64, 16}, stripes)), Blend::Opaque);
    tape->Set("_Lit", 1.0f);
    return tape;
}

}  // namespace

void RegisterRouteProps() {
    RegisterTemplate("Routes/Start", [](Node& root) { BuildStart(root, 0); });
    RegisterTemplate("Routes/Finish", [](Node& root) { BuildFinish(root, 0); });
    RegisterTemplate("Routes/StartAhead", [](Node& root) { BuildStart(root, kStartLineAhead); });
    RegisterTemplate("Routes/FinishEarly", [](Node& root) { BuildFinish(root, -kFinishLineEarly); });
    RegisterTemplate("Routes/Gate", BuildGate);
    RegisterTemplate("Routes/EventMark", BuildEventMark);
    RegisterTemplate("Routes/Post", [](Node& root) { AddMesh(root, Assets::Cached<Mesh>("Routes/Post", Post)); });
    Assets::Register<Material>("Materials/Rope", Tape);
    RegisterTemplate("Sounds/Checkpoint", [](Node& root) { root.Add<AudioSource>().clip = Cue{"Pickup"}; });
}
