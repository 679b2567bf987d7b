#pragma once

#include <concepts>

#include "engine/core/ref.h"
#include "engine/scene/routine.h"

class Collider;
class Node;
struct Contact;

/// One behaviour of a node, made by `Node::Add`. Only the steps that a class overrides are called for it.
class Component : public Object {
public:
    /// Lower orders are created, started and stepped first. A class hides this with its own value.
    static constexpr int kOrder = 0;
    /// The order of bodies, colliders and the like, which are ready before any game code sees them.
    static constexpr int kEngineOrder = -1000;

    Component();

    Node& node;

    /// Once, when the node is first shown, with every field set. Also for a disabled component.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first step.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// Only after `OnCreate` has run.
    virtual void OnDestroy() {}

    // Reported after each physics step to the node of the body, or of the collider where there is no body.
    virtual void OnContactBegin(const Contact&) {}
    virtual void OnContactStay(const Contact&) {}
    virtual void OnContactEnd(const Contact&) {}
    // Reported to the node of the volume and to the node of the body that entered it, once for each collider.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    /// The window was minimised (true) or came back (false).
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    /// The node has moved or changed parents; see `WatchTransform`. Not repeated until its world pose has been read.
    virtual void OnTransformChanged() {}

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on a node that is shown.
    bool Live() const { return live_; }

    /// At the end of the frame.
    void Destroy();
    void DestroyNow();

    /// Runs the routine to its first wait. It dies when the node is hidden or destroyed; a hidden node starts none.
    Task Start(Routine routine);
    /// For a lambda that is a routine: keeps its captures alive while it runs.
    Task Start(std::function<Routine()> lambda);
    void StopRoutines();

    /// Calls after some game time, even if the node has been hidden since.
    Task After(float seconds, std::function<void()> call);
    void CancelDelayedCalls();

protected:
    void WatchTransform();

private:
    friend class Node;
    friend class Scheduler;

    void Wake();
    void Sleep();

    int order_ = 0;
    uint8_t steps_ = 0;   ///< A bit for each `Step` that is overridden.
    uint8_t listed_ = 0;  ///< A bit for each `Step` whose list holds this component.
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool live_ = false;
    bool dying_ = false;
    bool hasJobs_ = false;
};

enum class Step { Physics, Frame, LateFrame };

/// A bit for each step that `T` overrides. An override that is not public fails the test, as it should.
template <class T>
constexpr uint8_t OverriddenSteps() {
    using Inherited = void (Component::*)();
    const bool physics = requires(void (*take)(Inherited)) {
        take(&T::OnPhysicsStep);
    };
    const bool frame = requires(void (*take)(Inherited)) {
        take(&T::OnFrame);
    };
    const bool late = requires(void (*take)(Inherited)) {
        take(&T::OnLateFrame);
    };
    return (physics ? 0 : 1) | (frame ? 0 : 2) | (late ? 0 : 4);
}
