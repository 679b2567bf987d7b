// The free forms that give a body its own character.
#include "content/vehicles/body/draft.h"

namespace body {
namespace {

/// A rack: a rail round a deck of slats. `size` is half its width, its height and its length.
Mesh Rack(Vec3 size) {
    constexpr float kRadius = 0.013f;
    const float z = size.z / 2;
    Builder rack;
    rack.Add(Pipe(Across({{0, 0, z}, {size.x, 0, z}, {size.x, 0, -z}, {0.001f, 0, -z}}), kRadius, 0.06f));
    for (const float share : {0.22f, 0.62f}) {
        const Vec3 end(size.x * share, 0, z);
        rack.AddPair(Pipe({end, end * Vec3(1, 1, -1)}, kRadius * 0.8f), {});
        rack.AddPair(Rod({end.x, 0, 0}, {end.x, -size.y, 0}, kRadius, 4), {});
    }
    return rack.Build();
}

/// Bars across a black opening of that size, facing up.
Mesh Vent(Vec2 size) {
    constexpr int kSlats = 4;
    Builder vent;
    vent.Add(Box({size.x, 0.016f, size.y}), kBlackout);
    for (int i = 0; i < kSlats; ++i)
        vent.Add(Box({size.x, 0.008f, size.y / 9}), kIron, {0, 0.012f, size.y * ((float(i) + 0.5f) / kSlats - 0.5f)});
    return vent.Build();
}

Mesh Plain(const Yaml& piece) {
    const float radius = piece.Get("radius", 0.025f);
    if (piece.Has("hull")) return Hull(piece["hull"].As<std::vector<Section>>());
    if (piece.Has("wing"))
        return Wing(piece["wing"].As<std::vector<WingPoint>>(), piece.Get("thickness", 0.03f), piece.Get("lip", 0.04f));
    if (piece.Has("tube")) return Pipe(piece["tube"].As<Path>(), radius);
    if (piece.Has("hoop")) return Pipe(Across(piece["hoop"].As<Path>()), radius);
    if (piece.Has("panel")) return Panel(piece["panel"].As<Path>(), piece.Get("thickness", 0.016f));
    if (piece.Has("box")) return Box(piece["box"].As<Vec3>(), piece.Get("bevel", 0.0f));
    if (piece.Has("drum")) return Drum(radius, piece["drum"].As<float>(), 10);
    if (piece.Has("rack")) return Rack(piece["rack"].As<Vec3>());
    piece.Fail("expected a hull, wing, tube, hoop, panel, box, drum, rack, vent or lamp");
}

Mesh Finished(const Yaml& piece) {
    if (piece.Has("vent")) return Vent(piece["vent"].As<Vec2>());
    if (!piece.Has("lamp")) return Builder().Add(Plain(piece), piece.Get("look", kPaint)).Build();
    const Yaml& size = piece["lamp"];
    const Look housing = piece.Get("look", kTrim);
    const Look lens = piece.Get("lens", kLens);
    return size.IsScalar() ? RoundLamp(size.As<float>(), housing, lens) : SquareLamp(size.As<Vec2>(), housing, lens);
}

}  // namespace

void AddPieces(Builder& builder, const Yaml& pieces) {
    for (const Yaml& piece : pieces.Items()) {
        Mesh placed;
        placed.Append(Finished(piece), Compose(piece.Get("at", Vec3()), Euler(piece.Get("turn", Vec3()))));
        builder.Add(placed);
        // What lies wholly on the right has a twin on the left.
        const bool aside = placed.LocalBounds().min.x > -0.02f;
        if (piece.Get("pair", aside)) builder.Add(placed, Compose({}, {}, {-1, 1, 1}));
    }
}

}  // namespace body
