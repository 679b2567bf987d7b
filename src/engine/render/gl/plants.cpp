#include "engine/render/gl/plants.h"

namespace gl {
namespace {

constexpr float kCellSize = 24;
constexpr float kTallestGrass = 2.5f;  ///< A taller plant is seen from as far as a tree, trunk or no trunk.
constexpr float kPictureReach = 4;     ///< Times the terrain's tree distance.

Bounds BoxOf(Vec3 foot, Vec2 size) {
    return {foot - Vec3(size.x, 0, size.x), foot + Vec3(size.x, size.y, size.x)};
}

/// Metres from the eye beyond which no plant can be left out of the view for crowding the eye or hiding its subject.
float InTheWayWithin(const View& view) {
    constexpr float kBelowTheFoot = 1;  // Metres by which a plant's placed box reaches below the box it is sighted by.
    constexpr float kCornerToCorner = 1.75f;  // Above the square root of 3: a box grown by some room, at its corner.
    const Lens& lens = view.lens;
    if (!lens.subject || lens.orthographicSize) return 0;
    const Vec3 eye = view.pose.position;
    float sightLines = Distance(eye, *lens.subject);
    if (lens.subjectBounds && !lens.subjectBounds->Empty()) {
        sightLines =
            std::max(sightLines, Distance(eye, lens.subjectBounds->Center()) + Length(lens.subjectBounds->Extents()));
    }
    return std::max(sightLines, kCornerToCorner * kCrownRoom) + kBelowTheFoot;
}

}  // namespace

bool Plants::Update(const Heightfield& data) {
    if (std::exchange(revision_, data.TreeRevision()) == data.TreeRevision()) return false;
    const std::vector<TreePrototype>& prototypes = data.TreePrototypes();
    kinds_.resize(prototypes.size());
    for (size_t i = 0; i < kinds_.size(); ++i) {
        if (kinds_[i].model && kinds_[i].source == prototypes[i].model) continue;
        kinds_[i] = {prototypes[i].model, std::make_shared<PlantModel>(prototypes[i].model),
                     &PlantShape::Of(prototypes[i].model)};
    }

    cells_ = Grid<Cell>(Int2(XZ(data.Size()) / kCellSize) + 1, 2);
    for (const TreeInstance& tree : data.Trees()) {
        const PlantModel& model = *kinds_[tree.prototypeIndex].model;
        if (model.parts.empty()) continue;
        const Vec3 foot = tree.position * data.Size();
        const Vec2 size(model.radius * tree.widthScale, model.height * tree.heightScale);
        const bool grass = prototypes[tree.prototypeIndex].trunkRadius <= 0 && model.height < kTallestGrass;
        const Int2 place = glm::clamp(Int2(XZ(foot) / kCellSize), Int2(0), cells_.Size() - 1);
        Cell& cell = cells_(place.x, place.y, grass);
        cell.plants.push_back({tree, foot, size, glm::fract(foot.x * 12.9898f + foot.z * 7.233f)});
        cell.bounds.Add(BoxOf(foot, size));
    }
    return std::exchange(count_, data.Trees().size()) != data.Trees().size();
}

std::vector<GroundMaps::Crown> Plants::Crowns() const {
    std::vector<GroundMaps::Crown> crowns;
    ForEachCell(cells_.Area(), [&](int x, int z) {
        for (const Plant& plant : cells_(x, z).plants)
            crowns.push_back({AtHeight(XZ(plant.foot), 0.6f * plant.size.y), 0.85f * plant.size.x});
    });
    return crowns;
}

void Plants::Sight(const Stage& stage, const Terrain& terrain, const Cell& cell, bool grass, float inTheWayWithin) {
    constexpr float kSinkingShare = 0.12f;
    constexpr float kElbowRoom = 0.8f;  // Undergrowth nearer to the eye than this ducks, so as not to fill the picture.
    if (cell.plants.empty()) return;
    const bool map = stage.view.lens.orthographicSize.has_value();
    const float reach =
        grass ? std::min(stage.quality.grassDistance, terrain.detailObjectDistance)
        : map ? kInfinity
              : std::min(stage.quality.treeDistance, kPictureReach * terrain.treeDistance) * stage.view.lens.farSight;
    const Vec3 corner = terrain.node.Position();
    const Bounds whole{cell.bounds.min + corner, cell.bounds.max + corner};
    const bool seen = stage.seen.Sees(whole);
    const bool shadowed = stage.shadowed.Sees(whole);
    if ((!seen && !shadowed) || stage.DistanceTo(whole) > reach) return;

    for (const Plant& plant : cell.plants) {
        if (grass && plant.chance > terrain.detailObjectDensity) continue;
        const int kind = plant.tree.prototypeIndex;
        const Bounds box = BoxOf(corner + plant.foot, plant.size);
        const float distance = stage.DistanceTo(box);
        // Each has a limit of its own, so that they thin out and leave no line. Bushes reach further than tufts.
        const float limit = std::min(reach * (grass ? Clamp(0.7f * plant.size.y, 0.5f, 1) : 1),
                                     terrain.data->TreePrototypes()[kind].drawDistance) *
                            Lerp(1, 0.6f, plant.chance);
        if (distance >= limit && (grass || !map)) continue;
        const float room = grass ? std::min(distance / kElbowRoom, 1.0f) : 1;
        const bool inTheWay =
            distance < inTheWayWithin &&
            LeftOutOfView(Place(terrain, plant.tree, *kinds_[kind].shape), stage.view.pose.position, stage.view.lens);
        const Sighting sighting{&plant, distance, map ? 1 : room * Clamp01((1 - distance / limit) / kSinkingShare),
                                seen && !inTheWay && stage.seen.Sees(box),
                                shadowed && kinds_[kind].model->castsShadow && stage.shadowed.Sees(box)};
        if (sighting.seen || sighting.shadowed) sightings_.push_back(sighting);
    }
}

void Plants::AddTo(Stage& stage, const Terrain& terrain) {
    constexpr float kFarthestModel = 45;     // Times its height: by then it is some fifteen pixels tall.
    constexpr float kLowestPicture = 0.75f;  // The picture of a tuft would be a blot, and save next to nothing.
    sightings_.clear();
    const float inTheWayWithin = InTheWayWithin(stage.view);
    ForEachCell(cells_.Area(), [&](int x, int z) {
        for (const bool grass : {false, true}) Sight(stage, terrain, cells_(x, z, grass), grass, inTheWayWithin);
    });
    const auto smallness = [](const Sighting& sighting) { return sighting.distance / (sighting.plant->size.y + 1); };
    std::ranges::sort(sightings_, {}, smallness);

    for (Kind& kind : kinds_) kind.pictures.Clear();
    int budget = stage.quality.plantTriangles;
    for (const Sighting& sighting : sightings_) {
        const Plant& plant = *sighting.plant;
        const Vec3 foot = terrain.node.Position() + plant.foot;
        const float inSun = !stage.ground                  ? 1
                            : plant.size.y < kTallestGrass ? stage.ground->SunOnGround(foot)
                                                           : stage.ground->SunAt(foot + kUp * (0.6f * plant.size.y));
        const float sun = Lerp(1, inSun, stage.lighting.shadowStrength);
        const bool near = sighting.distance < std::min(terrain.treeDistance, kFarthestModel * plant.size.y);
        if (plant.size.y < kLowestPicture || (near && budget > 0)) {
            budget -= kinds_[plant.tree.prototypeIndex].model->triangles * (sighting.seen + sighting.shadowed);
            AddModel(stage, foot, sighting, sun);
        } else if (sighting.seen) {
            AddPicture(stage, foot, sighting, sun);
        }
    }
    // Last of all, when most of what hides them has been drawn.
    for (const Kind& kind : kinds_) stage.items.Add({&kind.pictures, &kind.model->picture, {}, kInfinity});
}

void Plants::AddModel(Stage& stage, Vec3 foot, const Sighting& sighting, float sun) const {
    const TreeInstance& tree = sighting.plant->tree;
    const Vec3 scale = Vec3(tree.widthScale, tree.heightScale, tree.widthScale) * sighting.scale;
    const Instance instance{Compose(foot, AngleAxis(tree.rotation, kUp), scale), tree.color.WithAlpha(sun).Linear()};
    // Near enough to take shadows, it shows its facets. Beyond, where the quality lets a mesh lose detail, it is drawn
    // rounded, which spares a processor that draws most of its vertices, and coarser by as much as that detail.
    const bool takesShadows = sighting.distance < 2 * stage.quality.shadowReach;
    const float pixel = stage.view.HeightAt(stage.view.pose.position + stage.view.Forward() * sighting.distance) /
                        static_cast<float>(stage.view.size.y);
    const float lost = stage.quality.meshError * pixel / std::max(scale.x, scale.y);
    for (const PlantModel::Part& part : kinds_[tree.prototypeIndex].model->parts) {
        // The sun sees only its outline.
        DrawItem item{&part.rounded, &part.material, instance, sighting.distance};
        if (sighting.shadowed) stage.casters.Add(item);
        item.mesh = takesShadows || !(lost > 0) ? &part.mesh : &part.Within(lost);
        item.takesShadows = takesShadows;
        if (sighting.seen) stage.items.Add(item);
    }
}

void Plants::AddPicture(const Stage& stage, Vec3 foot, const Sighting& sighting, float sun) {
    const Plant& plant = *sighting.plant;
    const Vec2 size = plant.size * sighting.scale;
    const Vec3 center = foot + kUp * (size.y / 2);
    const Pose& eye = stage.view.pose;
    const Vec3 toEye = stage.view.lens.orthographicSize ? -stage.view.Forward() : Normalized(eye.position - center);
    const Vec3 right = Normalized(Cross(toEye, kUp) + eye.rotation * kRight * 0.01f);
    const Vec3 up = Cross(right, toEye);
    // From above it is as long as it is wide.
    const float halfHeight = Lerp(size.y / 2, size.x, toEye.y * toEye.y);
    const auto corner = [&](float x, float y) {
        return Vertex{center + right * (x * size.x) + up * (y * halfHeight),
                      Normalized(toEye * 0.6f + right * x + kUp * 0.45f),
                      Vec2(plant.chance < 0.5f ? x : -x, y) * 0.5f + 0.5f, plant.tree.color.WithAlpha(sun)};
    };
    kinds_[plant.tree.prototypeIndex].pictures.AddQuad(corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1));
}

}  // namespace gl
