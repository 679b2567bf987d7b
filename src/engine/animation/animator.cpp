/*
 * Builds animations out of tracks and timed events, and plays one at a time. Animation's methods
 * collect functions of time; Animator::OnFrame moves the clock, and RunTo applies the tracks
 * before it fires the events just passed. An event may itself play or stop an animation, so RunTo
 * reports whether the same play is still on.
 */
#include "engine/animation/animator.h"

#include <array>

namespace {

using VectorKeys = std::vector<std::pair<float, Vec3>>;

/// A track that eases out of the first key and into the last, and passes the others without stopping.
std::function<void(float)> VectorTrack(Node& node, void (Node::*set)(Vec3), const VectorKeys& keys) {
    std::array<Curve, 3> curves;
    for (size_t i = 0; i < keys.size(); ++i) {
        const bool inner = i > 0 && i + 1 < keys.size();
        // The slope between the two neighbours: values 0, 2 and 3 at 0, 1 and 3 s give the middle
        // key 1 per second.
        const Vec3 slope =
            inner ? (keys[i + 1].second - keys[i - 1].second) / (keys[i + 1].first - keys[i - 1].first) : Vec3();
        for (int axis = 0; axis < 3; ++axis)
            curves[axis].AddKey({keys[i].first, keys[i].second[axis], slope[axis], slope[axis]});
    }
    return [target = Ref(node), set, curves](float t) {
        if (target) (*target.*set)({curves[0].Evaluate(t), curves[1].Evaluate(t), curves[2].Evaluate(t)});
    };
}

}  // namespace

Animation& Animation::Drive(Curve curve, std::function<void(float)> apply) {
    tracks.emplace_back([curve = std::move(curve), apply = std::move(apply)](float t) { apply(curve.Evaluate(t)); });
    return *this;
}

Animation& Animation::Move(Node& node, const VectorKeys& positions) {
    tracks.push_back(VectorTrack(node, &Node::SetLocalPosition, positions));
    return *this;
}

Animation& Animation::Turn(Node& node, const VectorKeys& eulerAngles) {
    tracks.push_back(VectorTrack(node, &Node::SetLocalEuler, eulerAngles));
    return *this;
}

Animation& Animation::Scale(Node& node, const VectorKeys& scales) {
    tracks.push_back(VectorTrack(node, &Node::SetLocalScale, scales));
    return *this;
}

Animation& Animation::At(float seconds, std::function<void()> call) {
    events.emplace(seconds, std::move(call));
    return *this;
}

Animation& Animator::Add(const std::string& name, float length, bool loop) {
    if (animations_.empty()) first_ = name;
    // The least length keeps std::fmod in OnFrame from dividing by 0.
    return animations_[name] = {std::max(length, 1e-3f), loop};
}

void Animator::Play(const std::string& name) {
    playing_ = &animations_.at(name);
    justShown_ = false;
    time_ = 0;
    // Below 0, so that an event at 0 s still fires on the next frame.
    eventsRunTo_ = -1;
    ++plays_;
    for (const auto& track : playing_->tracks) track(0);
}

void Animator::OnDisable() {
    // Goes on only if the node itself is hidden; switching off just this component does not rewind
    // it.
    if (node.ActiveInHierarchy()) return;
    justShown_ = true;
    Stop();
}

void Animator::OnFrame() {
    if (std::exchange(justShown_, false) && playOnShow && !animations_.empty()) Play(first_);
    if (!playing_) return;
    time_ += DeltaOf(timing) * speed;
    const float length = playing_->length;
    // Stopping at the length shows the last pose exactly. After a false, `playing_` may be null or
    // another animation.
    if (!RunTo(std::min(time_, length)) || time_ < length) return;
    if (!playing_->loop) return Stop();
    eventsRunTo_ = -1;
    // With a length of 2 s, a time of 2.1 first runs to 2 and then from the start to 0.1, so
    // events on both sides of the seam fire.
    RunTo(time_ = std::fmod(time_, length));
}

bool Animator::RunTo(float seconds) {
    const Animation& animation = *playing_;
    const int play = plays_;
    for (const auto& track : animation.tracks) track(seconds);
    // Set before any event is called, because a Play inside one resets it. The range leaves out
    // `from` and includes `seconds`, so no event fires twice.
    const float from = std::exchange(eventsRunTo_, seconds);
    for (auto event = animation.events.upper_bound(from); event != animation.events.end() && event->first <= seconds;
         ++event) {
        event->second();
        if (!playing_ || plays_ != play) return false;
    }
    return true;
}
