// The flags of capture the flag, on the map and on the HUD.
#include "content/activities/contests.h"
#include "content/activities/signs.h"
#include "content/equipment/looks.h"
#include "content/screens/kit/effects.h"
#include "content/world/landscape.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/assets.h"
#include "game/activities/flags/capture_the_flag_manager.h"
#include "game/activities/flags/flag_point.h"
#include "game/activities/navigation_map.h"
#include "game/hud/car_ui_control.h"

namespace {

using namespace shapes;

// The ring painted on the ground has this radius. The trigger's sphere is a metre smaller, 4 m, so
// it stays inside the ring that the driver sees.
constexpr float kReach = 5;  // m
constexpr float kMastHeight = 6;

/// It stands out in the wind, in a wave that grows towards its free end.
Mesh Cloth() {
    constexpr int kStrips = 12;
    constexpr Vec2 kSize{3.2f, 2.0f};
    std::vector<Path> rings;
    // Twelve strips need thirteen rings, so the loop runs up to kStrips itself, where out reaches
    // 1 at the free end.
    for (int i = 0; i <= kStrips; ++i) {
        const float out = float(i) / kStrips;
        // The swing is scaled by out, so it is nil at the mast and the cloth stays attached there.
        // The top edge sags with the square of out: it is 5.8 m up at the mast and 5.45 m at the
        // free end.
        const Vec3 top(kSize.x * out, kMastHeight - 0.2f - 0.35f * out * out, 0.4f * out * std::sin(9 * out));
        const Vec3 bottom = top + kDown * kSize.y * (1 - 0.12f * out);
        rings.push_back({top, bottom, bottom + kForward * 0.03f, top + kForward * 0.03f});
    }
    return Loft(rings);
}

Mesh FlagModel() {
    // A tint of 0 keeps the mast and the foot in their own colours. The cloth and the knob leave
    // tint at its default, so they take the renderer's colour.
    constexpr Look kMast{.color = signs::kPaper, .gloss = 0.5f, .tint = 0};
    constexpr Look kFoot{.color = gear::kFrame.color, .gloss = 0.3f, .tint = 0};
    constexpr Look kDyed{.color = kWhite.Shade(0.85f), .gloss = 0.2f, .glow = 0.25f};
    return Builder()
        .Add(Lathe({{0.7f, -0.4f}, {0.7f, 0.2f}, {0.2f, 0.45f}, {0, 0.45f}}, 8), kFoot)
        .Add(Rod({}, kUp * kMastHeight, 0.08f), kMast)
        .Add(Sphere(0.18f, 8), kDyed, kUp * kMastHeight)
        .Add(Cloth(), kDyed)
        .Build();
}

/// Nothing of it is solid, so a vehicle can take it at full speed.
void AddFlag(const std::string& letter, Vec3 place, ui::Image& mapPin) {
    Node& root = Node::Create("Flag " + letter);
    root.SetActive(false);
    root.SetPosition(place);
    root.Add<SphereCollider>().Set(kReach - 1, kUp).SetTrigger();
    // The mesh, the ring and the beam share this child, which FlagPoint holds as CurrentRay. The
    // trigger stays on the root, apart from what is seen.
    Node& ray = root.AddChild("Ray");
    AddMesh(ray, Assets::Cached<Mesh>("Flags/Flag", FlagModel));
    signs::AddGroundMark(ray, signs::Ring(), kWhite, kReach);
    signs::AddBeam(ray, kWhite, 5, 0, 260);
    auto& flag = root.Add<FlagPoint>();
    flag.CurrentRay = ray;
    flag.mapPin = mapPin;
}

/// A white-rimmed disc, which takes a team's colour.
kit::Handle<ui::Image> Disc(const kit::Handle<ui::Image>& disc, float size, const std::string& letter) {
    disc.Size(size, size).Heading(letter).FontSize(0.6f * size).Outlined().Centered().At(kit::kCenter);
    disc->radius = kit::kRound;
    disc->border = 2;
    disc->borderColor = kit::TheTheme().text;
    return disc;
}

}  // namespace

void AddCaptureTheFlag(const std::vector<Vec2>& places, const Landscape& landscape, const HudLayout& screen) {
    const Assembly assembly;
    auto& game = Node::Create("CaptureTheFlagManager").Add<CaptureTheFlagManager>();
    // AddNavigationMap must have run before, since it sets hub.Map and puts the NavigationMap
    // under it, and the result is used without a check. The panel starts hidden, so the search has
    // to include hidden nodes.
    const auto& map = *screen.hub.Map->GetInChildren<NavigationMap>(Hidden::Include);
    const kit::Box bar = screen.topCenter.Row().Named("Flags").Backed().Pad(16, 8).Gap(8);
    bar.Heading("Team").FontSize(19).OneLine();
    game.PlayerTeamIndicator = Disc(bar.Plate(kClear), 24, "");
    bar.Spacer().Width(8);
    bar.Icon("flag", 24).Muted();
    // The letters follow the order of the places, and so do the indicators: the third place
    // becomes flag C, at index 2 of FlagIndicators.
    for (char letter = 'A'; const Vec2& place : places) {
        const std::string name(1, letter++);
        const Vec3 foot = landscape.OnGround(place);
        AddFlag(name, foot, *Disc(PinOnMap(map, foot, kClear), 24, name).Hidden());
        game.FlagIndicators.push_back(Disc(bar.Plate(TeamColor(Team::None)), 36, name));
    }
    game.CTFIndicators = bar.Hidden();
    game.playersWaitingMessage = screen.topCenter.Chip("account-multiple", "Waiting for four players").Hidden();
}
