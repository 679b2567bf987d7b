/*
 * Makes the portraits of the drivers and the flags of the countries from their entries in the
 * table. A portrait is a model: Bust puts shoulders, face and hat together around a head of radius
 * 1, and DriverPortraits renders and caches it by the driver's position. A flag needs no model, as
 * FlagPicture computes its colour point by point and makes a new texture on each call.
 */
#include <fmt/format.h>

#include "content/career/menu/panels.h"
#include "content/career/menu/pictures.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/snapshot.h"
#include "engine/shapes/shapes.h"

namespace career_menu {
namespace {

using namespace shapes;

// The order must match the list of names that Bust hands to AsEnum, so a new hat needs its name at
// the same place there.
enum class Hat { Helmet, Cap, Brim, Beanie };

constexpr Look kInk{Color::Hex(0x1c1e24), 0.6f};

/// The top of a ball, as wide as a head and a little more.
Mesh Dome(float height) {
    Outline profile;
    // Seven points climb from the edge at (1.06, 0) to the top at (0, height). The 1.06 keeps a
    // hat just outside the head.
    for (float angle = 0; angle <= 90; angle += 15)
        profile.emplace_back(1.06f * std::cos(angle * kDegToRad), height * std::sin(angle * kDegToRad));
    return Lathe(profile, 20);
}

/// The head is a ball of radius 1 at the origin, and faces +z.
void AddFace(Builder& bust, const Yaml& driver) {
    const Look skin{driver["skin"].As<Color>()};
    const Look hair{driver.Get("hair", kInk.color)};
    // The hair is a slightly larger ball, moved up and back. Its front ends at z 0.89, behind the
    // face at 1, so it covers only the top and the back.
    bust.Add(Sphere(1, 20), skin).Add(Sphere(1.03f, 16), hair, {0, 0.08f, -0.14f});
    bust.AddPair(Sphere(0.2f), skin, {0.98f, -0.1f, 0.1f})
        .Add(Sphere(0.15f), {skin.color.Shade(0.92f)}, {0, -0.17f, 1});
    bust.AddPair(Sphere(0.1f), kInk, {0.36f, 0.02f, 0.89f}, {}, {1, 1.35f, 1});
    const bool bearded = driver.Get("beard", false);
    if (bearded) bust.Add(Sphere(0.8f, 16), hair, {0, -0.6f, 0.26f}, {}, {1.05f, 0.75f, 1});
    // The beard reaches forward to z 1.06 and would bury a mouth at 0.87, so the mouth moves out
    // to 1.04.
    const float lips = bearded ? 1.04f : 0.87f;
    bust.Add(Tube(Rounded({{-0.26f, -0.42f, lips}, {0, -0.58f, lips}, {0.26f, -0.42f, lips}}, 0.3f), 0.04f), kInk);
    if (!driver.Get("braids", false)) return;
    // Four balls hang on each side, each smaller, lower and further forward than the one before:
    // the radius falls from 0.27 to 0.21.
    for (int i = 0; i < 4; ++i) bust.AddPair(Sphere(0.27f - 0.02f * i), hair, {0.92f, -0.35f - 0.3f * i, 0.22f * i});
}

void AddHelmet(Builder& bust, const Look& shell, const Look& trim) {
    // The shell sits 0.3 back, so its front ends at 0.9 and leaves the face open. The trim is a
    // larger ball squeezed to 0.6 of its width, and only its middle breaks through, as a stripe.
    bust.Add(Sphere(1.2f, 32), shell, {0, 0.1f, -0.3f})
        .Add(Sphere(1.24f, 32), trim, {0, 0.1f, -0.3f}, {}, {0.6f, 1, 1});
    bust.Add(Cylinder(1.12f, 0.22f, 24), kInk, {0, 0.58f, -0.1f});
    bust.AddPair(Cylinder(0.33f, 0.24f), kInk, {0.36f, 0.6f, 0.98f}, Euler(80, 14, 0));
    // Narrower but longer than the black cylinder at the same place, so the glass shows at the end
    // inside a dark rim.
    bust.AddPair(Cylinder(0.25f, 0.28f), {Color::Hex(0x58d0f0), 0.9f, 0.4f, 0.2f}, {0.36f, 0.6f, 0.98f},
                 Euler(80, 14, 0));
}

Mesh Bust(const Yaml& driver) {
    const Hat hat = driver["hat"].AsEnum<Hat>({"helmet", "cap", "brim", "beanie"});
    const Look color{driver["color"].As<Color>(), hat == Hat::Helmet ? 0.7f : 0};
    const Look trim{driver["trim"].As<Color>()};
    Builder bust;
    bust.Add(Dome(0.9f), driver.Has("jacket") ? Look{driver["jacket"].As<Color>()} : trim, {0, -1.7f, 0}, {},
             {1.45f, 1, 0.8f});
    AddFace(bust, driver);
    // Must return before the other hats: the band below goes on everything but a cap, and so would
    // land on a helmet too.
    if (hat == Hat::Helmet) {
        AddHelmet(bust, color, trim);
        return bust.Build();
    }
    const Vec3 crown{0, 0.38f, -0.04f};
    bust.Add(Dome(hat == Hat::Cap ? 0.82f : 1), color, crown);
    if (hat == Hat::Cap) bust.Add(Cylinder(0.8f, 0.08f), color, crown + Vec3(0, 0.08f, 0.8f), Euler(-10, 0, 0));
    if (hat == Hat::Brim) bust.Add(Cylinder(1.55f, 0.08f, 24), color, crown + Vec3(0, 0.05f, 0), Euler(-8, 0, 0));
    if (hat != Hat::Cap) bust.Add(Cylinder(1.1f, 0.3f, 20), trim, crown + Vec3(0, 0.14f, 0));
    // The dome is 1 high here, so the ball's centre lies 0.08 above its top and the lower part
    // sinks in.
    if (hat == Hat::Beanie) bust.Add(Sphere(0.24f), trim, crown + Vec3(0, 1.08f, 0));
    return bust.Build();
}

}  // namespace

std::vector<TexturePtr> DriverPortraits() {
    std::vector<TexturePtr> portraits;
    for (const Yaml& driver : Table()["drivers"].Items()) {
        // The size is read before the portrait is added, so the first driver is cached as 0. The
        // key holds the position only, not the driver's looks.
        portraits.push_back(Assets::Cached<Texture>(fmt::format("Pictures/Drivers/{}", portraits.size()), [&] {
            const auto build = [&driver](Node& root) { AddMesh(root, std::make_shared<Mesh>(Bust(driver))); };
            return Snapshot::OfTemplate(
                MakeTemplate("Driver", build),
                {.yaw = 196, .pitch = 2, .margin = -0.02f, .background = driver["ground"].As<Color>()});
        }));
    }
    return portraits;
}

TexturePtr FlagPicture(const Yaml& country) {
    constexpr Int2 kSize{120, 80};
    const bool upright = country.Has("columns");
    const auto stripes = country[upright ? "columns" : "rows"].As<std::vector<Color>>();
    const Color disc = country.Get("disc", kClear);
    const Color cross = country.Get("cross", kClear);
    return std::make_shared<Texture>(Texture::Painted(kSize, [&](Vec2 uv) {
        // Stretches x by the flag's 3 to 2 shape, so that the disc is round. The cross has its
        // upright bar 0.2 left of the middle.
        const Vec2 fromMiddle = (uv - 0.5f) * Vec2(1.5f, 1);
        const bool onCross = std::abs(fromMiddle.y) < 0.1f || std::abs(fromMiddle.x + 0.2f) < 0.1f;
        // Rows count from the top, hence 1 - uv.y. With three columns, uv.x 0.5 gives 1.5 and so
        // stripe 1. An exact 1 would give 3 and make at() throw, so points must lie inside the
        // edge.
        const Color stripe = stripes.at(size_t((upright ? uv.x : 1 - uv.y) * float(stripes.size())));
        // The disc covers the cross, and the cross covers the stripes. A colour missing from the
        // table is clear and leaves what is below it. The disc's edge fades out between 0.29 and
        // 0.305.
        return Lerp(Lerp(stripe, cross, onCross ? cross.a : 0), disc,
                    disc.a * (1 - SmoothRamp(0.29f, 0.305f, Length(fromMiddle))));
    }));
}

}  // namespace career_menu
