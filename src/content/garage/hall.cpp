// The building that each of the garage's rooms is in.
#include "content/activities/signs.h"
#include "content/garage/furnishings.h"
#include "content/garage/garage.h"
#include "engine/math/noise.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/assets.h"

namespace garage {
namespace {

using namespace furnishings;
using namespace shapes;

// All in metres.
constexpr float kHalf = kHallSize / 2;
constexpr float kHeight = 7.5f;
constexpr float kBay = kHallSize / 4;  ///< From one girder to the next.
constexpr float kBrickHeight = 3;
// The middle of the second bay, at -2.75. On walls with a door the sign takes the place of that
// bay's window, and the wheel rack stands below it.
constexpr float kSignX = -kBay / 2;

constexpr Look kDaylight{Color::Hex(0xbfdcf0), 0, 0, 0.3f};

/// From a wall's own space, in which it runs along x and is seen from -z, to the hall's.
Pose WallPose(int side) {
    // Side 0 is at +z, and each further side is a quarter turn on: 1 at +x, 2 at -z and 3 at -x.
    // The wall turns with its position, so its -z looks into the hall.
    const Quat turn = Euler(0, 90 * float(side), 0);
    return {turn * kForward * kHalf, turn};
}

void AddBrickwork(Builder& wall, Random& random) {
    constexpr Vec2 kBrick{1.1f, kBrickHeight / 8};
    // Each face is 0.04 m smaller than its brick, and the dark box behind shows through the gaps
    // as mortar.
    constexpr Vec2 kFace = kBrick - 0.04f;
    const Mesh face = Polygon({{0, 0, 0}, {0, kFace.y, 0}, {kFace.x, kFace.y, 0}, {kFace.x, 0, 0}});
    wall.Add(Box({kHallSize, kBrickHeight, 0.1f}), {Color::Hex(0x4a3830)}, {0, kBrickHeight / 2, 0});
    for (int course = 0; float(course) * kBrick.y < kBrickHeight; ++course) {
        // Odd courses begin half a brick, 0.55 m, further left so that the joints are staggered.
        // Their end bricks run past the wall into the adjoining one.
        for (float x = -kHalf - float(course % 2) * kBrick.x / 2; x < kHalf; x += kBrick.x) {
            const Color clay = Color::Hex(0x96583e).Shade(random.Float(0.85f, 1.1f));
            wall.Add(face, {clay}, {x, float(course) * kBrick.y, -0.06f});
        }
    }
    wall.Add(Box({kHallSize, 0.14f, 0.24f}), kCream, {0, kBrickHeight, 0});
}

void AddWindow(Builder& wall, float x) {
    constexpr float kMiddle = 4.45f;
    wall.Add(Box({4.2f, 1.7f, 0.16f}), kGirder, {x, kMiddle, 0});
    // Panes 0.94 m wide at steps of 1.02 leave bars of 0.08 m, and the two rows do the same in
    // height. They are thicker than the frame, or it would cover them.
    for (const float across : {-1.53f, -0.51f, 0.51f, 1.53f}) {
        for (const float up : {-0.4f, 0.4f})
            wall.Add(Box({0.94f, 0.72f, 0.2f}), kDaylight, {x + across, kMiddle + up, 0});
    }
}

void AddRollerDoor(Builder& wall, float x) {
    constexpr Vec2 kDoor{4.2f, 3.3f};
    constexpr int kSlats = 11;
    // Eleven slats of 0.3 m; the amber one spans 0.9 to 1.2 m above the floor.
    for (int slat = 0; slat < kSlats; ++slat) {
        const float height = kDoor.y / kSlats;
        wall.Add(Box({kDoor.x, height, 0.3f}, 0.04f), slat == 3 ? kAmber : kCream,
                 {x, height * (float(slat) + 0.5f), 0});
    }
    for (const float side : {-0.5f, 0.5f})
        wall.Add(Box({0.2f, kDoor.y, 0.4f}), kAmber, {x + side * kDoor.x, kDoor.y / 2, 0});
    wall.Add(Box({kDoor.x + 0.3f, 0.25f, 0.5f}, 0.06f), kGirder, {x, kDoor.y, 0});
}

/// Opposite walls are furnished alike, since no view takes in both.
void Furnish(Builder& wall, bool withDoor, Random& random) {
    // `out` is the distance from the wall into the room. Things at 1 m stand in front of the row
    // at 0.6.
    const auto stand = [&](const Mesh& thing, float x, float out = 0.6f) { wall.Add(thing, Compose({x, 0, -out})); };
    if (withDoor) {
        AddRollerDoor(wall, kBay / 2);
        stand(Shelves(random), -8.6f);
        stand(OilDrum(kBlue), -6.4f);
        stand(WheelRack(), kSignX);
        stand(TyreStack(2), -5.2f, 1);
        stand(Lockers(), 7);
        stand(TyreStack(5), 8.8f);
        stand(TyreStack(3), 9.7f, 1);
    } else {
        stand(Shelves(random), -8.2f);
        stand(TyreStack(4), -4.6f);
        stand(EngineHoist(), -2.4f);
        stand(OilDrum(kRed), 0.8f);
        stand(OilDrum(kAmber), 1.4f, 0.9f);
        stand(ToolChest(), 3.6f);
        stand(Bench(), 7.6f);
        stand(OilDrum(kBlue), 9.8f, 1);
    }
}

/// Brick below and ribbed sheet above, between girders.
Mesh Wall(bool withDoor, Random& random) {
    constexpr float kRib = 0.5f;
    Builder wall;
    wall.Add(Box({kHallSize, kHeight, 0.2f}), kTeal, {0, kHeight / 2, 0.1f});
    const Mesh rib = Polygon({{0, kBrickHeight, 0}, {0, kHeight, 0}, {0.12f, kHeight, 0}, {0.12f, kBrickHeight, 0}});
    for (float x = -kHalf; x < kHalf; x += kRib) wall.Add(rib, {kTeal.color.Shade(0.75f)}, {x, 0, -0.01f});
    AddBrickwork(wall, random);
    // x is the middle of a bay and the girder stands at its left edge: -11, -5.5, 0 and 5.5. The
    // one at +11 belongs to the next wall, which starts in that corner.
    for (float x = -kHalf + kBay / 2; x < kHalf; x += kBay) {
        wall.Add(Box({0.35f, kHeight, 0.4f}), kGirder, {x - kBay / 2, kHeight / 2, 0});
        wall.Add(PendantLamp(3.7f), Compose({x - kBay / 2, kHeight, -1.1f}));
        // An exact comparison works because the steps are exact in binary: -8.25 + 5.5 is -2.75. A
        // hall size without that property could leave a window behind the sign.
        if (!withDoor || x != kSignX) AddWindow(wall, x);
    }
    Furnish(wall, withDoor, random);
    return wall.Build();
}

/// The light falls in a pool in the middle, which is painted on rather than computed.
float LampLight(Vec3 point) {
    // Full brightness of 1.12 within 2.5 m of the middle, falling to 0.62 at 11 m and staying
    // there into the corners. The point must be in the hall's own space.
    return Lerp(0.62f, 1.12f, SmoothRamp(kHalf, 2.5f, Length(XZ(point))));
}

Mesh Shell() {
    // One generator with a fixed seed serves the four walls in turn, so they differ from one
    // another but come out the same on each run.
    Random random(3);
    Builder shell;
    for (int side = 0; side < 4; ++side) {
        const Pose pose = WallPose(side);
        shell.Add(Wall(side % 2 == 1, random), Compose(pose.position, pose.rotation));
    }
    return shell.Add(Box({kHallSize, 0.2f, kHallSize}), kGirder, kUp * kHeight).Build();
}

/// On the two walls that have a door.
Mesh Signs() {
    Mesh faces;
    // These must be the sides that Shell gives a door, as only they leave the bay at kSignX
    // without a window. The signs are a mesh of their own because they need the banner material.
    for (const int side : {1, 3}) signs::AddFace(faces, WallPose(side) * Pose{{kSignX, 3.9f, -0.1f}}, {4.8f, 0.8f});
    return faces;
}

/// Concrete, with a chequered work bay inside an amber line.
Mesh Floor() {
    constexpr float kTile = 1;
    constexpr Vec2 kHalfBay{3, 4};
    const Mesh tile = Polygon({{0, 0, 0}, {0, 0, kTile}, {kTile, 0, kTile}, {kTile, 0, 0}});
    Builder tiles;
    ForEachCell({Int2(-kHalf / kTile), Int2(kHalf / kTile)}, [&](int x, int z) {
        const Vec2 corner = Vec2(x, z) * kTile;
        // Testing the middle of a tile avoids doubt at the edge: the tile from x = 2 has its
        // middle at 2.5 and is inside, the one from 3 is outside.
        const bool inBay = Rect{-kHalfBay, kHalfBay}.Contains(corner + kTile / 2);
        // An odd negative sum leaves -1, which still counts as true, so the chequers carry on
        // across zero.
        tiles.Add(tile, {Color::Hex(!inBay ? 0x8c8880 : (x + z) % 2 ? 0x555b66 : 0x6c727c)}, AtHeight(corner, 0));
    });
    tiles.AddPair(Box({0.16f, 0.01f, 2 * kHalfBay.y}), kAmber, kRight * kHalfBay.x);
    for (const float end : {-1, 1})
        tiles.Add(Box({2 * kHalfBay.x + 0.16f, 0.01f, 0.16f}), kAmber, kForward * (end * kHalfBay.y));
    Mesh floor = tiles.Build();
    // Texture coordinates become metres, which AddHall's texture scale relies on. The light is
    // stored per vertex, so it needs the small tiles; one large quad would have only its dark
    // corners.
    for (Vertex& vertex : floor.vertices) {
        vertex.uv = XZ(vertex.position);
        vertex.color = Color(vertex.color).Shade(LampLight(vertex.position));
    }
    return floor;
}

Texture Concrete() {
    return Texture::Painted({256, 256}, [](Vec2 uv) {
        // Only two edges are darkened; as the picture repeats, they make a full grid of joints.
        const bool joint = std::min(uv.x, uv.y) < 0.006f;
        return kWhite.Shade(joint ? 0.72f : 0.92f + 0.1f * TilingNoise(uv, {4, 4}, 6, 0, 0.7f));
    });
}

}  // namespace

Node& AddHall(Vec3 place) {
    constexpr float kSlab = 4;
    Node& hall = Node::Create("Hall");
    hall.SetPosition(place);
    // Two metres thick and centred one metre down, so its top is level with the floor.
    hall.Add<BoxCollider>().Set({kHallSize, 2, kHallSize}, kDown);
    const auto add = [&](const std::string& name, Mesh (*make)(), const MaterialPtr& material) {
        // The meshes are cached by name and shared by the halls. They cast no shadows, since the
        // roof in the shell would keep the sun off everything inside.
        AddMesh(hall.AddChild(name), Assets::Cached<Mesh>("Garage/" + name, make), material).castShadows = false;
    };
    const auto concrete = Material::Lit(kWhite, Assets::Cached<Texture>("Garage/Concrete", Concrete));
    concrete->SetTextureScale("_MainTex", Vec2(1 / kSlab));
    add("Shell", Shell, Material::Lit(kWhite));
    add("Floor", Floor, concrete);
    add("Signs", Signs, signs::Banner("VELKRATH", signs::kAmber, signs::kInk));
    return hall;
}

void LightHalls() {
    // The settings belong to the scene rather than to a hall, so one call serves all the rooms.
    Lighting& light = Lighting::Current();
    light.sunDirection = Euler(52, 215, 0) * kForward;
    light.sunColor = Color::Hex(0xffefd6);
    light.ambientSky = Color::Hex(0xa4aebe);
    light.ambientGround = Color::Hex(0x857c76);
    light.zenith = Color::Hex(0x6b7482);
    light.fogDensity = 0;
}

}  // namespace garage
