#pragma once

#include "content/career/levels/plan.h"
#include "content/world/landscape.h"

/// A level's ground and all that stands along its route. Places are metres along the route and to the right of it.
class Course : public Component {
public:
    std::optional<LevelPlan> plan;
    Landscape landscape;
    std::vector<Ref<Node>> checkpoints;  ///< Their volumes, in order.
    Ref<Node> finish;

    void Build(LevelPlan levelPlan);

    /// At the height of the route, which runs level over gaps.
    Pose At(float along, float right = 0) const { return landscape.trails.front().PoseAt(along, right); }
    Pose OnGround(float along, float right = 0) const;
    /// The line that a good driver takes. The coins lie on it.
    Pose LineAt(float along) const;
    float DistanceAlong(Vec3 place) const { return landscape.trails.front().DistanceAlong(XZ(place)); }

    // ---- For obstacles
    Node& Put(const std::string& model, const Pose& pose, Vec3 scale = Vec3(1));
    /// A volume across the whole way.
    Node& AddTripwire(std::string name, float along);
    /// Bends the line out by `right` metres at one place, and back within `reach` to either side.
    void Swerve(float along, float right, float reach);
    void AddCoin(float along, float lift = 0);
    void AddCoins(float from, float to, int count, float lift = 0);

private:
    struct Bend {
        float along, right, reach;
    };

    bool IsFree(float from, float to) const;
    void AddCoinRuns();
    void AddCheckpoints();
    void AddSigns();
    void AddFinish();

    std::vector<Bend> bends_;
    Ref<Node> coins_;
};
