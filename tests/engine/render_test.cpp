/*
 * Draws small scenes into a 320 by 180 picture and judges them by the leading colour of chosen
 * pixels and by the renderer's counts of draws and triangles in the last frame. Most tests share a
 * fixture holding a player and a camera. Reading a world point through it projects the point and
 * takes a new picture, so a read also moves the renderer one frame on and replaces those counts;
 * the number and order of reads therefore matter. The tests after the fixture's own compare image
 * data, bounds, vertices and particle counts directly, without reading the screen.
 */
#include <gmock/gmock.h>

#include "engine/heightfield/terrain.h"
#include "engine/math/noise.h"
#include "engine/render/camera.h"
#include "engine/render/followers.h"
#include "engine/render/joined_parts.h"
#include "engine/render/lighting.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/skinned_mesh.h"
#include "engine/render/snapshot.h"
#include "engine/render/sprite.h"
#include "engine/render/water.h"
#include "engine/scene/time.h"
#include "support/player.h"

namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

/// The channel that clearly leads, as a letter, or '-'.
char Hue(Color32 c) {
    // The lead leaves room for shading to dim a colour without changing its letter, and gives
    // mixtures none: (128, 0, 128) fails both 128 > 168 for red and 128 > 168 for blue, hence '-'.
    // White, grey and black give '-' as well.
    constexpr int kLead = 40;
    if (c.r > std::max(c.g, c.b) + kLead) return 'r';
    if (c.g > std::max(c.r, c.b) + kLead) return 'g';
    return c.b > std::max(c.r, c.g) + kLead ? 'b' : '-';
}

// Builds a new mesh at each call, so a test that wants several things on one mesh, or wants to
// edit the mesh later, has to keep the returned pointer.
MeshPtr Cube(Color color, float side = 1) {
    return shapes::Builder().Add(shapes::Box(Vec3(side)), {color}).Share();
}

Node& NodeAt(Vec3 position) {
    Node& node = Node::Create("Thing");
    node.SetPosition(position);
    return node;
}

// Prints the actual vector on a mismatch. The bound is strict, so a tolerance of 0 would match
// nothing.
MATCHER_P2(Near, expected, tolerance, "") {
    *result_listener << fmt::format("({}, {}, {})", arg.x, arg.y, arg.z);
    return Distance(arg, expected) < tolerance;
}

/// A camera at the origin looks along +z, at a black background.
struct Picture : testing::Test {
    // The pixel numbers written in the tests rest on this size, which puts the middle of the
    // picture at (160, 90).
    Picture() {
        Screen::SetSize({320, 180});
        camera.background = kBlack;
    }

    // Each call takes a whole new picture. The point is projected first, so the camera must
    // already be in place, and what comes back is whatever lies nearest the eye along that line,
    // not necessarily a thing at the point itself.
    Color32 At(Vec3 point) {
        const Int2 pixel = Vec2(camera.WorldToScreen(point));
        return player.Look().pixels.Clamped(pixel.x, pixel.y);
    }

    /// 128 m a side and 10 m up, red with a green layer to paint, seen from above its near edge.
    Terrain& AddGround() {
        // 129 samples over 128 m put one on every metre. A height of 0.2 of the 50 m range is 10
        // m, so the surface lies at world y = -30 + 10 = -20, with x from -64 to 64 and z from 0
        // to 128. Sample (i, j) is therefore at world (i - 64, j), which the tests use to place
        // paint and heights.
        auto& terrain = NodeAt({-64, -30, 0}).Add<Terrain>();
        terrain.data = std::make_shared<Heightfield>(129, Vec3(128, 50, 128));
        terrain.data->SetHeights({0, 0}, Grid<float>(Int2(129), 1, 0.2f));
        terrain.data->SetLayers(
            {{"Red", std::make_shared<Texture>(Int2(2), kRed)}, {"Green", std::make_shared<Texture>(Int2(2), kGreen)}});
        // Turns the shared camera, so a test that wants its own pose must set it after adding the
        // ground.
        camera.node.LookAt({0, -20, 40});
        return terrain;
    }

    // Members are built in the order they are declared, so the player exists before the camera's
    // node is created.
    Player player;
    Camera& camera = Node::Create("Camera").Add<Camera>();
};

// Pixel rows count upwards: the green cube 2 above the axis is looked for in row 143, above the
// middle row 90. The 238 agrees with a vertical field of view of 60 degrees: 90 / tan 30° * 3 / 6
// is about 78, and 160 + 78 = 238. The ray back through that pixel must point at the same cube.
TEST_F(Picture, PlusXIsOnTheRightAndPlusYAtTheTop) {
    AddMesh(NodeAt({3, 0, 6}), Cube(kRed));
    AddMesh(NodeAt({0, 2, 6}), Cube(kGreen));
    const Texture picture = player.Look();
    EXPECT_EQ(Hue(picture.pixels(240, 90)), 'r');
    EXPECT_EQ(Hue(picture.pixels(80, 90)), '-');
    EXPECT_EQ(Hue(picture.pixels(160, 143)), 'g');
    EXPECT_NEAR(camera.WorldToScreen({3, 0, 6}).x, 238, 1);
    EXPECT_THAT(camera.ScreenToRay({238, 90}).direction, Near(Normalized(Vec3(3, 0, 6)), 0.01f));
}

TEST_F(Picture, EqualThingsShareADrawAndKeepTheirOwnOverridesAndMirroring) {
    const auto card =
        shapes::Builder().Add(shapes::Polygon({{-1, -1, 0}, {0, 1, 0}, {1, -1, 0}}), shapes::Look()).Share();
    // Shadows are off so that drawing into a shadow map does not add to the count of draws.
    for (int i = 0; i < 20; ++i) AddMesh(NodeAt({0, 0, 10 + i}), card).castShadows = false;
    player.Look();
    EXPECT_EQ(Renderer::LastFrame().draws, 1);

    AddMesh(NodeAt({-4, 0, 10}), card).overrides.Set("_Color", kRed);
    // A negative scale on one axis reverses the winding of the flat card, which would then be
    // taken for its back and left out unless the renderer allows for it. The card is symmetric in
    // x, so its outline stays the same.
    MeshRenderer& mirrored = AddMesh(NodeAt({4, 0, 10}), card);
    mirrored.overrides.Set("_Color", kRed);
    mirrored.node.SetLocalScale({-1, 1, 1});
    EXPECT_EQ(Hue(At({-4, 0, 10})), 'r');
    EXPECT_EQ(Hue(At({4, 0, 10})), 'r');
    // The cards without an override must not pick up the red of the two that have one.
    EXPECT_EQ(Hue(At({0, 0, 10})), '-');
}

TEST_F(Picture, SmallPartsOfOneThingShareADrawAndStillMoveAndChangeApart) {
    Node& thing = NodeAt({0, 0, 12});
    thing.Add<JoinedParts>();
    std::vector<Color> colors{kRed, kGreen, kBlue, kRed};
    std::vector<MeshRenderer*> parts;
    for (int i = 0; i < std::ssize(colors); ++i) {
        parts.push_back(&AddMesh(thing.AddChild("Part", {i * 2.0f - 3, 0, 0}), Cube(colors[i])));
        parts.back()->castShadows = false;
    }
    parts[3]->node.SetLocalScale({-1, 1, 1});  // Mirrored, so drawn on its own.
    // Takes one picture by itself and then one per part, each part being expected to show its
    // present entry in colors.
    const auto shows = [&](std::vector<Vec3> places) {
        player.Look();
        for (int i = 0; i < std::ssize(colors); ++i) EXPECT_EQ(Hue(At(places[i])), Hue(colors[i])) << i;
    };
    shows({{-3, 0, 12}, {-1, 0, 12}, {1, 0, 12}, {3, 0, 12}});
    // One draw for the three joined parts and one for the mirrored part.
    EXPECT_EQ(Renderer::LastFrame().draws, 2);

    // Changes one part in each of three ways between two pictures: by moving it, by overwriting
    // the contents of its mesh and by hiding it. The assignment inside the mesh edit also updates
    // colors, which the last call of shows relies on.
    parts[0]->node.SetLocalPosition({-3, 2, 0});
    *parts[1]->mesh = *Cube(colors[1] = kBlue);
    parts[2]->node.SetActive(false);
    player.Look();
    EXPECT_EQ(Hue(At({-3, 2, 12})), 'r');
    EXPECT_EQ(Hue(At({-3, 0, 12})), '-');
    EXPECT_EQ(Hue(At({-1, 0, 12})), 'b');
    EXPECT_EQ(Hue(At({1, 0, 12})), '-');
    parts[2]->node.SetActive(true);
    // At x = 40 and 12 m away the part is outside the view. It is drawn out there once and then
    // brought back, so a part left out of one picture must return in the next.
    parts[2]->node.SetLocalPosition({40, 0, 0});
    player.Look();
    parts[2]->node.SetLocalPosition({1, 0, 0});
    shows({{-3, 2, 12}, {-1, 0, 12}, {1, 0, 12}, {3, 0, 12}});
}

TEST_F(Picture, DistantSmallPartsDrawnTogetherLoseDetailTogether) {
    Screen::SetQuality(2);
    const MeshPtr ball = shapes::Builder().Add(shapes::Sphere(1, 6), {kRed}).Share();
    ASSERT_LT(ball->TriangleCount(), 100);  // Too few to be lightened alone.
    Node& thing = NodeAt({0, 0, 40});
    thing.Add<JoinedParts>();
    for (const float x : {-2.5f, 0.0f, 2.5f}) AddMesh(thing.AddChild("Part", {x, 0, 0}), ball).castShadows = false;
    for (const float x : {-2.5f, 0.0f, 2.5f}) EXPECT_EQ(Hue(At({x, 0, 40})), 'r');
    EXPECT_EQ(Renderer::LastFrame().draws, 1);
    // Leaving out the far sides alone would still draw about one and a half balls' worth of
    // triangles, so a limit of one ball holds only if the joined parts were lightened too.
    EXPECT_LE(Renderer::LastFrame().triangles, ball->TriangleCount());  // Of three, half of which face away.
}

TEST_F(Picture, ADistantMeshLosesDetailButNotItsEdits) {
    Screen::SetQuality(2);
    const MeshPtr ball = shapes::Builder().Add(shapes::Sphere(2, 64), {kRed}).Share();
    AddMesh(NodeAt({0, 0, 40}), ball).castShadows = false;
    // Thirty pictures in a row must show the ball, so going over to a lighter form may not leave
    // it out of a single frame.
    for (int frame = 0; frame < 30; ++frame) EXPECT_EQ(Hue(At({0, 0, 40})), 'r');
    // Dropping the side that faces away would only halve the count; a quarter needs a lighter
    // form.
    EXPECT_LT(Renderer::LastFrame().triangles, ball->TriangleCount() / 4);
    *ball = shapes::Builder().Add(shapes::Sphere(2, 64), {kGreen}).Build();
    // The new colour has to show in the very next picture, so a lighter form made from the red
    // mesh may not outlive the edit.
    EXPECT_EQ(Hue(At({0, 0, 40})), 'g');
}

TEST_F(Picture, ANearMeshLeavesOutWhatFacesAwayAndNoPixelOfWhatFacesTheEye) {
    // Far from the middle of its own space, which lies behind the eye.
    const Vec3 off(0, 0, 12);
    const MeshPtr ball = shapes::Builder().Add(shapes::Sphere(1, 32), {kRed}, off).Share();
    // Subtracting the offset puts the node at (-2.5, 0, -4), behind the eye, while the ball itself
    // is centred at (-2.5, 0, 8). Anything that judged facing from the node's position instead of
    // the triangles would go wrong here.
    AddMesh(NodeAt(Vec3(-2.5f, 0, 8) - off), ball).castShadows = false;
    MeshRenderer& mirrored = AddMesh(NodeAt(Vec3(2.5f, 0, 8) - off), ball);
    mirrored.castShadows = false;
    // Mirrored and stretched at once: the winding turns round, and the ball becomes 2 high either
    // way, which is why its upper point is tried at 1.8. The offset has no x part, so mirroring
    // leaves the centre at x = 2.5.
    mirrored.node.SetLocalScale({-1, 2, 1});
    // Tries the nearest point of each ball and points close to its outline, where triangles are
    // almost edge-on and a wrong choice would show first.
    const auto shows = [&](Color32 color) {
        player.Look();
        for (const Vec3 point : {Vec3(-2.5f, 0, 7), Vec3(-3.4f, 0, 8), Vec3(-2.5f, -0.9f, 8), Vec3(2.5f, 0, 7),
                                 Vec3(3.4f, 0, 8), Vec3(2.5f, 1.8f, 8)})
            EXPECT_EQ(Hue(At(point)), Hue(color)) << point.x << ", " << point.y;
    };
    shows(kRed);
    if (Screen::ThisMachine().softwareGraphics) {
        // Of the two balls, little more than half faces the eye.
        EXPECT_LT(Renderer::LastFrame().triangles, 2 * ball->TriangleCount() * 3 / 5);
    }
    // Turned round in its own space, each triangle faces the other way.
    *ball = shapes::Builder().Add(shapes::Sphere(1, 32), {kGreen}, off, Euler(0, 180, 0)).Build();
    shows(kGreen);
}

TEST_F(Picture, ANearMeshCastsItsWholeShadowFromWhatFacesTheSun) {
    camera.node.SetWorldPose({{0, 10, 14}, Euler(90, 0, 0)});
    // The slab is 0.2 thick round y = -5, so its top is at -4.9. It casts no shadow itself,
    // leaving the ball as the one caster.
    AddMesh(NodeAt({0, -5, 14}), shapes::Builder().Add(shapes::Box({40, 0.2f, 40}), {kWhite}).Share()).castShadows =
        false;
    const Vec3 middle(0, -2, 14);
    AddMesh(NodeAt(middle), shapes::Builder().Add(shapes::Sphere(1, 32), {kWhite}).Share());
    // Where the sun throws a point onto the slab's top, which is 243 red in the sun.
    const Vec3 sun = Lighting::Current().sunDirection;
    // Solving point.y + t * sun.y = -4.9 gives the factor; for the middle it is -2.9 / sun.y.
    // Besides the middle, three points at 0.8 of the radius are tried, since the half of a closed
    // ball that faces the sun must throw the same outline as the whole ball.
    for (const Vec3 point : {middle, middle + kUp * 0.8f, middle + kRight * 0.8f, middle - kRight * 0.8f})
        EXPECT_LT(At(point + sun * ((-4.9f - point.y) / sun.y)).r, 200) << point.x << ", " << point.y;
}

TEST_F(Picture, ADistantSkinLosesDetailButStillFollowsItsBonesAndEdits) {
    Screen::SetQuality(2);
    Node& body = NodeAt({0, 0, 40});
    Node& bone = body.AddChild("Bone");
    auto& skin = body.Add<SkinnedMesh>();
    skin.mesh = shapes::Builder().Add(shapes::Sphere(2, 64), {kRed}).Share();
    skin.castShadows = false;
    skin.Bind({bone});
    EXPECT_EQ(Hue(At({0, 0, 40})), 'r');
    EXPECT_LT(Renderer::LastFrame().triangles, skin.mesh->TriangleCount() / 4);

    // Only the bone moves while the body stays, so the lighter form has to be bent by the bones as
    // the full mesh is, and the old place must be empty.
    bone.SetPosition({5, 0, 40});
    EXPECT_EQ(Hue(At({5, 0, 40})), 'r');
    EXPECT_EQ(Hue(At({0, 0, 40})), '-');
    *skin.mesh = shapes::Builder().Add(shapes::Sphere(2, 64), {kGreen}).Build();
    EXPECT_EQ(Hue(At({5, 0, 40})), 'g');
}

TEST_F(Picture, AMovingSkinBehindTheEyeCastsItsShadowFromALighterForm) {
    Screen::SetQuality(2);
    AddGround();
    // Behind the eye and above the ground, so the skin is not in the picture itself and whatever
    // it adds to the triangle count comes from its shadow.
    Node& body = NodeAt({0, -15, -6});
    Node& bone = body.AddChild("Bone");
    auto& skin = body.Add<SkinnedMesh>();
    skin.mesh = shapes::Builder().Add(shapes::Sphere(0.5f, 64), {kRed}).Share();
    skin.Bind({bone});
    // Bent afresh for each picture, as a driver is.
    float sway = 0;
    const auto look = [&] {
        // Moving the bone before each picture keeps the shadow from being reused. If it could be,
        // the skin would cost nothing and the difference below would be 0.
        bone.SetLocalPosition({sway += 0.1f, 0, 0});
        player.Look();
        return Renderer::LastFrame().triangles;
    };
    // The first picture is thrown away, so the one that is measured is not the one in which the
    // skin first appears.
    look();
    const int withSkin = look();
    skin.castShadows = false;
    const int cast = withSkin - look();
    EXPECT_GT(cast, 0);
    EXPECT_LT(cast, skin.mesh->TriangleCount() / 4);
}

TEST_F(Picture, LayersAreCulledByMaskAndDistance) {
    AddMesh(NodeAt({0, 0, 20}), Cube(kRed, 4)).node.SetLayer(9);
    EXPECT_EQ(Hue(At({0, 0, 20})), 'r');
    // The cube's nearest face is 18 m away, beyond the layer's limit of 15.
    camera.layerCullDistances[9] = 15;
    EXPECT_EQ(Hue(At({0, 0, 20})), '-');
    camera.layerCullDistances[9] = 0;
    camera.cullingMask = ~LayerBit(9);
    EXPECT_EQ(Hue(At({0, 0, 20})), '-');
}

TEST_F(Picture, BlendedThingsAreDrawnFromFarToNear) {
    // The nearer sprite is created first, so drawing in order of creation would put opaque blue on
    // top. From far to near, half of red over blue gives 255 * 0.5, about 128, in both channels.
    // Both sprites lie on the camera's axis and share a pixel.
    NodeAt({0, 0, 3}).Add<Sprite>().color = kRed.WithAlpha(0.5f);
    NodeAt({0, 0, 5}).Add<Sprite>().color = kBlue;
    const Color32 mixed = At({0, 0, 3});
    EXPECT_NEAR(mixed.r, 128, 3);
    EXPECT_NEAR(mixed.b, 128, 3);
}

TEST_F(Picture, EveryQualityLevelShowsTheSceneAtFullSize) {
    AddGround();
    AddMesh(NodeAt({0, -5, 10}), Cube(kGreen, 2));
    for (int level = 0; level <= Screen::kMaxQuality; ++level) {
        Screen::SetQuality(level);
        // Blur is on at odd levels and off at even ones. The picture must keep the screen's size
        // either way.
        camera.blur.enabled = level % 2;
        EXPECT_EQ(player.Look().Size(), Screen::Size());
        EXPECT_EQ(Hue(At({0, -5, 10})), 'g') << level;
        EXPECT_EQ(Hue(At({30, -20, 60})), 'r') << level;
    }
}

TEST_F(Picture, ShadowsAreDrawnAgainOnlyWhenACasterVisiblyMovesOrChanges) {
    camera.node.SetWorldPose({{0, 10, 14}, Euler(90, 0, 0)});
    AddMesh(NodeAt({0, -5, 14}), shapes::Builder().Add(shapes::Box({40, 0.2f, 40}), {kWhite}).Share()).castShadows =
        false;
    const MeshPtr cube = Cube(kWhite, 1.5f);
    Node& caster = NodeAt({0, -2, 14});
    AddMesh(caster, cube);
    // Where the sun throws the middle of whatever stands at a point, onto the slab's top.
    const auto shadowOf = [](Vec3 point) {
        const Vec3 sun = Lighting::Current().sunDirection;
        return point + sun * ((-4.9f - point.y) / sun.y);
    };
    // Each call takes a picture, so the calls below are counted steps and not mere checks: adding
    // or removing one shifts the frame in which the caster is drawn into the kept map.
    const auto inShadow = [&](Vec3 point) { return At(shadowOf(point)).r < 200; };  // The sunlit slab is 243.

    ASSERT_TRUE(inShadow({0, -2, 14}));
    const int drawsWithShadows = Renderer::LastFrame().draws;
    // Having stood still for two frames, it is drawn once more, into the map that keeps what stands still.
    EXPECT_TRUE(inShadow({0, -2, 14}));
    EXPECT_LT(Renderer::LastFrame().draws, drawsWithShadows);
    EXPECT_TRUE(inShadow({0, -2, 14}));
    EXPECT_EQ(Renderer::LastFrame().draws, drawsWithShadows);
    EXPECT_TRUE(inShadow({0, -2, 14}));
    EXPECT_LT(Renderer::LastFrame().draws, drawsWithShadows);
    // Trembling by a hair, as a parked vehicle does, it costs a draw only when it starts, though a frame without a step
    // of the physics leaves it where it was now and then.
    caster.SetPosition({0, -2, 14.002f});
    // This first small move may cost a draw, so the count is not checked here.
    EXPECT_TRUE(inShadow({0, -2, 14}));
    for (const float hair : {0.004f, 0.006f, 0.004f}) {
        caster.SetPosition({0, -2, 14 + hair});
        // The first picture follows a small move and the second finds the caster where it was;
        // neither may draw it into the shadows again.
        for (int frame = 0; frame < 2; ++frame) {
            EXPECT_TRUE(inShadow({0, -2, 14}));
            EXPECT_LT(Renderer::LastFrame().draws, drawsWithShadows);
        }
    }

    // Four metres is a visible move: the old place must be lit again at once, and the count
    // returns to that of the first picture.
    caster.SetPosition({4, -2, 14});
    EXPECT_FALSE(inShadow({0, -2, 14}));
    EXPECT_EQ(Renderer::LastFrame().draws, drawsWithShadows);
    EXPECT_TRUE(inShadow({4, -2, 14}));

    *cube = shapes::Builder().Add(shapes::Box({1.5f, 1.5f, 8}), {kWhite}).Build();
    // The longer box reaches from z = 10 to 18. The cube it replaces ended at 14.75, so shade at
    // 17 can come only from the edited mesh.
    EXPECT_TRUE(inShadow({4, -2, 17}));
}

TEST_F(Picture, TheLowestQualityTradesTheSunsShadowsAway) {
    camera.node.SetWorldPose({{0, 10, 14}, Euler(90, 0, 0)});
    AddMesh(NodeAt({0, -5, 14}), shapes::Builder().Add(shapes::Box({40, 0.2f, 40}), {kWhite}).Share()).castShadows =
        false;
    AddMesh(NodeAt({0, -2, 14}), Cube(kWhite, 1.5f));
    const Vec3 sun = Lighting::Current().sunDirection;
    const Vec3 shadow = Vec3(0, -2, 14) + sun * ((-4.9f - -2.0f) / sun.y);
    // Level 0 comes twice, so shadows must go again after having been on, and not merely be
    // missing at the start.
    for (const int level : {0, 1, 0}) {
        Screen::SetQuality(level);
        // The odd spacing hides two arguments: whether the pixel is darker than 200, and whether
        // the level is above 0.
        EXPECT_EQ(At(shadow).r<200, level> 0) << level;
    }
}

TEST_F(Picture, AKeptShadowGoesWithItsCasterAndLeavesItsNeighboursAndFollowsTheEye) {
    camera.node.SetWorldPose({{0, 10, 14}, Euler(90, 0, 0)});
    AddMesh(NodeAt({0, -5, 14}), shapes::Builder().Add(shapes::Box({80, 0.2f, 80}), {kWhite}).Share()).castShadows =
        false;
    const auto shadowOf = [](Vec3 point) {
        const Vec3 sun = Lighting::Current().sunDirection;
        return point + sun * ((-4.9f - point.y) / sun.y);
    };
    const auto inShadow = [&](Vec3 point) { return At(shadowOf(point)).r < 200; };
    const MeshPtr cube = Cube(kWhite, 1.5f);
    MeshRenderer& gone = AddMesh(NodeAt({0, -2, 14}), cube);
    // Cubes 1.5 wide at a distance of 1.6 leave a gap of 0.1, so wiping out one shadow too
    // generously would damage the other.
    AddMesh(NodeAt({1.6f, -2, 14}), cube);
    // Two reads a round make six pictures, enough for both still casters to have gone into the
    // kept map.
    for (int frame = 0; frame < 3; ++frame) ASSERT_TRUE(inShadow({0, -2, 14}) && inShadow({1.6f, -2, 14}));

    gone.castShadows = false;
    EXPECT_FALSE(inShadow({0, -2, 14}));
    EXPECT_TRUE(inShadow({1.6f, -2, 14}));
    // Far enough for the map to move, in steps.
    for (const float x : {2.0f, 4.0f, 6.0f, 8.0f}) {
        camera.node.SetPosition({x, 10, 14});
        EXPECT_TRUE(inShadow({1.6f, -2, 14})) << x;
        EXPECT_FALSE(inShadow({0, -2, 14})) << x;
    }
}

TEST_F(Picture, RoughGroundHasNoCracksBetweenItsLevelsOfDetail) {
    Terrain& terrain = AddGround();
    Grid<float> heights = terrain.data->Heights();
    // One unit of noise is 0.04 * 50 = 2 m of height, which makes neighbouring levels of detail
    // disagree along their borders.
    ForEachCell(heights.Area(), [&](int x, int z) { heights(x, z) += 0.04f * Noise(Vec2(x, z) / 3.3f); });
    terrain.data->SetHeights({0, 0}, heights);
    camera.background = kBlue;
    camera.node.SetWorldPose({{0, -10, 2}, Euler(37, 0, 0)});
    // The background is blue and the ground is not, so a blue pixel is a gap. Hue is the
    // projection that count applies to each pixel before comparing. The cut keeps to the middle
    // columns, because the full width of the view can reach past the sides of the ground.
    EXPECT_EQ(std::ranges::count(player.Look().pixels.Cut({{90, 0}, {230, 170}}).Values(), 'b', Hue), 0);
}

TEST_F(Picture, PaintOfAnySizeShowsOnNearGroundAndLeavesNoHoles) {
    Heightfield& data = *AddGround().data;
    camera.background = kBlue;
    camera.node.SetWorldPose({{0, -6, 40}, Euler(90, 0, 0)});
    // The sizes grow and each square covers the one before. The other way round, the far corner
    // would already be green from an earlier pass and prove nothing.
    for (const int side : {2, 5, 10}) {
        Grid<float> paint(Int2(side), 2);
        ForEachCell(paint.Area(), [&](int x, int z) { paint(x, z, 1) = 1; });
        // Cell (66, 36) starts at world (2, 36). For a side of 2 the paint ends at (4, 38), so
        // (2.6, 36.6) and (3.4, 37.4) lie just inside opposite corners, and (1, 37) lies outside.
        data.SetWeights({66, 36}, paint);
        EXPECT_EQ(Hue(At({2.6f, -20, 36.6f})), 'g') << side;
        EXPECT_EQ(Hue(At({1.4f + side, -20, 35.4f + side})), 'g') << side;
        EXPECT_EQ(Hue(At({1, -20, 37})), 'r') << side;
        EXPECT_EQ(std::ranges::count(player.Look().pixels.Values(), 'b', Hue), 0) << side;
    }
}

TEST_F(Picture, AProjectorCoversItsTurnedSquareWithFewQuadsBeyondIt) {
    const Vec3 groundAt = AddGround().node.Position();
    Projector& projector = NodeAt({0.3f, -10, 40.6f}).Add<Projector>();
    // Lays the mesh for one heading, checks that 25 points spread over the turned square each lie
    // in some triangle, seen from above, and returns the triangle count so that headings can be
    // compared.
    const auto trianglesCovering = [&](float heading) {
        projector.node.SetRotation(Euler(90, heading, 0));
        const Mesh& mesh = *projector.ShapeFor(camera.CurrentView()).mesh;
        const Vec2 right = Normalized(XZ(projector.node.Right()));
        const Vec2 ahead(-right.y, right.x);
        // Points just inside the edges and corners of the picture, on the ground's own plan.
        for (const float across : {-0.98f, -0.5f, 0.0f, 0.5f, 0.98f}) {
            for (const float along : {-0.98f, -0.5f, 0.0f, 0.5f, 0.98f}) {
                const Vec2 point = XZ(projector.node.Position() - groundAt) +
                                   (right * across + ahead * along) * projector.orthographicSize;
                const auto holds = [&](int first) {
                    const auto corner = [&](int i) { return XZ(mesh.vertices[mesh.indices[first + i]].position); };
                    // The cross product tells on which side of an edge the point lies. For the
                    // triangle (0, 0), (0, 1), (1, 0) and the point (0.2, 0.2) the three values
                    // are -0.2, -0.6 and -0.2: equal signs, so it is inside. Both signs are
                    // accepted below because the winding does not matter here, and 0 counts as
                    // covered.
                    const auto side = [&](int i) {
                        const Vec2 edge = corner((i + 1) % 3) - corner(i);
                        const Vec2 toPoint = point - corner(i);
                        return edge.x * toPoint.y - edge.y * toPoint.x;
                    };
                    return (side(0) >= 0 && side(1) >= 0 && side(2) >= 0) ||
                           (side(0) <= 0 && side(1) <= 0 && side(2) <= 0);
                };
                bool covered = false;
                for (int first = 0; first < std::ssize(mesh.indices) && !covered; first += 3) covered = holds(first);
                EXPECT_TRUE(covered) << heading << " " << across << " " << along;
            }
        }
        return mesh.TriangleCount();
    };
    const int square = trianglesCovering(0);
    // The ground's square round a turned picture is up to twice its area; only the quads along its edges are extra.
    EXPECT_LT(trianglesCovering(45), square * 3 / 2);
    EXPECT_LT(trianglesCovering(30), square * 3 / 2);
}

TEST_F(Picture, AProjectorKeepsItsMeshUntilItOrTheGroundUnderItMoves) {
    Terrain& terrain = AddGround();
    Projector& projector = NodeAt({0, -10, 40}).Add<Projector>();
    projector.node.SetRotation(Euler(90, 0, 0));
    const auto shape = [&] {
        const PlacedMesh placed = projector.ShapeFor(camera.CurrentView());
        return std::pair(placed.mesh->Stamp(), placed.WorldBounds());
    };
    const auto [stamp, bounds] = shape();
    const Mesh& laid = *projector.ShapeFor(camera.CurrentView()).mesh;
    // A quad has 6 indices. With 4 corners of its own the ratio would be 4 / 6; in a large shared
    // grid it nears 1 / 6, so a limit of 1 / 4 tells the two apart.
    EXPECT_LT(laid.vertices.size(), laid.indices.size() / 4) << "its quads share their corners";
    EXPECT_EQ(shape().first, stamp) << "laid afresh with nothing changed";

    // Raises samples at x from -4 to 3 and z from 36 to 43 to 0.4 * 50 = 20 m, that is from y =
    // -20 to -10.
    terrain.data->SetHeights({60, 36}, Grid<float>(Int2(8), 1, 0.4f));
    EXPECT_GT(shape().second.max.y, bounds.max.y + 5) << "the raised ground under it";

    projector.node.SetPosition({3, -10, 40});
    // The tolerance leaves room for the mesh being made of whole ground quads, whose edges need
    // not move by exactly 3.
    EXPECT_NEAR(shape().second.Center().x, bounds.Center().x + 3, 1.5f);
}

TEST_F(Picture, TerrainEditsWaterAndTreesShowAtOnce) {
    Heightfield& data = *AddGround().data;
    const Vec3 nearSpot(0, -20, 30);
    const Vec3 farSpot(0, -20, 115);
    EXPECT_EQ(Hue(At(nearSpot)), 'r');
    Grid<float> paint(Int2(12), 2);
    ForEachCell(paint.Area(), [&](int x, int z) { paint(x, z, 1) = 1; });
    // The two squares cover z from 24 to 36 and from 109 to 121, round the near and the far spot,
    // so an edit must show at both distances.
    data.SetWeights({58, 24}, paint);
    data.SetWeights({58, 109}, paint);
    EXPECT_EQ(Hue(At(nearSpot)), 'g');
    EXPECT_EQ(Hue(At(farSpot)), 'g');

    // The water lies 1 m below the ground and stays hidden until the ground there is lowered to
    // 0.1 * 50 = 5 m, which is y = -25.
    AddWater(NodeAt({0, -21, 30}), Vec2(40), WaterMaterial({kBlue, kBlue}));
    EXPECT_EQ(Hue(At(nearSpot)), 'g');
    data.SetHeights({56, 20}, Grid<float>(Int2(18), 1, 0.1f));
    EXPECT_EQ(Hue(At(nearSpot)), 'b');

    const auto tree =
        MakeTemplate("Tree", [](Node& root) { AddMesh(root.AddChild("Crown", kUp * 4.0f), Cube(kWhite, 8)); });
    data.SetTreePrototypes({{tree, 1, 8}});
    // Tree positions are fractions of the ground: 0.75 * 128 - 64 = 32 and 0.5 * 128 = 64. The
    // crown is 8 high round a centre 4 up, so it spans y from -20 to -12 and holds the point
    // looked at.
    data.AddTree({.position = {0.75f, 0, 0.5f}, .color = kBlue});
    // The point lies about 73 m from the camera, within 400 and beyond 50, yet the tree must show
    // at both settings. At 10 it is left out and the red ground behind it shows.
    for (const float modelsWithin : {400.0f, 50.0f}) {
        Terrain::Active()->treeDistance = modelsWithin;
        EXPECT_EQ(Hue(At({32, -15, 64})), 'b') << modelsWithin;
    }
    Terrain::Active()->treeDistance = 10;
    EXPECT_EQ(Hue(At({32, -15, 64})), 'r');
}

TEST_F(Picture, TheShadeOfATreeComesAndGoesWithIt) {
    Terrain& terrain = AddGround();
    terrain.drawTrees = false;  // Its shade on the ground alone.
    const auto tree =
        MakeTemplate("Tree", [](Node& root) { AddMesh(root.AddChild("Crown", kUp * 4.0f), Cube(kWhite, 8)); });
    terrain.data->SetTreePrototypes({{tree, 1, 8}});
    const Vec3 under(32, -20, 64);
    const int open = At(under).r;
    terrain.data->AddTree({.position = {0.75f, 0, 0.5f}});
    EXPECT_LT(At(under).r, open - 10);
    terrain.data->SetTrees({});
    // Exact equality: removing the tree must leave no trace of its shade.
    EXPECT_EQ(At(under).r, open);
}

TEST_F(Picture, ASnapshotIsTakenWhenFirstShownWithoutWakingItsSubject) {
    // A component whose creation fails the test, so the template can be drawn only without running
    // its callbacks.
    struct Alarm : Component {
        void OnCreate() override { ADD_FAILURE() << "woken"; }
    };
    int builds = 0;
    const auto ball = MakeTemplate("Ball", [&](Node& root) {
        ++builds;
        root.Add<Alarm>();
        AddMesh(root, shapes::Builder().Add(shapes::Sphere(30), {kGreen}).Share());
    });
    const TexturePtr thumbnail = Snapshot::OfTemplate(ball, {.size = {64, 64}});
    // A picture that does not show the thumbnail must not cause the template to be built.
    player.Look();
    EXPECT_EQ(builds, 0);

    NodeAt({0, 0, 3}).Add<Sprite>().texture = thumbnail;
    // The thumbnail must be ready in the first picture that shows it. The second read would catch
    // one that is lost or built again.
    EXPECT_EQ(Hue(At({0, 0, 3})), 'g');
    EXPECT_EQ(Hue(At({0, 0, 3})), 'g');
    EXPECT_EQ(builds, 1);
    // The corner stays transparent, while a pixel 7 rows from the edge is covered: the ball of
    // radius 30 was framed to nearly fill the picture.
    EXPECT_EQ(thumbnail->pixels(2, 2).a, 0);
    EXPECT_EQ(thumbnail->pixels(32, 7).a, 255);
}

TEST_F(Picture, MapsAndCameraTargetsHavePlusZAtTheTop) {
    AddMesh(NodeAt({10, 0, 30}), Cube(kRed, 4));
    const View view = View::FromAbove({{-20, 0}, {20, 40}}, 40);
    auto& second = NodeAt({}).Add<Camera>();
    second.node.SetWorldPose(view.pose);
    // Copies just the lens part, so the camera's other settings stay as they were.
    static_cast<Lens&>(second) = view.lens;
    second.target = std::make_shared<Texture>(view.size);
    const TexturePtr map = Snapshot::OfScene(view);
    player.Look();
    ASSERT_TRUE(Snapshot::Develop(*map));
    for (const TexturePtr& picture : {map, second.target}) {
        // The cube at x = 10, z = 30 is 30 m along both axes from the corner (-20, 0), and so at
        // pixel (30, 30) with one pixel to a metre. Were z upside down it would be in row 40 - 30
        // = 10, which must be empty.
        EXPECT_EQ(Hue(picture->pixels(30, 30)), 'r');
        EXPECT_EQ(picture->pixels(30, 10).a, 0);
    }
}

TEST(Textures, SurviveBothFileFormatsAndRefuseRubbish) {
    const Texture source = Texture::Painted({32, 16}, [](Vec2 uv) { return uv.y < 0.5f ? kRed : kBlue; });
    // PNG loses nothing, so the pixels must match exactly. JPEG does, so below only the leading
    // colour is compared.
    EXPECT_EQ(Texture::Decode(source.EncodePng()).value().pixels.Values(), source.pixels.Values());
    const Texture jpeg = Texture::Decode(source.EncodeJpeg()).value().Resized({16, 8});
    EXPECT_EQ(Hue(jpeg.pixels(8, 1)), 'r');
    EXPECT_EQ(Hue(jpeg.Sample({0.5f, 0.8f})), 'b');
    for (const std::string& bytes : {std::string(), std::string("<html>"), source.EncodePng().substr(0, 50)})
        EXPECT_FALSE(Texture::Decode(bytes));
}

TEST(Followers, ReachTheirNodesAfterTheyMove) {
    Player player;
    Node& a = NodeAt({0, 0, 0});
    Node& b = NodeAt({0, 0, 1});
    Node& c = NodeAt({0, 0, 2});
    const Span& rod = AddRod(a, c, 0.001f, {});
    const Strip& strip = AddStrip(a, a, b, c, 0.001f, 0.001f, {});
    auto& skin = a.Add<SkinnedMesh>();
    skin.mesh = std::make_shared<Mesh>(shapes::Tube({{}, kForward, 2.0f * kForward}, 0.001f));
    skin.Bind({a, b, c});
    // Shapes both before the nodes move, so a shape kept from this call would give the old bounds
    // below.
    strip.Shape();
    skin.Shape();

    b.SetPosition({0, -1, 2});
    c.SetPosition({0, 0, 4});
    // The ends are now 4 m apart and the middle node hangs 1 m lower. The rod ignores the middle
    // one, hence its height of 0. The thickness of 0.001 disappears in the tolerance.
    EXPECT_THAT(rod.WorldBounds().Size(), Near(Vec3(0, 0, 4), 0.01f));
    EXPECT_THAT(strip.WorldBounds().Size(), Near(Vec3(0, 1, 4), 0.01f));
    EXPECT_THAT(skin.WorldBounds().Size(), Near(Vec3(0, 1, 4), 0.01f));
    c.DestroyNow();
    EXPECT_TRUE(rod.WorldBounds().Empty());
}

TEST(Followers, ABeltWrapsItsWheelsInEitherOrder) {
    Player player;
    auto& belt = NodeAt({}).Add<Belt>();
    belt.width = belt.thickness = 0.001f;
    belt.wheels = {{NodeAt({0, 0, -1}), 0.2f}, {NodeAt({0, 1, 0}), 0.3f}, {NodeAt({0, 0, 1}), 0.2f}};
    for (int order = 0; order < 2; ++order) {
        // The bounds are those of the wheels' rims: -1 - 0.2 in z, and 1 + 0.3 at the top.
        // Reversing the list makes the belt run round the other way, which must not send it inside
        // the wheels.
        EXPECT_THAT(belt.WorldBounds().min, Near(Vec3(0, -0.2f, -1.2f), 0.02f));
        EXPECT_THAT(belt.WorldBounds().max, Near(Vec3(0, 1.3f, 1.2f), 0.02f));
        std::ranges::reverse(belt.wheels);
    }
}

TEST(Meshes, WeldJoinsOnlyCornersTheSameInEveryWayAndKeepsTheTriangles) {
    const auto corner = [](float x, float z, uint8_t gloss = 0) {
        Vertex vertex{{x, 0, z}, kUp, {x, z}};
        vertex.finish.gloss = gloss;
        return vertex;
    };
    Mesh mesh;
    mesh.vertices.push_back(corner(9, 9));  // Used by no triangle.
    mesh.AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
    mesh.AddQuad(corner(1, 0), corner(1, 1), corner(2, 1), corner(2, 0, 200));
    std::vector<Triangle> before;
    // Copies the triangles by their corners, since welding renumbers the indices.
    for (int i = 0; i < mesh.TriangleCount(); ++i) before.push_back(mesh.TriangleAt(i));
    const uint64_t stamp = mesh.Stamp();

    mesh.Weld();
    // Nine vertices go in. The unused one is dropped and the two on the shared edge are each
    // stored once instead of twice, which leaves 9 - 1 - 2 = 6.
    EXPECT_EQ(mesh.vertices.size(), 6) << "the shared edge is joined, the glossy corner kept apart";
    for (int i = 0; i < mesh.TriangleCount(); ++i) {
        EXPECT_EQ(mesh.TriangleAt(i).a, before[i].a);
        EXPECT_EQ(mesh.TriangleAt(i).b, before[i].b);
        EXPECT_EQ(mesh.TriangleAt(i).c, before[i].c);
    }
    EXPECT_EQ(mesh.vertices[mesh.indices.back()].finish.gloss, 200);
    EXPECT_NE(mesh.Stamp(), stamp);
}

TEST(Merging, KeepsTheShapeAndLeavesOutWhatIsHidden) {
    Player player;
    Node& root = NodeAt({5, 0, 0});
    root.SetLocalEuler({0, 90, 0});
    for (const float z : {0, 3, 6}) AddMesh(root.AddChild("Part", {0, 0, z}), Cube(kRed));
    AddMesh(root.AddChild("Glass"), Cube(kBlue), Material::Unlit());
    root.Child(2).SetActive(false);
    EXPECT_EQ(MergeMeshes(root).size(), 2);
    EXPECT_EQ(ShownMeshes(root).size(), 2);
    // Turned by 90 degrees, the row of parts runs along world x. The last one shown ends at 5 + 3
    // + 0.5 = 8.5; with the hidden one it would be 11.5.
    EXPECT_THAT(ShownBounds(root).max, Near(Vec3(8.5f, 0.5f, 0.5f), 0.001f));
}

TEST(Particles, FollowRateBurstsAndGameTimeAndStayInTheWorld) {
    Player player;
    auto& particles = NodeAt({0, 0, 20}).Add<ParticleSystem>();
    particles.loop = false;
    particles.burst = 10;
    particles.rate = 30;
    particles.lifetime = {2};
    player.Wait(1.5f);
    // The burst of 10 and one second at 30 a second make 40. None has gone yet, as the oldest is
    // 1.5 seconds old and lives for 2.
    EXPECT_NEAR(particles.Count(), 40, 1);
    EXPECT_FALSE(particles.Playing());
    particles.node.SetPosition({100, 0, 20});
    // The emitter has moved to x = 100, but particles already in the air stay where they were let
    // go.
    EXPECT_THAT(particles.ShapeFor({}).WorldBounds().Center(), Near(Vec3(0, 0, 21), 0.4f));

    Time::SetScale(0);
    player.Wait(5);
    EXPECT_NEAR(particles.Count(), 40, 1);
    Time::SetScale(1);
    // Two more seconds of game time make even the last particle older than its 2 seconds.
    player.Wait(2);
    EXPECT_EQ(particles.Count(), 0);
    particles.Emit(1000);
    EXPECT_EQ(particles.Count(), particles.maxParticles);
}

}  // namespace
