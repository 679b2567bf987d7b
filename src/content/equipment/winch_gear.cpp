#include "content/equipment/equipment.h"
#include "content/equipment/looks.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "game/foundation/layers.h"
#include "game/vehicle/winch/winch_manager.h"

namespace {

using namespace shapes;
using namespace gear;

constexpr Color kGreen = Color::Hex(0x4dff6a);

/// A picture that depends on the way from its middle, where 1 is the middle of an edge.
TexturePtr Emblem(const std::string& name, int size, Color (*colorAt)(Vec2 fromMiddle)) {
    return Assets::Cached<Texture>(name, [&] {
        Texture picture = Texture::Painted(Int2(size), [&](Vec2 uv) { return colorAt(2.0f * uv - 1.0f); });
        picture.wrap = Texture::Wrap::Clamp;
        return picture;
    });
}

/// A ring with four ticks and a dot, edged in black so that it shows against leaves.
Color Sight(Vec2 p) {
    const float radius = Length(p);
    const float ring = std::abs(radius - 0.66f) - 0.1f;
    const float ticks = std::max(std::min(std::abs(p.x), std::abs(p.y)) - 0.08f, std::abs(radius - 0.66f) - 0.25f);
    const float outside = std::min({ring, ticks, radius - 0.2f});
    return Lerp(kBlack, kGreen, SmoothRamp(0.015f, -0.01f, outside)).WithAlpha(SmoothRamp(0.07f, 0.04f, outside));
}

/// The picture is thrown twice as wide as the winch reaches.
Color Reach(Vec2 p) {
    const float share = 2 * Length(p);
    const float wash = 0.04f + 0.22f * SmoothRamp(0.75f, 1, share) + 0.65f * SmoothRamp(0.965f, 0.98f, share);
    return kGreen.WithAlpha(wash * SmoothRamp(1.005f, 0.995f, share));
}

Material Rope() {
    const auto strandAt = [](Vec2 uv) {
        const float across = 2 * uv.y - 1;
        const float twist = std::abs(std::sin(kPi * (2 * uv.x + uv.y)));
        const float roundness = std::sqrt(std::max(1 - 2 * across * across, 0.0f));
        return kAmber.color.Shade(0.35f + 0.3f * twist + 0.35f * roundness).WithAlpha(roundness > 0 ? 1 : 0);
    };
    return *Material::Unlit(kWhite, std::make_shared<Texture>(Texture::Painted({32, 32}, strandAt)));
}

/// A plough anchor, dug in. The cable is tied at the origin, a quarter of a metre above the ground.
Mesh AnchorMesh() {
    const Outline shank{{0.02f, 0.05f},  {-0.55f, 0.3f},  {-0.95f, 0.34f}, {-1.08f, 0.2f}, {-0.92f, -0.4f},
                        {-0.76f, -0.4f}, {-0.84f, 0.12f}, {-0.55f, 0.15f}, {0, -0.06f}};
    const Outline fluke{{0, -0.55f}, {0.42f, 0.1f}, {0.36f, 0.3f}, {0, 0.22f}};
    const Look earth{Color::Hex(0x5e4229)};
    Builder model;
    model.Add(Extrude(shank, 0.06f, 0.012f), {Color::Hex(0xd8401c), 0.7f}, {0, 0, -0.06f}, Euler(0, -90, 0))
        .AddPair(Extrude(fluke, 0.03f, 0.006f), kSteel, {0, -0.2f, -0.86f}, Euler(-42, 0, 0) * Euler(0, 18, 0))
        .Add(Tube(Rounded({{0.06f, 0, -0.14f}, {0.07f, 0, 0.07f}, {-0.07f, 0, 0.07f}, {-0.06f, 0, -0.14f}}, 0.06f),
                  0.02f, 6),
             kSteel)
        .Add(Rod({-0.1f, 0.01f, -0.14f}, {0.1f, 0.01f, -0.14f}, 0.026f, 6), kFrame)
        .Add(Rod({-0.24f, 0.24f, -1}, {0.24f, 0.24f, -1}, 0.022f), kSteel)
        .AddPair(Rod({0.11f, 0.24f, -1}, {0.27f, 0.24f, -1}, 0.034f), kRubber);
    for (int clod = 0; clod < 3; ++clod) {
        const float out = 0.17f * float(clod);
        model.AddPair(Rock(Vec3(0.34f, 0.2f, 0.36f) * (1 - 0.8f * out), clod), earth,
                      {0.1f + out, -0.24f, -0.56f - out * 0.7f});
    }
    return model.Build();
}

/// Tips the anchor about its shackle until the plough is in the ground, however that slopes.
struct DigIn : Component {
    void OnStart() override {
        constexpr float kPloughBehind = 0.85f;
        constexpr float kShackleHeight = 0.22f;
        const Vec3 plough = node.Position() - Normalized(Flat(node.Forward())) * kPloughBehind;
        if (const auto ground = Physics::Raycast({plough + kUp, kDown}, 3, kAllButVehicle))
            node.SetRotation(LookRotation(node.Position() - ground->point - kUp * kShackleHeight));
    }
};

void BuildAnchor(Node& root) {
    AddMesh(root, Assets::Cached<Mesh>("Other/Anchor", AnchorMesh));
    root.Add<DigIn>();
}

/// Keeps a marker no larger on the screen than a button, so that one beside the vehicle neither fills the picture nor
/// lies over the gauges. Far away it has its full size.
struct ScreenSized : Component {
    static constexpr float kMostPixels = 56;
    float most = 1;  ///< Metres.

    void OnLateFrame() override {
        const Camera* camera = Camera::Main();
        if (!camera) return;
        const float metresPerPixel = 2 * std::tan(camera->fieldOfView * kDegToRad / 2) / float(camera->PixelSize().y);
        const float distance = Distance(camera->node.Position(), node.Position());
        node.Require<Sprite>().size = Vec2(std::min(most, kMostPixels * metresPerPixel * distance));
    }
};

void BuildTarget(Node& root) {
    root.Add<WinchTarget>();
    Node& mark = root.AddChild("Sight");
    auto& sight = mark.Add<Sprite>();
    sight.texture = Emblem("Other/WinchSight", 128, Sight);
    sight.size = Vec2(1.8f);
    sight.facesCamera = true;
    sight.material->onTop = true;  // The point it marks is inside a trunk or a vehicle.
    mark.Add<ScreenSized>().most = sight.size.x;
}

void BuildReachDisc(Node& root) {
    root.SetLocalEuler({90, 0, 0});
    root.Add<Projector>().material->Set("_ShadowTex", Emblem("Other/WinchReach", 512, Reach));
}

}  // namespace

void RegisterWinchGear() {
    RegisterTemplate("Other/WinchTarget", BuildTarget);
    RegisterTemplate("Other/WinchZoneProjector", BuildReachDisc);
    RegisterTemplate("Other/LandAnchor", BuildAnchor);
    Assets::Register<Material>("Materials/WinchRope", Rope);
}
