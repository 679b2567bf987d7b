// Whatever the terrain draws in bulk: plants, loose stones and the markers along the trails.
#include <fmt/format.h>

#include "content/world/generator/site.h"
#include "content/world/scenery.h"
#include "engine/math/random.h"

namespace landscaping {
namespace {

bool Within(Vec2 range, float value) {
    return value >= range.x && value <= range.y;
}

class Planter {
public:
    Planter(const Site& site, const Heightfield& data) : site_(site), data_(data), random_(site.recipe.seed) {}

    /// One try in each square of a grid, so that no two stand on the same spot.
    void Grow(const Growth& growth) {
        std::vector<int> kinds;
        for (const std::string& model : growth.models) kinds.push_back(KindOf(model));
        const int clumps = RoundToInt(growth.clump);
        ForEachCell({{0, 0}, Int2(FloorToInt(site_.recipe.size / growth.spacing))}, [&](int x, int z) {
            const float across = random_.Float(0.1f, 0.9f);
            const float along = random_.Float(0.1f, 0.9f);
            const Vec2 place = Vec2(float(x) + across, float(z) + along) * growth.spacing;
            if (!HasRoom(growth, place)) return;
            const float thickness = site_.Patches(place, growth.clump, growth.cover, clumps);
            if (!random_.Chance(std::max(thickness, kStrays)) || !Suits(growth, place)) return;
            // Small ones are commoner, and the largest stand in the thick of a clump.
            const float age = random_.Value();
            const float scale = Lerp(growth.scale.x, growth.scale.y, age * Lerp(0.5f * age, 1, thickness));
            TreeInstance& plant = Add(random_.Pick(kinds), place, scale);
            plant.heightScale *= random_.Float(0.88f, 1.12f);
            plant.rotation = random_.Float(0, 360);
            if (!growth.tints.empty()) plant.color = random_.Pick(growth.tints);
            // Only once it has had its dice, so that the rest of the landscape grows as it did before.
            if (solid_.at(size_t(plant.prototypeIndex)) && !Within(growth.trail, site_.RoomForSolid(place)))
                plants_.pop_back();
        });
    }

    void Edge(const Trail& trail, const TrailRecipe& recipe) {
        constexpr float kSetBack = 0.7f;  ///< Metres from the edge.
        if (recipe.edging.empty()) return;
        const int kind = KindOf(recipe.edging);
        for (float along = 0; along < trail.Length(); along += recipe.edgingSpacing) {
            for (const float side : {-1.0f, 1.0f}) {
                const Pose pose = trail.PoseAt(along, side * (trail.width / 2 + kSetBack));
                const Vec2 place = XZ(pose.position);
                const bool inTheWay = site_.room.At(place) < kSetBack / 2;
                if (inTheWay || std::abs(site_.ground.At(place) - pose.position.y) > 1) continue;
                const float turn = random_.Float(-25, 25);
                Add(kind, place, random_.Float(0.9f, 1.1f)).rotation = EulerAngles(pose.rotation).y + 90 * side + turn;
            }
        }
    }

    /// Takes out the plant that stands nearest to each place, if one stands within a metre of it.
    void Fell(const std::vector<Vec2>& places) {
        constexpr float kReach = 1;  // Metres.
        for (const Vec2& place : places) {
            const auto distance = [&](const TreeInstance& plant) {
                return Distance(XZ(plant.position) * site_.recipe.size, place);
            };
            const auto nearest = std::ranges::min_element(plants_, {}, distance);
            if (nearest == plants_.end() || distance(*nearest) > kReach)
                throw std::runtime_error(fmt::format("no plant stands at ({}, {}) to be felled", place.x, place.y));
            plants_.erase(nearest);
        }
    }

    void CopyTo(Heightfield& data) {
        std::vector<TreePrototype> prototypes;
        for (const std::string& model : models_) prototypes.push_back(BulkModel(model));
        data.SetTreePrototypes(std::move(prototypes));
        data.SetTrees(std::move(plants_));
    }

private:
    static constexpr float kStrays = 0.04f;  ///< The chance of a plant outside the clumps.

    bool HasRoom(const Growth& growth, Vec2 place) const {
        return Within(growth.trail, site_.room.At(place)) && Within(growth.shore, site_.shore.At(place)) &&
               Within(growth.height, site_.ground.At(place));
    }

    bool Suits(const Growth& growth, Vec2 place) const {
        const auto waters = [&](const Pool& pool) {
            return pool.kind == WaterRecipe::Kind::Water && Within(growth.shore, pool.shore.At(place));
        };
        if (growth.thirsty && std::ranges::none_of(site_.pools, waters)) return false;
        if (data_.TriangleAt(place).Normal().y < std::cos(growth.maxSlope * kDegToRad)) return false;
        return growth.layers.empty() ||
               std::ranges::count(growth.layers, data_.Layers().at(data_.MainLayerAt(place)).name) > 0;
    }

    int KindOf(const std::string& model) {
        const auto kind = std::ranges::find(models_, model) - models_.begin();
        if (kind == std::ssize(models_)) {
            models_.push_back(model);
            const TreePrototype bulk = BulkModel(model);
            solid_.push_back(bulk.trunkRadius > 0 && !bulk.brittle);
        }
        return static_cast<int>(kind);
    }

    TreeInstance& Add(int kind, Vec2 place, float scale) {
        return plants_.emplace_back(AtHeight(place / site_.recipe.size, 0), kind, scale, scale);
    }

    const Site& site_;
    const Heightfield& data_;
    Random random_;
    std::vector<std::string> models_;
    std::vector<bool> solid_;  ///< For each of them, whether it stops a vehicle.
    std::vector<TreeInstance> plants_;
};

}  // namespace

void Plant(const Site& site, Heightfield& data) {
    Planter planter(site, data);
    for (const Growth& growth : site.recipe.plants) planter.Grow(growth);
    for (size_t i = 0; i < site.trails.size(); ++i) planter.Edge(site.trails[i], site.recipe.trails[i]);
    planter.Fell(site.recipe.felled);
    planter.CopyTo(data);
}

}  // namespace landscaping
