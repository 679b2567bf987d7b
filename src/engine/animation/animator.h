#pragma once

#include <map>

#include "engine/animation/tween.h"
#include "engine/math/curve.h"
#include "engine/scene/node.h"

/// Keyframes, and calls at set times.
struct Animation {
    float length = 1;  ///< Seconds.
    bool loop = false;
    std::vector<std::function<void(float seconds)>> tracks;
    std::multimap<float, std::function<void()>> events;

    /// Hands the curve's value to `apply`.
    Animation& Drive(Curve curve, std::function<void(float)> apply);
    // Each passes smoothly through its (seconds, local value) keys.
    Animation& Move(Node& node, const std::vector<std::pair<float, Vec3>>& positions);
    Animation& Turn(Node& node, const std::vector<std::pair<float, Vec3>>& eulerAngles);
    Animation& Scale(Node& node, const std::vector<std::pair<float, Vec3>>& scales);
    Animation& At(float seconds, std::function<void()> call);
};

/// Plays one of its animations at a time. Disabled, it holds its pose; when its node is shown it starts the first anew.
class Animator : public Component {
public:
    Timing timing = Timing::Game;
    float speed = 1;
    bool playOnShow = true;

    /// The reference lasts as long as the animator.
    Animation& Add(const std::string& name, float length, bool loop = false);
    /// From its beginning. Throws for an unknown name.
    void Play(const std::string& name);
    void Stop() { playing_ = nullptr; }
    bool Playing() const { return playing_ != nullptr; }

    void OnDisable() override;
    void OnFrame() override;

private:
    /// False when an event has changed what plays.
    bool RunTo(float seconds);

    std::map<std::string, Animation> animations_;
    std::string first_;
    const Animation* playing_ = nullptr;
    float time_ = 0;
    float eventsRunTo_ = 0;
    int plays_ = 0;
    bool justShown_ = true;
};
