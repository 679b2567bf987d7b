/*
 * Builds small models out of simple shapes in code and renders them to the pictures of prizes,
 * tokens and coin heaps. PrizePicture chooses between a named token, a vehicle's picture and a
 * heap. Token and CoinsPicture find the function that makes the mesh and pass it to Portray, which
 * renders it under a cache name. That name alone identifies the picture, so one name must stand
 * for one model.
 */
#include <fmt/format.h>
#include <span>

#include "content/career/menu/pictures.h"
#include "content/hub/hub_scene.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/snapshot.h"
#include "engine/shapes/shapes.h"
#include "game/career/rewards/prizes.h"

namespace career_menu {
namespace {

using namespace shapes;

constexpr Look kGold{Color::Hex(0xffb81e), 0.6f, 0.15f, 0.12f};
constexpr Look kPaleGold{Color::Hex(0xffdc64), 0.6f, 0.1f, 0.2f};
constexpr Look kDark{Color::Hex(0x30343c), 0.3f};
constexpr float kCoinThickness = 0.26f;

// Ten points, 36 degrees apart, start at the top. Odd ones are pulled in to 0.45 of the radius,
// which gives five tips with notches between them.
Outline Star(float radius) {
    Outline star;
    for (int i = 0; i < 10; ++i)
        star.push_back(Vec2(std::sin(i * kPi / 5), std::cos(i * kPi / 5)) * (i % 2 ? 0.45f : 1) * radius);
    return star;
}

/// Lying flat, 1 in radius.
Mesh FlatCoin() {
    const float half = kCoinThickness / 2;
    // The rim reaches 0.13 from the middle and the face only 0.08, so the face is sunk by 0.05.
    // The star is as thick as the whole coin and thus stands level with the rim.
    const Outline profile{{0, -0.08f}, {0.78f, -0.08f}, {0.82f, -half}, {0.95f, -half}, {1, -0.06f},
                          {1, 0.06f},  {0.95f, half},   {0.82f, half},  {0.78f, 0.08f}, {0, 0.08f}};
    return Builder()
        .Add(Lathe(profile, 24, 25), kGold)
        .Add(Extrude(Star(0.6f), kCoinThickness, 0.03f), kPaleGold, {}, Euler(-90, 0, 0))
        .Build();
}

Mesh Coin() {
    return Builder().Add(FlatCoin(), Compose({}, Euler(78, 0, 0), Vec3(1))).Build();
}

/// Some stacks, and a coin that leans on them.
Mesh Heap(int stacks) {
    struct Stack {
        Vec2 at;
        int coins;
    };
    constexpr Stack kStacks[] = {
        {{0.7f, -0.6f}, 4}, {{-1.4f, -0.9f}, 7}, {{2.4f, -1.9f}, 8}, {{0.1f, -2.8f}, 13}, {{-3.1f, -2.2f}, 9}};
    const Mesh coin = FlatCoin();
    Builder heap;
    // The span takes its length unchecked, so `stacks` must lie between 0 and 5, the size of
    // kStacks. With 0 only the leaning coin is left.
    for (const Stack& stack : std::span(kStacks, stacks)) {
        for (int i = 0; i < stack.coins; ++i) {
            // The slip depends on the coin's number alone, so a stack looks uneven but comes out
            // the same each time. It moves a coin by 0.07 at most along either axis.
            const Vec2 slip = Vec2(std::sin(i * 2.4f), std::cos(i * 1.7f)) * 0.07f;
            heap.Add(coin, Compose(AtHeight(stack.at + slip, i * kCoinThickness), {}, Vec3(1)));
        }
    }
    return heap.Add(Coin(), Compose({-0.45f, 0.8f, 0.8f}, {}, Vec3(1))).Build();
}

Mesh Fuel() {
    constexpr Look kRed{Color::Hex(0xe03a2c), 0.5f};
    Builder can;
    can.Add(Extrude({{-0.7f, 0}, {0.7f, 0}, {0.7f, 1.4f}, {0.3f, 1.75f}, {-0.7f, 1.75f}}, 0.6f, 0.1f), kRed);
    // The bar lies at x 0, so its mirror image differs only in its tilt, and the two make a cross.
    // At 0.68 deep they stand out from the can, which is 0.6.
    can.AddPair(Box({0.14f, 1.25f, 0.68f}, 0.04f), {kRed.color.Shade(0.75f), 0.5f}, {0, 0.8f, 0}, Euler(0, 0, 40));
    can.Add(Tube(Rounded({{-0.55f, 1.7f, 0}, {-0.55f, 2.05f, 0}, {0.15f, 2.05f, 0}, {0.15f, 1.7f, 0}}, 0.12f), 0.07f),
            kRed);
    return can.Add(Rod({0.45f, 1.5f, 0}, {0.75f, 1.85f, 0}, 0.16f, 12), kPaleGold).Build();
}

Mesh Trophy() {
    // The last two points turn inwards from the lip at 2 down to 1.3 on the axis, which makes the
    // cup hollow.
    const Outline cup{{0, 0.3f},      {0.42f, 0.3f}, {0.12f, 0.5f}, {0.12f, 0.85f}, {0.45f, 1.05f},
                      {0.68f, 1.45f}, {0.75f, 2},    {0.66f, 2},    {0, 1.3f}};
    // The handle's ends lie just inside the wall, so no gap shows: at height 1.8 the cup is about
    // 0.72 wide and the handle starts at 0.7.
    const Path handle = Rounded({{0.7f, 1.8f, 0}, {1.15f, 1.8f, 0}, {1, 1.3f, 0}, {0.5f, 1.15f, 0}}, 0.2f);
    return Builder()
        .Add(Box({1.15f, 0.3f, 1.15f}, 0.05f), kDark, {0, 0.15f, 0})
        .Add(Lathe(cup, 24), kGold)
        .AddPair(Tube(handle, 0.07f), kGold)
        .Add(Extrude(Star(0.28f), 0.1f), {kWhite, 0, 0, 0.3f}, {0, 1.58f, 0.7f})
        .Build();
}

Mesh Cone() {
    constexpr Look kOrange{Color::Hex(0xff6a1a), 0.4f};
    return Builder()
        .Add(Box({1.5f, 0.14f, 1.5f}, 0.05f), kOrange)
        .Add(Lathe({{0.56f, 0}, {0.12f, 1.75f}, {0, 1.75f}}, 20), kOrange)
        .Add(Lathe({{0.4f, 0.7f}, {0.29f, 1.14f}}, 20), {kWhite, 0.4f})
        .Build();
}

Mesh Gem() {
    const Mesh cut = Lathe({{0, -1.1f}, {1, 0}, {0.62f, 0.45f}, {0, 0.45f}}, 8, 5);
    return Builder().Add(cut, {Color::Hex(0x38c8ff), 0.9f, 0.2f, 0.15f}).Build();
}

/// An arrow that chases its tail.
Mesh Again() {
    constexpr Look kGreen{Color::Hex(0x5fd07a), 0.5f, 0, 0.1f};
    Path ring;
    // Twenty steps of 14.5 lead from 70 to exactly 360 degrees, which is straight up, where the
    // arrowhead sits. The 70 degrees left out are the gap before the tail.
    for (float angle = 70; angle <= 360; angle += 14.5f) ring.push_back(Euler(0, 0, angle) * kUp);
    return Builder()
        .Add(Tube(ring, 0.22f, 10), kGreen)
        .Add(Lathe({{0, 0}, {0.52f, 0}, {0, 0.75f}}), kGreen, kUp, Euler(0, 0, 100))
        .Build();
}

TexturePtr Portray(const std::string& name, std::function<Mesh()> model) {
    return Assets::Cached<Texture>("Pictures/Prizes/" + name, [&] {
        const auto build = [model](Node& root) { AddMesh(root, std::make_shared<Mesh>(model())); };
        return Snapshot::OfTemplate(MakeTemplate(name, build), {.yaw = 195, .pitch = 16, .margin = 0.02f});
    });
}

}  // namespace

TexturePtr Token(const std::string& name) {
    // The keys are the only names allowed, case included: at() throws for any other.
    static const std::map<std::string, Mesh (*)()> kModels{{"Coin", Coin}, {"Fuel", Fuel}, {"Trophy", Trophy},
                                                           {"Cone", Cone}, {"Gem", Gem},   {"Again", Again}};
    return Portray(name, kModels.at(name));
}

TexturePtr CoinsPicture(int coins) {
    constexpr int kNextStackAt[] = {500, 1000, 3000, 5000, 20000};
    // Counts the limits that the amount has reached: 499 gives 0 stacks, 500 gives 1 and 20000
    // gives 5. Amounts with the same count share a picture. Heap has one stack for each limit, so
    // a new limit needs a new stack there.
    const int stacks = int(std::ranges::upper_bound(kNextStackAt, coins) - kNextStackAt);
    return Portray(fmt::format("Heap{}", stacks), [stacks] { return Heap(stacks); });
}

TexturePtr PrizePicture(const Prize& prize) {
    // The order decides when a prize holds several things: its own picture wins, then the vehicle,
    // then the coins. A vehicle with 500 coins thus shows the vehicle.
    if (!prize.picture.empty()) return Token(prize.picture);
    if (prize.vehicle) return VehiclePicture(*prize.vehicle);
    if (prize.coins > 0) return CoinsPicture(prize.coins);
    return Token(prize.everything ? "Trophy" : prize.spin ? "Again" : "Cone");
}

}  // namespace career_menu
