// The arrow that shows the way back to the trail, for a driver who has left it or turned round on it.
#include "content/career/levels/course.h"
#include "content/career/levels/parts.h"
#include "game/career/level/game_manager.h"
#include "game/hud/car_ui_control.h"

namespace levels {
namespace {

class TrailGuide : public Component {
public:
    const Course* course = nullptr;

    void OnFrame() override {
        const M_GameManager* level = M_GameManager::instance;
        CarUIControl* hud = CarUIControl::Instance;
        if (!level || !hud || !level->PlayerCar || !target_) return;
        const Vec3 here = level->PlayerCar->Position();
        const float along = course->DistanceAlong(here);
        const Pose middle = course->At(along);
        const float aside = std::abs(Dot(here - middle.position, middle.rotation * kRight));
        const float edge = course->plan->recipe.trailStyle.width / 2;
        const bool backwards = Dot(Flat(level->PlayerCar->Forward()), middle.rotation * kForward) < kFacingAway;
        // It comes up once the vehicle is clearly off, and goes again only once it is well back on.
        lost_ = !level->isGameOver && (aside > edge + (lost_ ? 0 : kStrayed) || backwards);
        target_->SetPosition(course->At(std::min(along + kAhead, NextGoal(along))).position + kUp);
        if (lost_) {
            hud->CurrentCheckpoint = target_;
        } else if (hud->CurrentCheckpoint == target_) {
            hud->CurrentCheckpoint = nullptr;
        }
        if (hud->InRaceUI) hud->InRaceUI->SetActive(lost_);
    }

    void OnStart() override { target_ = node.AddChild("Way back"); }

private:
    static constexpr float kStrayed = 2;         ///< Metres beyond the trail's edge.
    static constexpr float kAhead = 20;          ///< Metres along the trail from where the vehicle is.
    static constexpr float kFacingAway = -0.2f;  ///< The cosine of the angle to the way ahead.

    /// The next checkpoint that has not been passed, or the finish: the arrow never leads past it.
    float NextGoal(float along) const {
        for (const Ref<Node>& checkpoint : course->checkpoints) {
            const float at = course->DistanceAlong(checkpoint->Position());
            if (checkpoint->ActiveSelf() && at > along) return at;
        }
        return course->plan->Finish();
    }

    Ref<Node> target_;
    bool lost_ = false;
};

}  // namespace

void AddTrailGuide(Course& course) {
    course.node.Add<TrailGuide>([&course](TrailGuide& guide) { guide.course = &course; });
}

}  // namespace levels
