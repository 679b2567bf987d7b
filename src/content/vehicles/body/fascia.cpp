// The two ends of a body: grilles, lamps and tailgates.
#include "content/vehicles/body/draft.h"

namespace body {
namespace {

// The lists of names passed to `AsEnum` in AddFront and AddRear stand in the same order as the
// values of these enums; keep them in step.
enum class Grille { Bars, Slots, Crate, Split };
enum class Lamps { Round, Twin, Square, Stacked, Slim };
enum class TailLamps { Upright, Round, Twin, Triple, Bar };

/// `count` bars of one size, evenly spread over `span`.
void AddBars(Builder& face, int count, Vec2 span, Vec2 bar, const Look& look, Vec2 middle) {
    // The span is divided into count + 1 gaps, which leaves its ends free: three bars over 0.4
    // stand at -0.1, 0 and 0.1 from the middle.
    for (int i = 0; i < count; ++i) {
        const Vec2 place = middle + span * ((float(i) + 1) / (float(count) + 1) - 0.5f);
        face.Add(Box({bar, 0.02f}), look, {place, 0.026f});
    }
}

void AddGrille(Builder& face, Grille style, Vec2 size, float y, const Look& look) {
    constexpr float kBar = 0.018f;
    const Vec2 opening = size - 0.055f;
    const Vec2 middle(0, y);
    // No hole is cut. The black box is 0.056 deep against the frame's 0.05, so it shows 0.003 in
    // front of the frame and passes for an opening.
    face.Add(Box({size, 0.05f}, 0.018f), look, {middle, 0}).Add(Box({opening, 0.056f}), kBlackout, {middle, 0});
    // One bar fewer than the number of 0.075 steps in the height: an opening of 0.3 gets three,
    // and a very low one still gets one.
    const int rows = std::max(RoundToInt(opening.y / 0.075f) - 1, 1);
    if (style == Grille::Slots) return AddBars(face, 6, {opening.x, 0}, {opening.x / 15, opening.y}, look, middle);
    AddBars(face, rows, {0, opening.y}, {opening.x, kBar}, style == Grille::Split ? kIron : look, middle);
    if (style == Grille::Crate) AddBars(face, 7, {opening.x, 0}, {kBar, opening.y}, look, middle);
    if (style == Grille::Split) face.Add(Box({0.07f, size.y, 0.08f}), look, {middle, 0});
}

/// The right headlamp, about `size` tall.
Mesh Headlamp(Lamps style, float size) {
    Builder lamp;
    // Both lamps keep the same distance from the middle, so the pair stays centred on the place
    // meant for a single lamp.
    const auto twice = [&](const Mesh& one, Vec3 offset) { lamp.Add(one, Compose(offset)).Add(one, Compose(-offset)); };
    switch (style) {
        case Lamps::Round: return RoundLamp(size / 2);
        case Lamps::Twin: twice(RoundLamp(size / 2), kRight * (size * 0.53f)); break;
        case Lamps::Square: return SquareLamp({size * 1.35f, size});
        case Lamps::Stacked: twice(SquareLamp({size, size / 2}), kUp * (size / 4)); break;
        case Lamps::Slim: lamp.Add(SquareLamp({size * 3.2f, size}, kBlackout), Compose({}, Euler(0, 0, 9))); break;
    }
    return lamp.Build();
}

Mesh TailLamp(TailLamps style, Vec2 room) {
    Builder lamp;
    const auto row = [&](const Mesh& one, int count, float pitch) {
        for (int i = 0; i < count; ++i) lamp.Add(one, Compose(kLeft * (pitch * float(i))));
    };
    switch (style) {
        case TailLamps::Upright:
            lamp.Add(SquareLamp({0.12f, 0.19f}, kTrim, kRedLens), Compose({0.03f, 0, 0}));
            lamp.Add(SquareLamp({0.12f, 0.08f}, kTrim, kAmberLens), Compose({0.03f, -0.125f, 0}));
            break;
        case TailLamps::Round:
        case TailLamps::Twin: row(RoundLamp(0.07f, kChrome, kRedLens), style == TailLamps::Twin ? 2 : 1, 0.17f); break;
        case TailLamps::Triple: row(SquareLamp({0.085f, 0.15f}, kChrome, kRedLens), 3, 0.095f); break;
        case TailLamps::Bar:
            // Shifted so that the outer end stays 0.06 beyond the lamp's place at any width: in a
            // room of 1.4 the bar is 0.42 long and its middle lies 0.15 inwards.
            lamp.Add(SquareLamp({room.x * 0.3f, 0.1f}, kTrim, kRedLens), Compose(kLeft * (room.x * 0.15f - 0.06f)));
            break;
    }
    return lamp.Build();
}

// The second lamp is mirrored in shape as well as in place. Without the scale of -1 a slim lamp
// would tilt the same way on both sides, and a row of tail lamps would run outwards on one of
// them.
void AddLampPair(Builder& face, const Mesh& lamp, Vec3 place) {
    face.Add(lamp, Compose(place)).Add(lamp, Compose(Mirrored(place), {}, {-1, 1, 1}));
}

}  // namespace

void AddFront(Draft& draft, const Yaml& front, const Pose& pose, Vec2 size) {
    Builder face;
    const float y = front.Get("y", 0.02f);
    if (front.Has("mask"))
        face.Add(Box({size.x - 0.02f, size.y * 0.8f, 0.03f}, 0.012f), front["mask"].As<Look>(), {0, y, 0});
    AddGrille(face, front["grille"].AsEnum<Grille>({"bars", "slots", "crate", "split"}), front["size"].As<Vec2>(), y,
              front.Get("look", kChrome));

    const auto lamp = front["lamp"].As<Vec3>();  // x, y and size
    const Vec3 place(lamp.x, lamp.y, 0.045f);
    AddLampPair(face, Headlamp(front["lamps"].AsEnum<Lamps>({"round", "twin", "square", "stacked", "slim"}), lamp.z),
                place);
    const float indicatorY = lamp.y - lamp.z / 2 - 0.045f;
    // Left out when it would come too near the lower edge: on a face 0.5 high its middle must be
    // above -0.22.
    if (indicatorY > 0.03f - size.y / 2) face.AddPair(Box({0.13f, 0.045f, 0.06f}), kAmberLens, {lamp.x, indicatorY, 0});

    draft.solid.Add(face.Build(), Compose(pose.position, pose.rotation));
    draft.mounts.headlamp = pose * place;
}

void AddRear(Draft& draft, const Yaml& rear, const Pose& pose, Vec2 size) {
    Builder face;
    // The lamps go 0.13 below the upper edge, but not below the middle of a low face: a height of
    // 0.4 gives 0.07, one of 0.2 gives 0.
    const Vec3 place(size.x / 2 - 0.1f, std::max(size.y / 2 - 0.13f, 0.0f), 0.025f);
    if (rear.Get("gate", false)) {
        const Vec2 gate(size.x - 0.3f, size.y - 0.05f);
        face.Add(Box({gate + 0.025f, 0.006f}), kBlackout).Add(Box({gate, 0.036f}, 0.014f), kPaint);
        face.Add(Box({gate.x - 0.14f, gate.y * 0.3f, 0.05f}, 0.008f), rear.Get("panel", kDarkPaint), {0, 0.01f, 0});
        face.Add(Box({0.18f, 0.035f, 0.06f}), kChrome, {0, gate.y / 2 - 0.06f, 0});
    } else if (rear.Has("panel")) {
        face.Add(Box({size.x - 0.02f, 0.2f, 0.024f}, 0.01f), rear["panel"].As<Look>(), {0, place.y, 0});
    }
    AddLampPair(face, TailLamp(rear["lamps"].AsEnum<TailLamps>({"upright", "round", "twin", "triple", "bar"}), size),
                place);
    face.Add(SquareLamp({0.28f, 0.11f}, kTrim, kIvory), Compose({0, 0.1f - size.y / 2, 0.028f}));

    draft.solid.Add(face.Build(), Compose(pose.position, pose.rotation));
    // This face looks backwards, so its own +x is the vehicle's left. The mirrored place is
    // therefore the right lamp, the side on which mounts are given.
    draft.mounts.tailLamp = pose * Mirrored(place);
}

}  // namespace body
