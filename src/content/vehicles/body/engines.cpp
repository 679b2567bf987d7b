/*
 * Builds the mesh of an engine out of simple solids, with the block hanging below the origin.
 * `EngineMesh` picks the block, a V8 or a single, and then adds what the engine type calls for.
 * The chargers are modelled to the size and place they have on the V8, and reach a single through
 * one transform that shrinks and shifts them.
 */
#include "content/vehicles/body/fittings.h"

namespace body {
namespace {

void AddV8(Builder& engine) {
    const Quat bank = Euler(0, 0, -38);
    engine.Add(Box({0.3f, 0.3f, 0.52f}), kIron, {0, -0.33f, 0});
    engine.AddPair(Box({0.17f, 0.2f, 0.5f}), kIron, {0.13f, -0.22f, 0}, bank);
    engine.AddPair(Box({0.14f, 0.07f, 0.48f}, 0.02f), kRedEnamel, {0.205f, -0.125f, 0}, bank);
    engine.Add(Drum(0.08f, 0.05f, 8), kAlloy, {0, -0.3f, 0.28f});
}

void AddSingle(Builder& engine) {
    engine.Add(Box({0.22f, 0.19f, 0.36f}, 0.04f), kIron, {0, -0.25f, -0.04f});
    engine.Add(shapes::Cylinder(0.08f, 0.28f, 10), kAlloy, {0, -0.25f, -0.04f}, Euler(0, 0, 90));
    // The fins go down from -0.03 to -0.138 in steps of 0.027. They are 0.17 wide and the barrel
    // added next is 0.13, so each stands out by 0.02 all round.
    for (int fin = 0; fin < 5; ++fin)
        engine.Add(Box({0.17f, 0.014f, 0.17f}), kAlloy, {0, -0.03f - 0.027f * float(fin), 0.03f});
    engine.Add(Box({0.13f, 0.16f, 0.13f}), kTrim, {0, -0.08f, 0.03f});
}

Mesh Blower() {
    Builder blower;
    blower.Add(Box({0.25f, 0.24f, 0.38f}, 0.04f), kAlloy, {0, 0.04f, 0});
    blower.Add(
        Hull({{0.2f, 0.17f, 0.3f, 0.17f, 0.95f}, {-0.05f, 0.16f, 0.29f, 0.15f, 0.9f}, {-0.18f, 0.16f, 0.22f, 0.11f}}),
        kChrome);
    for (const float x : {-0.095f, 0.0f, 0.095f}) blower.Add(Drum(0.04f, 0.012f, 8), kRedEnamel, {x, 0.232f, 0.226f});
    blower.Add(Box({0.11f, 0.4f, 0.04f}, 0.015f), kBlackout, {0, -0.08f, 0.22f});
    return blower.Build();
}

Mesh Turbos() {
    return Builder()
        .AddPair(Drum(0.095f, 0.09f, 10), kAlloy, {0.16f, 0.12f, 0.05f})
        .AddPair(Drum(0.06f, 0.16f, 8), kChrome, {0.16f, 0.12f, 0.13f})
        .AddPair(Drum(0.048f, 0.004f, 8), kBlackout, {0.16f, 0.12f, 0.211f})
        .AddPair(Pipe({{0.16f, 0.13f, 0.03f}, {0.15f, 0.15f, -0.2f}, {0.05f, -0.12f, -0.2f}}, 0.04f), kChrome)
        .Build();
}

}  // namespace

Mesh EngineMesh(EngineType type, bool single) {
    Builder engine;
    single ? AddSingle(engine) : AddV8(engine);
    // There is a tank above a single, so its charger hangs on the left.
    const Mat4 charger = single ? Compose({-0.15f, -0.13f, 0.04f}, {}, Vec3(0.45f)) : Mat4(1);
    if (type == EngineType::Blower) engine.Add(Blower(), charger);
    if (type == EngineType::Turbo) engine.Add(Turbos(), charger);
    // A stock V8 gets a round cover on top; a stock single stays as it is.
    if (type == EngineType::Stock && !single) engine.Add(shapes::Cylinder(0.15f, 0.07f, 12), kChrome, {0, -0.05f, 0});
    return engine.Build();
}

}  // namespace body
