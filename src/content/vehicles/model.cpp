/*
 * Builds a vehicle model from its file. The builders fill one draft in turn with solid geometry,
 * glass, mounts, seating and colliders, and the constructor then turns that draft into meshes and
 * part groups. The order matters: the file's own mounts go over what the builders found, and the
 * winch and fittings are placed from the result. The bounds of the solid mesh give body and
 * fittings one common wrap layout, so a pattern runs on from one to the other.
 */
#include "content/vehicles/model.h"

#include "game/garage/body_shaders.h"

using namespace body;

namespace {

constexpr float kSaddleFittingScale = 0.55f;

// The lower body's box must be pushed first, because the constructor takes the bottom of the dirt
// band from the front of the list.
void AddCarColliders(Draft& draft, const Lines& lines, const Canopy& canopy) {
    const float width = lines.plan.At(0) - 0.03f;
    const float belt = lines.top.At(0);
    const float axle = draft.stance.wheelbase / 2;
    draft.colliders.push_back({{-width, lines.bottom.At(0), -axle}, {width, belt, axle}});
    // The overhangs start higher, so that they clear what the wheels can climb.
    for (const float end : {lines.Nose(), lines.Tail()}) {
        Bounds& overhang = draft.colliders.emplace_back();
        // Two opposite corners; the sign lets the same lines serve nose and tail. With the nose at
        // 2.1 and the axle at 1.4 the box runs from 2.18 back to 1.2, so it overlaps the lower
        // body by 0.2 and leaves no gap.
        overhang.Add({-lines.plan.At(end), lines.bottom.At(end), end + Sign(end) * 0.08f});
        overhang.Add({lines.plan.At(end), lines.top.At(end), Sign(end) * (axle - 0.2f)});
    }
    // Narrowed by the canopy's lean, so that the box does not stick out beside a roof that slopes
    // in.
    const float roof = width - canopy.lean;
    draft.colliders.push_back({{-roof, belt, canopy.roof.y}, {roof, canopy.height, canopy.roof.x}});
}

void AddCar(Draft& draft, const Yaml& file) {
    const auto lines = file["lines"].As<Lines>();
    const auto canopy = file["canopy"].As<Canopy>();
    // The shell wins if a file has both kinds of body. Without one, the "tube frame" section is
    // read, just as "cage" is read below when there is no "cabin".
    if (file.Has("shell")) {
        AddShell(draft, file["shell"], lines, canopy);
        AddLadderChassis(draft, lines);
    } else {
        AddTubeFrame(draft, file["tube frame"], lines, canopy);
    }
    file.Has("cabin") ? AddCabin(draft, file["cabin"], lines, canopy) : AddCage(draft, file["cage"], lines, canopy);
    AddCockpit(draft, file["cockpit"], lines, canopy);
    AddCarColliders(draft, lines, canopy);
}

/// A file may set any of these over what the builders found.
void ReadMounts(const Yaml& yaml, Mounts& mounts) {
    yaml.Optional("front bumper", mounts.frontBumper);
    yaml.Optional("rear bumper", mounts.rearBumper);
    yaml.Optional("headlamp", mounts.headlamp);
    yaml.Optional("tail lamp", mounts.tailLamp);
    yaml.Optional("exhaust", mounts.exhaust);
    yaml.Optional("engine", mounts.engine);
    yaml.Optional("cargo", mounts.cargo);
    // A spare needs both its place and its turn, given as Euler angles. Without the entry,
    // whatever the builders set remains.
    if (yaml.Has("spare")) mounts.spare = {yaml["spare"]["at"].As<Vec3>(), Euler(yaml["spare"]["turn"].As<Vec3>())};
}

/// A wrap runs along the body in u, and in v from the sill up and over to the centre line, the same on both sides.
MeshPtr WithWrapLayout(Mesh mesh, const Bounds& body) {
    const Vec3 size = body.Size();
    for (Vertex& vertex : mesh.vertices) {
        const Vec3 p = vertex.position;
        // Height above the bottom plus the distance in from the widest point. For a body 1.2 high
        // and 0.9 to each side, the sill's edge gives 0 and the roof's centre 1.2 + 0.9 = 2.1,
        // which the division below turns into v from 0 to 1. The absolute value makes both sides
        // alike.
        const float round = p.y - body.min.y + body.max.x - std::abs(p.x);
        // Fittings are measured against the body's bounds, not their own, so one that sticks out
        // beyond the body gets coordinates outside 0 to 1.
        vertex.uv = {(p.z - body.min.z) / size.z, round / (size.y + body.max.x)};
    }
    return std::make_shared<Mesh>(std::move(mesh));
}

/// Moves each of the named parts to the front of its group. A name may be "group/part", where two groups have it.
void PutStockFirst(std::vector<FittingGroup>& groups, const Yaml& stock) {
    for (const Yaml& name : stock.Items()) {
        const auto promote = [&](FittingGroup& group) {
            const auto part = std::ranges::find_if(group.fittings, [&](const Fitting& fitting) {
                return name.Scalar() == fitting.name || name.Scalar() == group.name + "/" + fitting.name;
            });
            if (part == group.fittings.end()) return false;
            // A rotation keeps the others in order: A, B, C with C promoted becomes C, A, B.
            std::rotate(group.fittings.begin(), part, part + 1);
            return true;
        };
        // The search stops at the first group that takes the name, so a plain name never reaches a
        // second group that also has it. A name no group knows is an error in the file.
        if (std::ranges::none_of(groups, promote)) name.Fail("this body has no place for such a part");
    }
}

}  // namespace

// `saddle` is read from the member `file`, which works because `file` is declared before it in the
// class.
VehicleModel::VehicleModel(const Yaml& source) : file(source), saddle(file.Has("saddle")) {
    Draft draft{file["stance"].As<Stance>()};
    saddle ? AddSaddleFrame(draft, file["saddle"]) : AddCar(draft, file);
    if (file.Has("pieces")) AddPieces(draft.solid, file["pieces"]);
    // After the builders, which would overwrite these values, and before the winch and fittings,
    // which are placed by them.
    if (file.Has("mounts")) ReadMounts(file["mounts"], draft.mounts);

    const Mesh solid = draft.solid.Build();
    const float scale = saddle ? kSaddleFittingScale : 1;
    stance = draft.stance;
    mounts = draft.mounts;
    seating = draft.seating;
    winch = WinchPlace(mounts, scale);
    // Taken from the solid mesh alone; glass and the steering wheel do not count.
    bounds = solid.LocalBounds();
    colliders = draft.colliders;
    body = WithWrapLayout(solid, bounds);
    glass = draft.glass.Share();
    steering = draft.steering.Share();
    // Dirt climbs from the bottom of the lower body's box to the top of the mesh. Each kind of
    // frame has to leave at least one collider for this.
    dirtBand = {colliders.front().min.y, bounds.max.y, 0, 0};

    std::vector<FittingGroup> fittings = FittingGroups(mounts, scale);
    // Has to happen before the groups are copied below, since whoever installs them shows the
    // first part of each.
    PutStockFirst(fittings, file["stock"]);
    for (const FittingGroup& group : fittings) {
        std::vector<Part>& parts = groups.emplace_back(Group{group.name, group.type}).parts;
        for (const Fitting& fitting : group.fittings)
            parts.push_back(
                {fitting.name, fitting.make ? WithWrapLayout(fitting.make(), bounds) : nullptr, fitting.bodyPaint});
    }
    // One material for the fittings of every vehicle made from this model, so anything particular
    // to one piece belongs in its renderer's overrides.
    fittingMaterial = std::make_shared<Material>(BodyShaders::kColorDirt);
    fittingMaterial->Set("_BaseColor", file.Get("fittings", kTrim.color));
    fittingMaterial->Set("_DirtBand", dirtBand);
}
