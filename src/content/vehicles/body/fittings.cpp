/*
 * Lists the interchangeable fittings of a body in named groups, and models them. `FittingGroups`
 * looks at which mounts a body has and adds the groups that suit them: bumpers, roof gear, fenders
 * and running boards depend on a mount, while the snorkel and the repair pack are offered in every
 * case. An entry carries a function that builds its mesh, or none where nothing is to be added, so
 * listing the groups models nothing yet. The functions hold copies of the decks, mounts and scale,
 * and can be called after the caller's `Mounts` is gone.
 */
#include "content/vehicles/body/fittings.h"

namespace body {
namespace {

constexpr float kTube = 0.03f;

// ---- Bumpers. Each is built about the middle of its mount, facing +z, to reach `w` to each side.

/// A beam whose ends sweep back.
Mesh Beam(float w, float height, float depth, float endRise) {
    std::vector<Path> rings;
    for (const Vec3& place : Across({{w * 0.6f, 0, 0}, {w - 0.07f, endRise, -0.025f}, {w + 0.01f, endRise, -0.13f}})) {
        Path& ring = rings.emplace_back();
        const float top = height / 2;
        // Only the lower edge follows `place.y`, so `endRise` makes the ends shallower while the
        // top stays level. The plate bumper is 0.17 high in the middle and 0.11 at its ends.
        const float bottom = place.y - height / 2;
        // Each ring has the same six points in the same order, from the upper back edge round the
        // front to the lower back edge, so the loft can join them one to one. The two front
        // corners are cut off.
        for (const Vec2& point : {Vec2(-0.06f, top),
                                  {depth - 0.03f, top},
                                  {depth, top - 0.03f},
                                  {depth, bottom + 0.04f},
                                  {depth - 0.04f, bottom},
                                  {-0.06f, bottom}})
            ring.emplace_back(place.x, point.y, place.z + point.x);
    }
    return shapes::Loft(rings);
}

Mesh BrightBumper(float w) {
    return Builder()
        .Add(Beam(w, 0.14f, 0.11f, 0.01f), kChrome)
        .AddPair(Box({0.06f, 0.18f, 0.06f}, 0.018f), kTrim, {w * 0.42f, 0, 0.11f})
        .Build();
}

Mesh PlateBumper(float w) {
    return Builder()
        .Add(Beam(w, 0.17f, 0.16f, 0.06f), kCoated)
        .Add(Panel(Across({{w * 0.42f, -0.07f, 0.13f}, {w * 0.36f, -0.2f, -0.12f}})), kAlloy)
        .AddPair(Box({0.03f, 0.08f, 0.07f}), kRedEnamel, {w * 0.45f, -0.02f, 0.18f})
        .Build();
}

Mesh BullBar(float w) {
    Builder bar;
    bar.Add(PlateBumper(w));
    bar.Add(Pipe(Across({{w * 0.44f, 0.46f, 0.14f}, {w * 0.48f, 0.05f, 0.12f}}), kTube), kCoated);
    bar.AddPair(Pipe({{w * 0.45f, 0.38f, 0.135f}, {w * 0.95f, 0.37f, 0.07f}, {w * 0.93f, 0.05f, 0.06f}}, 0.02f),
                kCoated);
    for (const float x : {-0.27f, 0.27f}) bar.Add(RoundLamp(0.075f, kTrim, kAmberLens), Compose({w * x, 0.17f, 0.17f}));
    return bar.Build();
}

Mesh TubeBumper(float w) {
    return Builder()
        .Add(Pipe(Across({{w * 0.6f, 0.01f, 0.13f}, {w, 0.04f, -0.02f}}), 0.036f), kCoated)
        .Add(Pipe(Across({{w * 0.4f, -0.12f, 0.08f}, {w * 0.58f, 0.01f, 0.12f}}), 0.026f, 0.05f), kCoated)
        .AddPair(Rod({w * 0.42f, 0, -0.08f}, {w * 0.42f, 0.01f, 0.13f}, kTube, 5), kCoated)
        .Build();
}

// Adds a hoop to a whole tube bumper. Its feet stand on the straight middle of the main tube,
// which reaches 0.6 of `w` to each side, and are at most 0.34 from the centre: 0.275 for a `w` of
// 0.5, 0.34 for 0.8.
Mesh Stinger(float w) {
    return Builder()
        .Add(TubeBumper(w))
        .Add(Pipe(Across({{0.09f, 0.36f, 0.45f}, {std::min(w * 0.55f, 0.34f), 0.01f, 0.12f}}), kTube), kCoated)
        .Build();
}

Mesh WinchMesh() {
    // A drum's axis is z, so a quarter turn about y lays it across the vehicle.
    const Quat across = Euler(0, 90, 0);
    return Builder()
        .Add(Drum(0.05f, 0.2f, 8), kAlloy, {}, across)
        .AddPair(Drum(0.066f, 0.09f, 8), kTrim, {0.14f, 0, 0}, across)
        .Add(Box({0.36f, 0.05f, 0.2f}), kTrim, {0, -0.06f, -0.04f})
        .Add(Box({0.035f, 0.07f, 0.05f}), kRedEnamel, {0, -0.03f, 0.075f})
        .Build();
}

// ---- On the roof and the bed

Mesh RoofRack(const Deck& roof, float length) {
    // Measured from the rear edge, so a rack shorter than the roof leaves the front free, where
    // the roof lamps stand.
    const float front = roof.rear + length;
    const float x = roof.halfWidth - 0.03f;
    Builder rack;
    for (const float y : {roof.y + 0.07f, roof.y + 0.18f})
        rack.Add(Pipe(Across({{0, y, front}, {x, y, front}, {x, y, roof.rear}, {0.001f, y, roof.rear}}), 0.017f),
                 kCoated);
    // Bays of about 0.45, but at least two: a length of 1.2 gives three. The loop below includes
    // both ends, so there is one more pair of posts than there are bays.
    const int bays = std::max(RoundToInt(length / 0.45f), 2);
    for (int i = 0; i <= bays; ++i) {
        const float z = Lerp(front - 0.14f, roof.rear + 0.14f, float(i) / float(bays));
        rack.AddPair(Rod({x, roof.y - 0.05f, z}, {x, roof.y + 0.18f, z}, 0.014f, 4), kCoated);
        rack.Add(Box({2 * x, 0.016f, 0.06f}), kCoated, {0, roof.y + 0.07f, z});
    }
    const Vec3 load(0, roof.y + 0.08f, roof.rear + length * 0.35f);
    rack.Add(Box({x * 0.9f, 0.22f, length * 0.4f}, 0.035f), Fixed(0x4d5a3c, 0.2f), load + Vec3(x * 0.42f, 0.11f, 0));
    rack.Add(Drum(0.11f, length * 0.5f, 8), kCanvas, load + Vec3(-x * 0.5f, 0.11f, 0.05f));
    return rack.Build();
}

Mesh BedBar(const Deck& bed, const Deck& roof) {
    const Vec3 head(roof.halfWidth - 0.02f, roof.y + 0.02f, bed.front - 0.1f);
    const auto foot = [&](float back) { return Vec3(bed.halfWidth, bed.y - 0.02f, bed.front - back); };
    return Builder()
        .Add(Pipe(Across({head, foot(0.08f)}), 0.038f, 0.16f), kCoated)
        .Add(Pipe(Across({head + Vec3(0, -0.01f, -0.14f), foot(std::min(0.95f, bed.Length()))}), 0.038f, 0.16f),
             kCoated)
        .Build();
}

/// Canvas that sags between its bows, with a strap over each and a rolled-up flap at the back.
Mesh BedTent(const Deck& bed, const Deck& roof) {
    constexpr int kBays = 3;
    const float top = roof.y + 0.06f;
    // Slack draws a ring inwards and lowers its upper points, but it cancels out in the last one,
    // `x + slack`. The hem thus runs straight along the bed, 0.05 outside it.
    const auto bow = [&](float z, float slack) {
        const float x = bed.halfWidth + 0.05f - slack;
        return Across({{x - 0.3f, top - slack, z},
                       {x - 0.12f, top - 0.05f - slack, z},
                       {x - 0.04f, top - 0.18f, z},
                       {x + slack, bed.y - 0.03f, z}});
    };
    Builder tent;
    std::vector<Path> rings;
    // Seven rings, by turns a bow and the sag between two bows. The even ones, 0, 2, 4 and 6, are
    // taut and get a strap, so the canvas begins and ends on a bow.
    for (int i = 0; i <= 2 * kBays; ++i) {
        const float z = Lerp(bed.front - 0.02f, bed.rear, float(i) / (2 * kBays));
        rings.push_back(bow(z, i % 2 ? 0.035f : 0));
        if (i % 2 == 0) tent.Add(shapes::Tube(rings.back(), 0.016f, 4), kLeather);
    }
    const float flap = bed.halfWidth - 0.22f;
    return tent.Add(shapes::Loft(rings), kCanvas)
        .Add(Block({-flap, bed.y, bed.rear - 0.006f}, {flap, top - 0.2f, bed.rear}), kBlackout)
        .Add(Rod({-flap, top - 0.2f, bed.rear - 0.03f}, {flap, top - 0.2f, bed.rear - 0.03f}, 0.06f), kCanvas)
        .Build();
}

/// A row of lamps on a bar along the front of the roof.
Mesh RoofLamps(const Deck& roof, int count, float height, const std::function<Mesh(int)>& lamp) {
    // AddRoofGear works out its lamp widths from twice this reach, so the 0.06 here and the 0.12
    // there must change together.
    const float reach = roof.halfWidth - 0.06f;
    const Vec3 bar(reach, roof.y + 0.04f, roof.front - 0.07f);
    Builder row;
    row.Add(Pipe(Across({bar, bar + Vec3(0.02f, -0.07f, 0)}), 0.016f, 0.04f), kCoated);
    // Each lamp stands in the middle of an equal share of the bar: four of them at -0.75, -0.25,
    // 0.25 and 0.75 of the reach.
    for (int i = 0; i < count; ++i)
        row.Add(lamp(i), Compose({reach * ((2 * float(i) + 1) / float(count) - 1), bar.y + height / 2, bar.z + 0.03f}));
    return row.Build();
}

// ---- Along the sides

Mesh Flares(const Mounts& mounts, float reach, float thickness, const Look& look) {
    Builder flares;
    for (std::vector<WingPoint> arch : mounts.arches) {
        // The loop works on a copy of the arch, so the mounts keep their own points. The inner
        // edge goes 0.02 into the skin to leave no gap, and the outer one moves out by `reach`.
        for (WingPoint& point : arch) point = {point.z, point.y, point.inner - 0.02f, point.outer + reach};
        flares.AddPair(Wing(arch, thickness, 0.015f), look);
    }
    return flares.Build();
}

Mesh RunningBoard(const Deck& sill, bool tube) {
    const Vec3 front(sill.halfWidth + 0.1f, sill.y - 0.07f, sill.front - 0.06f);
    const Vec3 rear(front.x, front.y, sill.rear + 0.06f);
    // Both ends of the tube turn slightly up and in, to 0.2 inside the edge of the sill, so that
    // it seems to be held by the body.
    const Vec3 in(-0.3f, 0.05f, 0);
    if (tube) return Builder().AddPair(Pipe({front + in, front, rear, rear + in}, 0.032f), kCoated).Build();
    return Builder()
        .AddPair(Block(front + Vec3(0.03f, 0.02f, 0), rear + Vec3(-0.3f, -0.025f, 0), 0.015f), kAlloy)
        .Build();
}

Mesh Snorkel(Vec3 cowl, Vec3 top, float scale, bool military) {
    Builder snorkel;
    const Vec3 foot = cowl + Vec3(0.02f, -0.08f, 0);
    // The pipe comes from ahead of the pillar's foot, runs back to it and then climbs to `top`.
    // Scale changes its thickness, the lead-in and the head, while the foot and the top stay at
    // their places on the body.
    snorkel.Add(
        Pipe({foot + Vec3(-0.05f, 0, 0.38f) * scale, foot + kForward * (0.3f * scale), foot + kForward * 0.03f, top},
             0.042f * scale),
        kCoated);
    if (military) return snorkel.Add(shapes::Cylinder(0.09f * scale, 0.1f * scale, 10), kCoated, top).Build();
    snorkel.Add(Box(Vec3(0.11f, 0.12f, 0.18f) * scale, 0.02f), kCoated, top + kForward * 0.03f);
    // The front of this black mouth stands 0.005 times the scale ahead of the box around it; flush
    // or further back it would not show properly.
    return snorkel.Add(Box(Vec3(0.08f, 0.08f, 0.02f) * scale), kBlackout, top + kForward * (0.03f + 0.085f * scale))
        .Build();
}

// The box and the can both stand on y = 0, so the pack rests on the cargo mount at any scale.
Mesh RepairPack() {
    return Builder()
        .Add(Box({0.44f, 0.2f, 0.24f}, 0.02f), kRedEnamel, {-0.13f, 0.1f, 0})
        .Add(Box({0.16f, 0.025f, 0.03f}), kChrome, {-0.13f, 0.215f, 0})
        .Add(Box({0.16f, 0.32f, 0.26f}, 0.03f), Fixed(0xd9a520, 0.4f), {0.23f, 0.16f, 0})
        .Add(shapes::Cylinder(0.028f, 0.06f, 6), kTrim, {0.23f, 0.34f, 0.07f})
        .Build();
}

Mesh Placed(const Mesh& mesh, Vec3 position, float scale, float yaw = 0) {
    return Builder().Add(mesh, Compose(position, Euler(0, yaw, 0), Vec3(scale))).Build();
}

void AddBumpers(std::vector<FittingGroup>& groups, const Mounts& m, float scale) {
    const auto at = [scale](Vec3 mount, float yaw, Mesh (*bumper)(float)) {
        // Placed scales the whole mesh, so the reach is divided by the scale first and the ends
        // still meet the mount. With a reach of 0.8 and a scale of 0.5 the bumper is built to 1.6,
        // and only its height, depth and tubes come out half as large. The scale must not be zero.
        return [=] { return Placed(bumper(mount.x / scale), {0, mount.y, mount.z}, scale, yaw); };
    };
    groups.push_back({"Front bumper",
                      PartType::FrontBumper,
                      {{"FrontBumperStock", at(m.frontBumper, 0, BrightBumper)},
                       {"NoBumper"},
                       {"FrontBumper1", at(m.frontBumper, 0, PlateBumper)},
                       {"FrontBumper2", at(m.frontBumper, 0, BullBar)},
                       {"FrontBumper3", at(m.frontBumper, 0, TubeBumper)},
                       {"FrontBumper4", at(m.frontBumper, 0, Stinger)}}});
    groups.push_back({"Rear bumper",
                      PartType::RearBumper,
                      {{"RearBumperStock", at(m.rearBumper, 180, BrightBumper)},
                       {"NoBumper"},
                       {"RearBumper1", at(m.rearBumper, 180, PlateBumper)},
                       {"RearBumper2", at(m.rearBumper, 180, TubeBumper)}}});
    groups.push_back({"Winch",
                      PartType::Other,
                      {{kNoPart}, {"Winch", [=] { return Placed(WinchMesh(), WinchPlace(m, scale), scale); }}}});
}

void AddRoofGear(std::vector<FittingGroup>& groups, const Deck& roof, const std::optional<Deck>& bed) {
    FittingGroup cage{
        "Cage",
        PartType::Cage,
        {{kNoPart}, {"RoofCageShort", [=] { return RoofRack(roof, std::min(roof.Length() - 0.2f, 0.85f)); }}}};
    // The long rack is then more than 1.15, well beyond the short one's limit of 0.85.
    if (roof.Length() > 1.4f)
        cage.fittings.push_back({"RoofCageLong", [=] { return RoofRack(roof, roof.Length() - 0.25f); }});
    if (bed) {
        cage.fittings.push_back({"BedCage", [=] { return BedBar(*bed, roof); }});
        cage.fittings.push_back({"TentCage_Covered", [=] { return BedTent(*bed, roof); }});
    }
    groups.push_back(cage);

    const auto row = [roof](int count, float height, std::function<Mesh(int)> lamp) {
        return [=] { return RoofLamps(roof, count, height, lamp); };
    };
    const float width = 2 * roof.halfWidth - 0.12f;
    // Two halves that meet in the middle of the bar, red on the left and blue on the right.
    const auto flasher = [width](int i) {
        return Builder().Add(Box({width / 2, 0.1f, 0.18f}, 0.03f), i ? kBlueLens : kRedLens).Build();
    };
    groups.push_back({"Roof lights",
                      PartType::RoofLight,
                      {{kNoPart},
                       {"RoofLights1", row(4, 0.17f, [](int) { return RoundLamp(0.085f, kTrim); })},
                       {"RoofLights2", row(5, 0.1f,
                                           [](int) {
                                               return SquareLamp({0.14f, 0.1f}, kTrim, kAmberLens);
                                           })},
                       {"LedLightsLong", row(8, 0.06f,
                                             [width](int) {
                                                 return SquareLamp({width / 8, 0.07f}, kTrim);
                                             })},
                       {"PoliceFlasher", row(2, 0.1f, flasher)}}});
}

}  // namespace

Vec3 WinchPlace(const Mounts& mounts, float scale) {
    // The offset from the mount grows with the scale, as the winch and the bumper do, so the winch
    // keeps its place on the bumper.
    return Vec3(0, mounts.frontBumper.y, mounts.frontBumper.z) + Vec3(0, 0.12f, 0.11f) * scale;
}

std::vector<FittingGroup> FittingGroups(const Mounts& m, float scale) {
    std::vector<FittingGroup> groups;
    // A front mount without any reach stands for a body without bumpers, and leaves out the rear
    // bumper and the winch as well.
    if (m.frontBumper.x > 0) AddBumpers(groups, m, scale);
    if (m.roof) AddRoofGear(groups, *m.roof, m.bed);
    if (!m.arches.empty()) {
        groups.push_back({"Fenders",
                          PartType::Fender,
                          {{"FendersStock", [=] { return Flares(m, 0.035f, 0.06f, kPaint); }, true},
                           {"FendersThickLip", [=] { return Flares(m, 0.1f, 0.075f, kCoated); }},
                           {"FendersFlare", [=] { return Flares(m, 0.14f, 0.11f, kPaint); }, true},
                           {"FendersCutOff"}}});
    }
    if (m.sill) {
        groups.push_back({"Running boards",
                          PartType::RunningBoard,
                          {{"RunningBoardStock"},
                           {"RunningBoard2", [=] { return RunningBoard(*m.sill, true); }},
                           {"RunningBoard3", [=] { return RunningBoard(*m.sill, false); }}}});
    }
    // With a roof the intake stands beside its front edge, 0.1 outside it. Without one it goes
    // 0.42 above the cowl.
    const Vec3 intake =
        m.roof ? Vec3(m.roof->halfWidth + 0.1f, m.roof->y + 0.02f, m.roof->front + 0.02f) : m.cowl + kUp * 0.42f;
    groups.push_back({"Snorkel",
                      PartType::Snorkel,
                      {{kNoPart},
                       {"SnorkelSport", [=] { return Snorkel(m.cowl, intake, scale, false); }},
                       {"SnorkelMilitary", [=] { return Snorkel(m.cowl, intake, scale, true); }}}});
    groups.push_back({"Repair pack", PartType::Other, {{kNoPart}, {"RepairPack", [=] {
                                                                       return Placed(RepairPack(), m.cargo, scale);
                                                                   }}}});
    return groups;
}

}  // namespace body
