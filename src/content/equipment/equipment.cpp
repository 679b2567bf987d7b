/*
 * Fits a vehicle with its lamps, exhaust outlets, towing points and blob shadow, and registers the
 * equipment that is built by name. Each `Add` function creates child nodes at the places given and
 * stores them in the component that will drive them. The beam and the shadow start switched off
 * and the glows dark, so nothing shows until those components act. `RegisterEquipment` must run
 * before a template or material from here is asked for.
 */
#include "content/equipment/equipment.h"

#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "game/garage/body_parts_switcher.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/car_effects.h"
#include "game/vehicle/lights_controller.h"

namespace {

constexpr Color kHeadlight = Color::Hex(0xfff0cf);
constexpr Color kTailLight = Color::Hex(0xff2414);
constexpr Color kSignal = Color::Hex(0xffa31a);
constexpr Vec3 kMirror{-1, 1, 1};

// A lamp off the centre line gets a mirrored twin, so x = 0.6 gives lamps at 0.6 and -0.6. At x =
// 0 the twin would land on the first and double its glow.
LightsController::Lamps AddGlows(Node& holder, Vec3 place, Color color) {
    LightsController::Lamps lamps{AddGlow(holder, place, color)};
    if (place.x != 0) lamps.emplace_back(AddGlow(holder, place * kMirror, color));
    return lamps;
}

// One beam stands for both headlamps: it takes their height and z but stays on the centre line, a
// little ahead of them and tipped 8 degrees towards the road.
Node& AddBeam(Node& holder, Vec3 headlamp) {
    auto& beam = holder.AddChild("Beam", {0, headlamp.y, headlamp.z + 0.1f}, Euler(8, 0, 0)).Add<Light>();
    beam.kind = Light::Kind::Spot;
    beam.color = kHeadlight;
    beam.intensity = 2;
    beam.range = 35;
    beam.spotAngle = 70;
    beam.node.SetActive(false);
    return beam.node;
}

void BuildExhaust(Node& root) {
    auto& smoke = root.Add<ParticleSystem>();
    // The smoke waits to be started rather than pouring out as soon as the node is enabled.
    smoke.playOnEnable = false;
    smoke.spread = 14;
    smoke.speed = {2, 3.5f};
    // Negative, so the smoke drifts upwards.
    smoke.gravity = -0.15f;
    smoke.drag = 2;
    smoke.lifetime = {0.7f, 1.3f};
    smoke.size = {0.16f, 0.26f};
    smoke.growth = 5;
    smoke.spin = 60;
    smoke.color = Color::Hex(0x17171a, 0.55f);
    smoke.endColor = Color::Hex(0x4a4a4e, 0.25f);
    smoke.fadeIn = 0.03f;
    smoke.fadeOut = 0.7f;
}

}  // namespace

Glow& AddGlow(Node& holder, Vec3 place, Color color) {
    auto& glow = holder.AddChild("Lamp", place).Add<Glow>();
    glow.color = color;
    glow.brightness = 0;
    return glow;
}

LightsController& AddLights(Node& vehicle, Node& body, const LampLayout& lamps) {
    // The offset is added before mirroring, which puts both signals outside the lamps: a headlamp
    // at x = 0.6 gives signals at 0.74 and -0.74. A single lamp on the centre line still gets two,
    // at 0.14 and -0.14.
    constexpr Vec3 kSignalOffset{0.14f, -0.08f, 0};
    Node& holder = body.AddChild("Lamps");
    auto& lights = vehicle.Add<LightsController>();
    lights.HeadLights = AddGlows(holder, lamps.head, kHeadlight);
    lights.BrakeLights = AddGlows(holder, lamps.tail, kTailLight);
    if (lamps.roof) lights.RoofLights = AddGlows(holder, *lamps.roof, kHeadlight);
    lights.FRTurnLight = AddGlow(holder, lamps.head + kSignalOffset, kSignal);
    lights.FLTurnLight = AddGlow(holder, (lamps.head + kSignalOffset) * kMirror, kSignal);
    lights.RRTurnLight = AddGlow(holder, lamps.tail + kSignalOffset, kSignal);
    lights.RLTurnLight = AddGlow(holder, (lamps.tail + kSignalOffset) * kMirror, kSignal);
    lights.LightBars.emplace_back(AddBeam(holder, lamps.head));
    lights.TurnlightsBrightness = 3;
    lights.minSize = 0.08f;
    return lights;
}

CustomVP::CarEffects& AddEffects(Node& vehicle, const std::vector<Pose>& exhaustOutlets) {
    vehicle.AddChild("Sounds");
    auto& effects = vehicle.Add<CustomVP::CarEffects>();
    for (const Pose& outlet : exhaustOutlets)
        effects.ExhaustPoints.emplace_back(vehicle.AddChild("Exhaust", outlet.position, outlet.rotation));
    return effects;
}

void AddTowPoints(BodyPartsSwitcher& parts, Vec3 front, Vec3 rear, std::optional<Vec3> gooseneck) {
    // The winch starts out at the front point, both names meaning the same node.
    parts.Winch = parts.FrontWinchPoint = parts.node.AddChild("FrontWinchPoint", front);
    parts.RearWinchPoint = parts.node.AddChild("RearWinchPoint", rear);
    if (gooseneck) parts.gooseneckMount = parts.node.AddChild("GooseneckMount", *gooseneck);
}

void AddBlobShadow(CustomVP::CarController& car, Vec2 size) {
    // Width as a share of length, rounded to steps of 5, so vehicles of like proportions share one
    // picture. A size of 2 by 5 gives 40. The length must be above zero.
    const int widthPercent = 5 * RoundToInt(20 * size.x / size.y);
    const auto shadeAt = [widthPercent](Vec2 uv) {
        // Scales the distance from the middle so that 1 is the shadow's edge. At 40 percent that
        // is 0.2 of the picture sideways and 0.5 lengthwise. Squaring before taking the length
        // turns the ellipse into a rounded box, closer to a vehicle's outline.
        const Vec2 fromMiddle = glm::pow(glm::abs(uv - 0.5f) * Vec2(200.0f / float(widthPercent), 2), Vec2(2));
        return kBlack.WithAlpha(0.6f * SmoothRamp(1, 0.15f, Length(fromMiddle)));
    };
    const TexturePtr blob = Assets::Cached<Texture>("Other/BlobShadow" + std::to_string(widthPercent), [&] {
        Texture picture = Texture::Painted({64, 64}, shadeAt);
        // Beyond the picture its clear border is carried on, where repeating would lay more
        // shadows beside the first.
        picture.wrap = Texture::Wrap::Clamp;
        return picture;
    });
    car.Shadow = car.node.AddChild("Shadow");
    auto& projector = car.Shadow->Add<Projector>();
    // Follows the length alone, since the width is already painted into the picture.
    projector.orthographicSize = 0.7f * size.y;
    projector.material->Set("_ShadowTex", blob);
    car.Shadow->SetActive(false);
}

void RegisterEquipment() {
    Assets::Register<PhysicsMaterial>("Physics/TruckCollider", [] { return PhysicsMaterial{.friction = 0.3f}; });
    RegisterTemplate("ParticleEffects/ExhaustParticle", BuildExhaust);
    RegisterTrailers();
    RegisterDrone();
    RegisterWinchGear();
}
