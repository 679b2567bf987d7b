/*
 * Turns a level plan into a scene. `Build` stores the plan and the landscape, which the other
 * methods read, then lets the obstacles build themselves and adds coins, checkpoints, signs and
 * the finish. Places are worked out along the landscape's first trail, either at the height of the
 * route or dropped to the ground. Swerves collect in `bends_` and shape the line that coins
 * follow, so a swerve must be added before the coins it should move.
 */
#include "content/career/levels/course.h"

#include "content/activities/signs.h"
#include "content/career/levels/props.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/shapes/shapes.h"
#include "game/career/level/car_triggers.h"
#include "game/career/level/pickups.h"

namespace {

using Risk = ObstacleKind::Risk;

// Metres.
constexpr float kCoinHeight = 1.1f;
constexpr float kVerge = 5.4f;  // From the middle of the route to a sign.
// Across the way, upwards and along it, in the axes of the trail at that place.
constexpr Vec3 kTripwire{26, 12, 2};
constexpr float kTripwireLift = 1;  // Its middle, above the trail.

/// A chequered strip that lies on the ground.
Mesh FinishLine(const Course& course, float along) {
    // The strip is ten squares wide and three deep. Each corner is dropped to the ground by
    // itself, so the strip follows bumps, and neighbouring squares share corners and leave no
    // cracks. The lift of 6 cm keeps it from flickering against the ground.
    constexpr float kSquare = 1;
    shapes::Builder line;
    ForEachCell({{-5, 0}, {5, 3}}, [&](int x, int z) {
        const auto corner = [&](int right, int ahead) {
            return course.OnGround(along + kSquare * float(z + ahead), kSquare * float(x + right)).position +
                   kUp * 0.06f;
        };
        line.Add(shapes::Polygon({corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)}), props::Chequer(x, z));
    });
    return line.Build();
}

/// What must not hide behind the HUD: from the trail under the tripwire to the top of what marks it.
void MarkForTheHud(Node& tripwire, float top, float aside) {
    // The child is lowered by as much as the tripwire was raised, so its heights count from the
    // trail: `from` can stay 0, and `top` needs no correction.
    tripwire.AddChild("Mark", kDown * kTripwireLift).Add<signs::Beam>([=](signs::Beam& mark) {
        mark.to = top;
        mark.across = aside;
    });
}

}  // namespace

void Course::Build(LevelPlan levelPlan) {
    plan = std::move(levelPlan);
    landscape = BuildLandscape(plan->recipe);
    landscape.root->SetParent(&node);
    // This comes before the obstacles, because those that lay coins need a parent for them.
    coins_ = node.AddChild("Coins");
    coins_->Add<CoinsRotator>().speed = 150;
    for (const Obstacle& obstacle : plan->obstacles) {
        // A kind may have nothing to build. Its obstacle still takes up room in `IsFree` and can
        // still earn a caution sign.
        if (obstacle.kind->build) obstacle.kind->build(*this, obstacle);
    }
    AddCoinRuns();
    AddCheckpoints();
    AddSigns();
    AddFinish();
}

// Only the height changes. The rotation is still that of the route, so things stand by its
// direction and not by the slope beneath them.
Pose Course::OnGround(float along, float right) const {
    const Pose pose = At(along, right);
    return {landscape.OnGround(XZ(pose.position)), pose.rotation};
}

// Each bend counts in full at its own place and fades to nothing at `reach`, and bends that
// overlap add up. With `right` 2 and `reach` 24, the line is 2 m out at the bend and back in the
// middle 24 m before and after it.
Pose Course::LineAt(float along) const {
    float right = 0;
    for (const Bend& bend : bends_) right += bend.right * SmoothRamp(bend.reach, 0, std::abs(along - bend.along));
    return At(along, right);
}

Node& Course::Put(const std::string& model, const Pose& pose, Vec3 scale) {
    Node& thing = Instantiate(model, pose, &node);
    thing.SetLocalScale(scale);
    return thing;
}

Node& Course::AddTripwire(std::string name, float along) {
    const Pose pose = At(along);
    Node& volume = node.AddChild(std::move(name), pose.position + kUp * kTripwireLift, pose.rotation);
    volume.Add<BoxCollider>().Set(kTripwire).SetTrigger();
    return volume;
}

// Coins are placed once, so this moves only those that are added later.
void Course::Swerve(float along, float right, float reach) {
    bends_.push_back({along, right, reach});
}

void Course::AddCoin(float along, float lift) {
    // Each is turned a little further than the last, so that a row of them ripples. Its z axis is upright.
    const Pose pose{LineAt(along).position + kUp * (kCoinHeight + lift), Euler(-90, 6 * along, 0)};
    Instantiate(props::kCoin, pose, coins_);
}

// Both ends get a coin: five from 90 to 110 stand at 90, 95, 100, 105 and 110. A count of 0 adds
// none.
void Course::AddCoins(float from, float to, int count, float lift) {
    for (int i = 0; i < count; ++i) AddCoin(Lerp(from, to, InverseLerp(0, float(count - 1), float(i))), lift);
}

// Stretches that merely touch do not count as overlapping, so an obstacle that ends exactly at
// `from` leaves the stretch free.
bool Course::IsFree(float from, float to) const {
    return std::ranges::none_of(plan->obstacles,
                                [&](const Obstacle& obstacle) { return obstacle.From() < to && obstacle.To() > from; });
}

/// Wherever nothing else happens, a run of coins draws the driver out to one side.
void Course::AddCoinRuns() {
    constexpr float kRun = 20;
    constexpr float kClear = 22;
    constexpr float kRest = 70;
    float side = 1;
    // The step of 4 m is for the search. After a run `kRest` comes on top, so the middles of two
    // runs are at least 74 m apart.
    for (float along = LevelPlan::kStartGate + kRun; along < plan->Finish() - kRun; along += 4) {
        // Half the run plus the clearance keeps obstacles 32 m away from its middle, on either
        // side.
        if (!IsFree(along - kRun / 2 - kClear, along + kRun / 2 + kClear)) continue;
        // The swerve comes first, so that the coins below lie on it. It reaches 24 m while the run
        // extends 10 m each way, so the driver is eased out before the first coin.
        Swerve(along, 2 * side, kRun + 4);
        AddCoins(along - kRun / 2, along + kRun / 2, 5);
        side = -side;
        along += kRest;
    }
}

void Course::AddCheckpoints() {
    constexpr float kFirst = 110;
    constexpr float kFarthest = 220;
    constexpr float kNearest = 50;
    constexpr float kRunUp = 55;
    // True if a fall begins within the next 55 m, so that a driver who fails there restarts close
    // by.
    const auto fallAhead = [this](float along) {
        return std::ranges::any_of(plan->obstacles, [&](const Obstacle& obstacle) {
            return obstacle.kind->risk == Risk::Fall && along < obstacle.From() && along > obstacle.From() - kRunUp;
        });
    };
    // It starts at -110, so that the first place tried, at 110, is already a full 220 m on and
    // needs only to be free.
    float last = kFirst - kFarthest;
    for (float along = kFirst; along < plan->Finish() - kNearest; along += 5) {
        // Checkpoints are normally 220 m apart, but 50 m is enough ahead of a fall. A place that
        // is too near to an obstacle is not given up for good: the search moves on by 5 m and
        // tries again.
        if (along - last < (fallAhead(along) ? kNearest : kFarthest) || !IsFree(along - 8, along + 12)) continue;
        Put(props::kCheckpointPoles, At(along));
        Node& volume = AddTripwire("Checkpoint", along);
        volume.tag = LevelTag::kCheckpoint;
        volume.Add<VehicleTrigger>().Effect = Assets::Require<Template>(props::kCheckpointCheer);
        // The banner belongs to the volume, while the poles belong to the course, so the poles
        // stay if the volume is hidden.
        Instantiate(props::kCheckpointBanner, At(along), &volume);
        MarkForTheHud(volume, props::kCheckpointTop, props::kCheckpointAside);
        checkpoints.emplace_back(volume);
        last = along;
    }
}

void Course::AddSigns() {
    constexpr float kWarning = 26;
    constexpr float kSpacing = 11;
    constexpr float kSharp = 13;  // Degrees in one spacing.
    for (const Obstacle& obstacle : plan->obstacles) {
        if (obstacle.kind->risk != Risk::None) Put(props::kCautionSign, OnGround(obstacle.From() - kWarning, kVerge));
    }
    for (float along = LevelPlan::kStartGate + kSpacing; along < plan->Finish() - kSpacing; along += kSpacing) {
        // The turn over one spacing of 11 m, positive to the right. At 20 degrees the sign goes to
        // -5.4, the left verge, and keeps its heading. At -20 it goes to the right verge and is
        // turned half round, so that its arrows point left.
        const float turn = SignedAngle(At(along - kSpacing).rotation * kForward, At(along).rotation * kForward, kUp);
        if (std::abs(turn) < kSharp || !IsFree(along - 4, along + 4)) continue;
        // On the outside of the bend, and facing those who come into it.
        const Quat facing = At(along - 2 * kSpacing).rotation * Euler(0, turn > 0 ? 0 : 180, 0);
        Put(props::kChevrons, {OnGround(along, -Sign(turn) * kVerge).position, facing});
    }
}

void Course::AddFinish() {
    const float along = plan->Finish();
    Put(props::kFinishBanner, OnGround(along));
    // The strip is 3 m deep, so a start 1.5 m early centres it on the finish.
    AddMesh(node.AddChild("Finish line"), std::make_shared<Mesh>(FinishLine(*this, along - 1.5f))).castShadows = false;
    finish = AddTripwire("Finish", along + 2);
    finish->tag = LevelTag::kFinish;
    MarkForTheHud(*finish, props::kFinishTop, props::kFinishAside);
}
