// Three outfits on one body: a driver in a cap and shades, and two riders in helmets. Bones run along z, with y out of
// the back.
#include "content/drivers/figure_mesh.h"

#include "engine/shapes/shapes.h"
#include "game/vehicle/driver/driver_figure.h"

namespace {

using namespace shapes;
using Figure = DriverFigure;
using enum DriverFigure::Bone;

const Look kSkin{Color::Hex(0xd9a078)};
const Look kHair{Color::Hex(0x4a3020)};
const Look kLeather{Color::Hex(0x24262b), 0.2f};
const Look kLens{Color::Hex(0x1b2b3d), 1, 0.6f};

struct Outfit {
    Look top, trim, trousers, boots, hat;
};

// The last return serves any mode that is neither Truck nor ATV, so a new mode would wear the bike
// outfit until it gets a case here.
Outfit OutfitOf(DriverMode mode) {
    const auto cloth = [](uint32_t color) { return Look{Color::Hex(color)}; };
    const auto shell = [](uint32_t color) { return Look{Color::Hex(color), 0.9f}; };
    if (mode == DriverMode::Truck)
        return {cloth(0xb8452f), cloth(0xe9dfc8), cloth(0x35507a), cloth(0x5b3d25), cloth(0x2f4a3c)};
    if (mode == DriverMode::ATV) return {cloth(0x27506e), cloth(0xffb224), cloth(0x33373e), kLeather, shell(0xf2efe8)};
    return {cloth(0xece8df), cloth(0xd8402f), cloth(0x23324f), cloth(0xe4e0d6), shell(0xd8402f)};
}

/// A rounded section from one place along the bone to another.
Mesh Taper(float from, float to, float fromRadius, float toRadius) {
    return Tube({kForward * from, kForward * to}, [=](float along) { return Lerp(fromRadius, toRadius, along); });
}

/// Rings of (half width, half depth, place along the bone).
Mesh Trunk(std::initializer_list<Vec3> sections) {
    constexpr int kSides = 10;
    std::vector<Path> rings;
    for (const Vec3& section : sections) {
        Path& ring = rings.emplace_back();
        // The direction lies in the xy plane and kForward adds 1 in z, so multiplying by the
        // section scales x by the half width and y by the half depth, and puts z at the section's
        // place. For {0.11, 0.07, -0.09} the first point is (0.11, 0, -0.09), and the others
        // follow every 36 degrees.
        for (int i = 0; i < kSides; ++i)
            ring.push_back(section * (Euler(0, 0, 360.0f * float(i) / kSides) * kRight + kForward));
    }
    return Loft(rings, Ends::Capped, 60);
}

// The shirt starts at 0.07, where the trousers still go on to 0.08, and is slightly wider there.
// The overlap hides the seam.
Builder PelvisOf(const Outfit& outfit) {
    return Builder()
        .Add(Trunk({{0.11f, 0.07f, -0.09f}, {0.175f, 0.12f, -0.03f}, {0.165f, 0.11f, 0.08f}}), outfit.trousers)
        .Add(Trunk({{0.172f, 0.118f, 0.07f}, {0.162f, 0.11f, 0.19f}}), outfit.top);
}

// Everyone gets the torso and a collar; the early return leaves the rest to riders.
Builder ChestOf(const Outfit& outfit, bool armoured) {
    Builder chest;
    chest.Add(Trunk({{0.16f, 0.108f, 0}, {0.195f, 0.125f, 0.18f}, {0.19f, 0.1f, 0.28f}, {0.07f, 0.06f, 0.33f}}),
              outfit.top);
    chest.Add(Taper(0.31f, 0.35f, 0.075f, 0.065f), armoured ? kLeather : outfit.trim);
    if (!armoured) return chest;
    // The band is about 6 mm wider than the torso at the same height (0.178 against roughly 0.172
    // at 0.06), so it lies on top of the cloth instead of flickering through it.
    chest.Add(Trunk({{0.178f, 0.12f, 0.06f}, {0.191f, 0.127f, 0.125f}}), outfit.trim);
    // Positive y is the back, so this plate sits between the shoulder blades.
    return chest.Add(Box({0.15f, 0.04f, 0.24f}, 0.018f), kLeather, {0, 0.118f, 0.15f});
}

Builder CappedHead(const Outfit& outfit) {
    return Builder()
        .Add(Taper(0, 0.1f, 0.048f, 0.045f), kSkin)
        .Add(Sphere(0.095f, 10), kSkin, {0, -0.01f, 0.16f}, {}, {0.92f, 1, 1.15f})
        .Add(Sphere(0.088f, 8), kHair, {0, 0.018f, 0.165f})
        .Add(Box({0.026f, 0.03f, 0.04f}, 0.01f), kSkin, {0, -0.103f, 0.15f})
        .Add(Box({0.15f, 0.04f, 0.034f}, 0.012f), kLens, {0, -0.085f, 0.178f})
        .Add(Trunk({{0.096f, 0.108f, 0.2f}, {0.088f, 0.098f, 0.255f}, {0.045f, 0.05f, 0.285f}}), outfit.hat)
        .Add(Box({0.15f, 0.11f, 0.014f}, 0.006f), outfit.trim, {0, -0.135f, 0.208f});
}

Builder HelmetedHead(const Outfit& outfit) {
    return Builder()
        .Add(Sphere(0.135f, 12), outfit.hat, {0, 0, 0.175f}, {}, {0.94f, 1.06f, 1})
        .Add(Trunk({{0.137f, 0.15f, 0.155f}, {0.137f, 0.15f, 0.2f}}), kLeather)
        .Add(Box({0.18f, 0.07f, 0.07f}, 0.025f), kLens, {0, -0.115f, 0.18f})
        .Add(Box({0.12f, 0.13f, 0.06f}, 0.025f), outfit.hat, {0, -0.105f, 0.095f}, Euler(-18, 0, 0))
        .Add(Box({0.18f, 0.16f, 0.016f}, 0.007f), outfit.trim, {0, -0.14f, 0.258f}, Euler(-10, 0, 0));
}

// Shapes are given in the bone's own space and appended unmoved, so before skinning the parts lie
// on top of each other at the origin. That is why the bones have to be at the origin when the skin
// is bound.
void Attach(FigureMesh& figure, Figure::Bone bone, const Builder& shapes) {
    figure.mesh->Append(shapes.Build(), Mat4(1));
    // Resizing fills in only the new entries. With 100 vertices present and 40 appended, 100 to
    // 139 get this bone and the earlier ones keep theirs. Naming the bone twice ties a vertex to
    // it alone, so parts stay rigid and joints have to be covered by overlapping shapes.
    figure.influences.resize(figure.mesh->vertices.size(), {bone, bone});
}

void AttachLegs(FigureMesh& figure, const Outfit& outfit) {
    const Builder thigh = Builder().Add(Taper(0, Figure::kThigh, 0.092f, 0.068f), outfit.trousers);
    // The ball at the origin fills the knee when the leg bends. The boot begins at 0.16, inside
    // the trouser leg that ends at 0.2, and is wider there, so the leg seems tucked into it.
    const Builder shin = Builder()
                             .Add(Sphere(0.072f, 8), outfit.trousers)
                             .Add(Taper(0, 0.2f, 0.066f, 0.055f), outfit.trousers)
                             .Add(Taper(0.16f, Figure::kShin, 0.066f, 0.052f), outfit.boots);
    // The foot's origin is the ankle: the boot reaches 0.07 behind it and 0.18 ahead. The sole is
    // a little longer and wider, so its edge shows all round.
    const Builder foot = Builder()
                             .Add(Box({0.1f, 0.09f, 0.25f}, 0.03f), outfit.boots, {0, 0, 0.055f})
                             .Add(Box({0.104f, 0.022f, 0.256f}, 0.008f), kLeather, {0, -0.04f, 0.055f});
    for (const auto bone : {LeftThigh, RightThigh}) Attach(figure, bone, thigh);
    for (const auto bone : {LeftShin, RightShin}) Attach(figure, bone, shin);
    for (const auto bone : {LeftFoot, RightFoot}) Attach(figure, bone, foot);
}

// `sleeveStart` is where the sleeve begins along the bone, with 0 at the elbow and negative values
// behind it. Sleeve, cuff and glove overlap by 5 to 10 mm each, so no gaps open between them.
void AttachForearms(FigureMesh& figure, const Outfit& outfit, float sleeveStart) {
    const Builder forearm =
        Builder()
            .Add(Taper(sleeveStart, 0.2f, 0.048f, 0.036f), outfit.top)
            .Add(Taper(0.19f, 0.225f, 0.04f, 0.038f), outfit.trim)
            .Add(Taper(0.22f, 0.27f, 0.028f, 0.03f), kLeather)
            .Add(Box({0.068f, 0.062f, 0.085f}, 0.02f), kLeather, kForward * (Figure::kForearm - 0.01f));
    for (const auto bone : {LeftForearm, RightForearm}) Attach(figure, bone, forearm);
}

void AttachArms(FigureMesh& figure, const Outfit& outfit) {
    // One ball rounds off the shoulder and the other sits at the elbow, where two rigid tubes
    // would part on the outside of a bend.
    const Builder arm = Builder()
                            .Add(Sphere(0.066f, 8), outfit.top)
                            .Add(Taper(0, Figure::kArm, 0.06f, 0.048f), outfit.top)
                            .Add(Sphere(0.05f, 8), outfit.top, kForward * Figure::kArm);
    for (const auto bone : {LeftArm, RightArm}) Attach(figure, bone, arm);
    // The sleeve can start right at the elbow here, because the ball on the upper arm hides its
    // end.
    AttachForearms(figure, outfit, 0);
}

}  // namespace

// Leaves out the upper arms, so a view from the driver's eyes shows only forearms and gloves. The
// outfit comes from the same mode as the full figure's, so the sleeves match.
FigureMesh BuildHands(DriverMode mode) {
    constexpr float kOutOfSight = -0.3f;  // The sleeves run on past the elbows, so that their ends are never seen.
    FigureMesh hands;
    AttachForearms(hands, OutfitOf(mode), kOutOfSight);
    return hands;
}

// The parts can be attached in any order, because each Attach call labels its own vertices before
// the next one adds more.
FigureMesh BuildFigure(DriverMode mode) {
    const Outfit outfit = OutfitOf(mode);
    const bool rider = mode != DriverMode::Truck;
    FigureMesh figure;
    AttachArms(figure, outfit);
    Attach(figure, Pelvis, PelvisOf(outfit));
    Attach(figure, Chest, ChestOf(outfit, rider));
    Attach(figure, Head, rider ? HelmetedHead(outfit) : CappedHead(outfit));
    AttachLegs(figure, outfit);
    return figure;
}
