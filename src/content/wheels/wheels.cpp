/*
 * Registers the templates for rims, tyres and the track unit, and builds their nodes. A rim or
 * tyre takes its proportions from its kind's section of wheels.yaml and its design from a numbered
 * list there, and the finished meshes are cached by name, so that wheels alike share them. A tyre
 * also keeps a component that watches its size bone and swaps the mesh when the rim's size
 * changes.
 */
#include "content/wheels/wheels.h"

#include <fmt/format.h>

#include "content/wheels/designs.h"
#include "engine/render/followers.h"
#include "engine/scene/template.h"
#include "game/garage/body_shaders.h"
#include "game/suspension/tank_tracks_controller.h"

using namespace shapes;

namespace {

struct WheelKind {
    const char* prefix;  ///< Of the assets' names.
    const char* section;
    int rims;
    int tyres;
};
// The counts decide which numbers get templates, so each section of the yaml needs at least that
// many rims and tyres.
constexpr WheelKind kKinds[]{{"", "truck", 9, 8}, {"ATV", "quad", 4, 8}, {"Bike", "bike", 3, 3}};

Yaml Designs(const WheelKind& kind) {
    return (*Assets::Cached<Yaml>("Wheels/Designs", [] { return Yaml::Load("wheels.yaml"); }))[kind.section];
}

/// Shows a mesh that was modelled `width` wide about y. Its node squeezes it, and the holder stretches it again, which
/// keeps its shading right.
MeshRenderer& AddWheelMesh(Node& root, MeshPtr mesh, MaterialPtr material, float width) {
    Node& shown = root.AddChild("Mesh", {}, Euler(0, 0, 90));
    // The scale works along the mesh's own y, before the turn lays that along the axle. A mesh
    // twice as wide as kModelledWheelWidth gets 0.5.
    shown.SetLocalScale({1, kModelledWheelWidth / width, 1});
    return AddMesh(shown, std::move(mesh), std::move(material));
}

/// On a tyre's size bone: gives the tyre the side walls that fit the rim's size.
struct TyreBead : Component {
    Ref<MeshRenderer> tyre;
    std::function<MeshPtr(float rimSize)> meshFor;
    // Matches the mesh for size 1 that BuildTyre shows at first.
    float shownSize = 1;

    void OnLateFrame() override {
        constexpr float kSizesPerUnit = 20;  // The rim's lip covers the steps between them.
        // Rounding keeps the number of different meshes small while the size slides: 1.13 becomes
        // 1.15, and stays there until the scale nears the next step of 0.05.
        const float size = Round(node.LocalScale().y * kSizesPerUnit) / kSizesPerUnit;
        if (std::exchange(shownSize, size) != size) tyre->mesh = meshFor(size);
    }
};

void BuildTyre(Node& root, const WheelKind& kind, int number) {
    const auto meshFor = [&kind, number](float rimSize) {
        // The size is part of the name, so each step is built once per design and then shared.
        return Assets::Cached<Mesh>(fmt::format("Tires/{} {} {}", kind.section, number, rimSize), [&] {
            const Yaml designs = Designs(kind);
            return TyreMesh(designs.As<WheelSize>(), designs["tyres"].Items().at(number).As<TyreDesign>(), rimSize);
        });
    };
    const auto rubber = Assets::Cached<Material>("Tires/Material", [] { return Material(BodyShaders::kTire); });
    auto& bead = root.AddChild("[BONE]Size").Add<TyreBead>();
    // The mesh hangs from the root beside the bone, so the bone's scale picks a mesh without
    // stretching it.
    bead.tyre = AddWheelMesh(root, meshFor(1), rubber, Designs(kind).As<WheelSize>().width);
    bead.meshFor = meshFor;
}

void BuildRim(Node& root, const WheelKind& kind, int number) {
    const Yaml designs = Designs(kind);
    const auto size = designs.As<WheelSize>();
    const MeshPtr mesh = Assets::Cached<Mesh>(fmt::format("Rims/{} {}", kind.section, number), [&] {
        return RimMesh(size, designs["rims"].Items().at(number).As<RimDesign>());
    });
    AddWheelMesh(root, mesh, RimMaterial(), size.width);
}

// ---- The track unit: a sprocket on the hub, above a row of road wheels.

constexpr float kTrackWidth = 0.34f;
constexpr float kBeltThickness = 0.05f;
constexpr float kSprocketRadius = 0.25f;
constexpr float kRoadWheelRadius = 0.13f;
// Puts the belt's underside at -0.56: the wheel's centre is at -0.38, less its radius of 0.13 and
// the belt's 0.05.
constexpr float kRoadWheelHeight = -0.56f + kBeltThickness + kRoadWheelRadius;
constexpr std::array kRoadWheelPlaces{-0.5f, -0.17f, 0.17f, 0.5f};

constexpr Look kTrackFrame{Color::Hex(0xe0a020), 0.6f};
constexpr Look kTrackRubber{Color::Hex(0x242528), 0.2f};

MeshPtr SprocketMesh() {
    return Assets::Cached<Mesh>("TankTracks/Sprocket", [] {
        // The barrel's flange stands 0.016 outside the bead, so a bead of 0.24 brings the sprocket
        // out to about its radius of 0.25.
        return RimMesh({0.3f, kSprocketRadius - 0.01f}, {.spokes = 6, .spokeWidth = {0.05f, 0.07f}, .beadlock = true});
    });
}

MeshPtr RoadWheelMesh() {
    return Assets::Cached<Mesh>("TankTracks/RoadWheel", [] {
        const Quat onAxle = Euler(0, 0, 90);
        return Builder()
            .Add(Cylinder(kRoadWheelRadius, 0.26f, 12), kTrackRubber, {}, onAxle)
            .Add(Cylinder(0.7f * kRoadWheelRadius, 0.27f, 5), {Color::Hex(0xb8bcc2), 0.6f, 0.3f}, {}, onAxle)
            .Build();
    });
}

MeshPtr TrackFrameMesh() {
    return Assets::Cached<Mesh>("TankTracks/Frame", [] {
        const Vec3 beam(0.15f, kRoadWheelHeight, 0);
        Builder frame;
        // At 0.15 to either side the beams stay within the belt's half width of 0.17, and they
        // reach 0.04 beyond the outer road wheels' axles.
        frame.AddPair(Box({0.025f, 0.07f, 1.08f}, 0.01f), kTrackFrame, beam);
        for (const float end : {-0.34f, 0.34f})
            frame.AddPair(Rod(beam + kForward * end, {beam.x, 0, 0}, 0.024f, 6), kTrackFrame);
        return frame.Add(Cylinder(0.055f, 0.35f, 8), kTrackFrame, {}, Euler(0, 0, 90)).Build();
    });
}

void BuildTrackUnit(Node& root) {
    constexpr int kCleats = 26;
    const auto steel = Assets::Cached<Material>("TankTracks/Steel", [] { return Material(BodyShaders::kColorDirt); });
    auto& unit = root.Add<TankTracksController>();
    unit.SteeringHelper = root.AddChild("SteeringHelper");
    unit.MasterWheel = root.AddChild("MasterWheel");
    AddWheelMesh(*unit.MasterWheel, SprocketMesh(), RimMaterial(), 0.36f);
    unit.Body = root.AddChild("Body");
    AddMesh(*unit.Body, TrackFrameMesh(), steel);

    auto& belt = unit.Body->AddChild("Belt").Add<Belt>();
    // The belt and the controller hold the same material, so a change made through one shows on
    // the other.
    belt.material = unit.TracksMaterial = TrackMaterial(kCleats);
    belt.width = kTrackWidth;
    belt.thickness = kBeltThickness;
    belt.tileLength = 3;
    // Half the thickness is added because the path follows the middle of the belt: 0.275 round the
    // sprocket and 0.155 round a road wheel, which leaves the inner face resting on them.
    belt.wheels.push_back({unit.Body, kSprocketRadius + kBeltThickness / 2});
    for (const float z : kRoadWheelPlaces) {
        // Turned round, since the controller spins them backwards.
        Node& wheel = unit.Body->AddChild("RoadWheel", {0, kRoadWheelHeight, z}, Euler(0, 180, 0));
        AddMesh(wheel, RoadWheelMesh(), steel);
        unit.littleWheels.emplace_back(wheel);
        belt.wheels.push_back({wheel, kRoadWheelRadius + kBeltThickness / 2});
    }
}

}  // namespace

MaterialPtr TrackMaterial(int cleats) {
    return Assets::Cached<Material>(fmt::format("TankTracks/Belt {}", cleats), [cleats] {
        // `phase` runs from 0 to 1 over each cleat, and the term in u sets the belt's edges 0.35
        // of a cleat apart from its middle. Up to 0.1 is the lit edge, up to 0.42 the cleat, up to
        // 0.58 its shadow, and the rest is bare belt.
        const auto colorAt = [cleats](Vec2 uv) {
            // A chevron, with a lit edge and a shadow behind it.
            const float phase = Repeat(uv.y * float(cleats) + 0.7f * std::abs(uv.x - 0.5f), 1);
            return Color::Hex(phase < 0.1f ? 0x636468 : phase < 0.42f ? 0x434447 : phase < 0.58f ? 0x101113 : 0x222326);
        };
        Material material(BodyShaders::kDiffuseDirtByUv);
        material.name = "Tracks";
        // Twenty rows of pixels per cleat, so 26 cleats make 520. Since the number of cleats is
        // whole, the pattern meets itself where the picture repeats.
        material.Set("_Texture", std::make_shared<Texture>(Texture::Painted({32, 20 * cleats}, colorAt)));
        return material;
    });
}

void RegisterWheels() {
    // The templates keep references to these entries, which is sound because kKinds lasts as long
    // as the program. The numbers start at 0, as in "Rims/ATVRim0"; a truck's empty prefix gives
    // "Rims/Rim0".
    for (const WheelKind& kind : kKinds) {
        for (int i = 0; i < kind.rims; ++i)
            RegisterTemplate(fmt::format("Rims/{}Rim{}", kind.prefix, i),
                             [&kind, i](Node& root) { BuildRim(root, kind, i); });
        for (int i = 0; i < kind.tyres; ++i)
            RegisterTemplate(fmt::format("Tires/{}Tire{}", kind.prefix, i),
                             [&kind, i](Node& root) { BuildTyre(root, kind, i); });
    }
    RegisterTemplate("TankTracks/TankTracks", BuildTrackUnit);
}
