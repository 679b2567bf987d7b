// Trees, extra objects and cliffs: strewing them, and cutting them again.
#include "game/editor/placement_settings.h"
#include "game/editor/tools/actions.h"
#include "game/editor/tools/portable_math.h"

namespace LevelEditorTools {
namespace {

constexpr float kReferenceSize = 500;  // Metres: the map that counts are given for.
// Counts refused draws too, so a crowded or flooded area ends up with fewer objects than asked for
// instead of looping on.
constexpr int kAttempts = 1000;
// Far more than generation makes. Without a bound, a short text of large stamps could ask for millions.
constexpr int kMostObjects = 5000;
// Counts the trees already standing, not only those that one brush adds.
constexpr int kMostTrees = 20000;

/// A place on the ground, and how likely it is to be taken.
struct Candidate {
    Vec3 point;
    // The brush's weight at the point, or the result of EdgeChance.
    float chance;
};

// The callers measure fromCenter differently. For extra objects a border's middle is at 1, so the
// clearing takes 0.4 of the way there; for trees it is at 0.5, so the clearing takes 0.8 of the
// way and the chance there is 0.25.
float EdgeChance(bool onlyByEdges, float fromCenter) {
    constexpr float kClearing = 0.4f;
    return !onlyByEdges ? 1 : fromCenter < kClearing ? 0 : fromCenter * fromCenter;
}

Vec3 GetRandomPointOnTerrain(const Terrain& terrain, Random& random) {
    const Vec3 size = terrain.data->Size();
    // The braces fix the order of the draws, x before z.
    return terrain.OnGround(terrain.node.Position() + Vec3{random.Float(0, size.x), 0, random.Float(0, size.z)});
}

Candidate Propose(const Terrain& terrain, const Brush& brush, Random& random) {
    const Vec2 place = brush.RandomPoint(random);
    return {terrain.OnGround(AtHeight(place, 0)), brush.Weight(place)};
}

// Compares with every point taken so far, height included. With a least distance of 0 nothing is
// crowded.
bool Crowded(Vec3 point, const std::vector<Vec3>& taken, float least) {
    return std::ranges::any_of(taken, [&](Vec3 other) { return Distance(point, other) < least; });
}

// Takes the place as a share of the map's side, from 0 to 1. The rotation is multiplied by the
// tree's running number, so the first tree of a run always has rotation 0.
void PlantTree(Terrain& terrain, Vec2 share, int placed, Random& random) {
    const int kind = random.Int(0, editorResources()->treeKinds);
    const float angle = random.Float(0, 360);
    const float scale = random.Float(0.5f, 1.5f);
    terrain.data->AddTree({AtHeight(share, 0), kind, scale, scale, float(placed) * angle});
}

Node& PlaceCopy(const TemplatePtr& source, Vec3 point, Node& parent) {
    const Assembly assembly;
    Node& copy = Instantiate(source, &parent);
    copy.SetPosition(point);
    return copy;
}

// Turns first and aligns afterwards, so the alignment starts from the final turn. A copy without
// settings stays just as it was placed.
void SetDown(Node& copy, const Terrain& terrain, Random& random) {
    auto* settings = copy.Get<PlacementSettings>();
    if (!settings) return;
    settings->ApplyRandomRotation(random);
    settings->Align(terrain);
}

void PlaceExtraObject(MapGround& ground, const ExtraObjectArray& kind, Vec3 point, Random& random) {
    Node& object = PlaceCopy(random.Pick(kind.templates), point, ExtraObjectsParent());
    // The counter holds the next free number in spite of its name. Numbers follow the order of
    // placing, so a rebuild must place things in the same order to give them the same numbers.
    object.Add<ExtraObject>().ID = ground.lastPlacedExtraObjectID++;
    SetDown(object, *ground.terrain, random);
}

// Spacing is kept only among the objects of this one call; those that stood before are not looked
// at.
void Scatter(MapGround& ground, const ExtraObjectArray& kind, float count, Random& random,
             const std::function<Candidate()>& propose) {
    // Once the parent is full, the count is 0 or less and the loop does not start. A fraction
    // rounds up here: a count of 2.5 still lets a third object through.
    count = std::min(count, float(kMostObjects - ExtraObjectsParent().ChildCount()));
    std::vector<Vec3> taken;
    for (int attempt = 0; attempt < kAttempts && float(taken.size()) < count; ++attempt) {
        const auto [point, chance] = propose();
        // The draw comes first, so each attempt takes it from the random sequence whether or not
        // the point turns out flooded or crowded.
        if (!random.Chance(chance) || ground.UnderWater(point) || Crowded(point, taken, kind.minDistanceInterval))
            continue;
        PlaceExtraObject(ground, kind, point, random);
        taken.push_back(point);
    }
}

void AddTrees(MapGround& ground, const Brush& brush, Random& random) {
    Terrain& terrain = *ground.terrain;
    // Half a tree per metre of the brush's measure at strength 1: a size of 41 gives 20 after
    // truncation.
    const int count =
        std::min(int(brush.AreaSize() * 0.5f * brush.strength), kMostTrees - int(terrain.data->Trees().size()));
    for (int attempt = 0, placed = 0; attempt < kAttempts && placed < count; ++attempt) {
        const auto [point, chance] = Propose(terrain, brush, random);
        // A weight of 0 refuses the place without a draw, so the test also affects which numbers
        // the later attempts get.
        if (chance == 0 || !random.Chance(chance) || ground.UnderWater(point)) continue;
        PlantTree(terrain, terrain.Place(point) / terrain.data->Size().x, placed++, random);
    }
}

}  // namespace

// Plants from a fresh sequence of the map's seed after clearing the old trees, so a repeated call
// on the same ground gives the same trees.
void PlaceTrees(MapGround& ground) {
    constexpr float kTreesPerSquareMetre = 0.05f;
    constexpr int kTreeAttempts = 100000;
    const MapSettings& map = ground.settings;
    Terrain& terrain = *ground.terrain;
    Random random(map.seed);
    terrain.data->SetTrees({});
    const float room = map.terrainSize * map.terrainSize * kTreesPerSquareMetre;
    // A map of 500 metres has room for 12500 trees. The density is applied after the cap, so half
    // density means half of the cap on a large map.
    const float target = std::min(room, float(editorResources()->maxTreesCount)) * map.treesDensity;
    for (int attempt = 0, placed = 0; attempt < kTreeAttempts && float(placed) < target; ++attempt) {
        const Vec2 share{random.Float(0, 1), random.Float(0, 1)};
        if (!random.Chance(EdgeChance(map.treesByEdgesOnly, Distance(share, Vec2(0.5f))))) continue;
        if (ground.UnderWater(terrain.OnGround(terrain.node.Position() + AtHeight(share * map.terrainSize, 0))))
            continue;
        PlantTree(terrain, share, placed++, random);
    }
}

// Builds the objects of generation anew, with numbers from 0 again. One random sequence runs
// through all the slots, so a change to one slot also moves the objects of those after it.
void PlaceExtraObjects(MapGround& ground) {
    const auto resources = editorResources();
    const Terrain& terrain = *ground.terrain;
    const float half = ground.settings.terrainSize / 2;
    Random random(ground.settings.seed);
    ExtraObjectsParent().DestroyNow();
    ground.lastPlacedExtraObjectID = 0;
    for (const ExtraObjectReference& slot : ground.settings.usedExtraObjects) {
        // An empty slot takes no draws.
        if (slot.arrayID == -1) continue;
        const ExtraObjectArray& kind = resources->extraObjectsDictionary.at(slot.arrayID);
        // Grows with the side of the map, not its area: a base count of 100 becomes 200 on a map
        // of 1000 metres.
        const float full = float(kind.baseObjectsCount) / (kReferenceSize / ground.settings.terrainSize);
        Scatter(ground, kind, slot.density * full, random, [&] {
            const Vec3 point = GetRandomPointOnTerrain(terrain, random);
            return Candidate{point, EdgeChance(slot.onlyByEdges, Distance(terrain.Place(point), Vec2(half)) / half)};
        });
    }
}

void PlaceCliffs(MapGround& ground) {
    constexpr int kCliffAttempts = 10000;
    constexpr float kApart = 20;  // Metres.
    const auto resources = editorResources();
    // Leaves before the old cliffs are removed, and before a template would be picked from an
    // empty list.
    if (resources->cliffTemplates.empty()) return;
    const Terrain& terrain = *ground.terrain;
    Random random(ground.settings.seed);
    const auto count =
        static_cast<int>(float(resources->baseCliffsCount) / (kReferenceSize / ground.settings.terrainSize));
    CliffsParent().DestroyNow();
    std::vector<Vec3> taken;
    for (int attempt = 0; attempt < kCliffAttempts && std::ssize(taken) < count; ++attempt) {
        const Vec3 point = GetRandomPointOnTerrain(terrain, random);
        // Only ground steeper than minHillAngle qualifies. On a flat map all the attempts pass and
        // no cliff is placed.
        const bool steep = portable::SlopeAngle(terrain.SampleNormal(point)) > resources->minHillAngle;
        if (!steep || Crowded(point, taken, kApart)) continue;
        Node& cliff = PlaceCopy(random.Pick(resources->cliffTemplates), point, CliffsParent());
        // Turned before SetDown, whose alignment therefore sees the cliff's direction.
        cliff.RotateLocal(portable::Euler({0, random.Int(0, 360), 0}));
        SetDown(cliff, terrain, random);
        taken.push_back(point);
    }
}

// The sequence starts from the map's seed for each brush, so its proposals do not depend on the
// brushes before it.
void ApplyAddExtraObjects(MapGround& ground, const Brush& brush) {
    Random random(ground.settings.seed);
    if (brush.extraInt == kAddsTrees) return AddTrees(ground, brush, random);
    const auto resources = editorResources();
    const ExtraObjectArray& kind = resources->extraObjectsDictionary.at(brush.extraInt);
    // A base count of 100 with a brush of 50 on a map of 500 metres gives 10. A brush without size
    // gives 0 instead of dividing by zero.
    const float full =
        brush.AreaSize() > 0 ? float(kind.baseObjectsCount) / (ground.settings.terrainSize / brush.AreaSize()) : 0;
    // Truncated, because Scatter would round a fraction up.
    Scatter(ground, kind, std::trunc(brush.strength * full), random,
            [&] { return Propose(*ground.terrain, brush, random); });
}

// Cuts trees first and objects second from one random sequence. Only the objects have a preview,
// being hidden instead of destroyed; the trees are taken out either way.
void ApplyRemoveExtraObjects(MapGround& ground, const Brush& brush, bool previewOnly) {
    Terrain& terrain = *ground.terrain;
    Random random(ground.settings.seed);
    const auto cuts = [&](Vec3 point) {
        const float weight = brush.Weight(XZ(point));
        // Things outside the brush take no draw, so they have no influence on what is cut inside
        // it.
        return weight != 0 && random.Chance(weight);
    };
    std::vector<TreeInstance> standing;
    for (const TreeInstance& tree : terrain.data->Trees()) {
        if (!cuts(terrain.TreePosition(tree))) standing.push_back(tree);
    }
    terrain.data->SetTrees(std::move(standing));
    for (Node* object : GetAllChildren(ExtraObjectsParent())) {
        if (cuts(object->Position())) previewOnly ? object->SetActive(false) : object->DestroyNow();
    }
}

}  // namespace LevelEditorTools
