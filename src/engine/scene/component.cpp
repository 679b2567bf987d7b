/*
 * Takes a component through its life: created once, then woken and put to sleep as its own switch
 * and its node's visibility change, and finally destroyed. The flags change before the guarded
 * handlers run, so a handler that calls back in here finds the new state and does not run twice.
 * Routines and delayed calls go to the scheduler as separate kinds of job, so that one can be
 * stopped without the other.
 */
#include "engine/scene/component.h"

#include "engine/core/faults.h"
#include "engine/scene/node.h"
#include "engine/scene/scheduler.h"

namespace {

Routine HoldAndRun(std::function<Routine()> lambda) {
    // The lambda lives in this coroutine's frame, so its captures outlast every wait of the
    // routine it returned.
    co_await lambda();
}

Routine CallAfter(float seconds, std::function<void()> call) {
    co_await Seconds(seconds);
    call();
}

}  // namespace

Component::Component() : node(Node::TakeReceiver()) {}

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) {
        Sleep();
    } else if (created_) {
        Wake();
    }
}

void Component::Wake() {
    if (dying_ || !node.ActiveInHierarchy()) return;
    if (!std::exchange(created_, true)) Faults::Guard(typeid(*this), [this] { OnCreate(); });
    // `OnCreate` may have disabled, hidden or destroyed the component, or woken it already, so
    // everything is checked again.
    if (live_ || dying_ || !enabled_ || !node.ActiveInHierarchy()) return;
    live_ = true;
    Scheduler::Get().Enlist(*this);
    Faults::Guard(typeid(*this), [this] { OnEnable(); });
}

void Component::Sleep() {
    if (std::exchange(live_, false)) Faults::Guard(typeid(*this), [this] { OnDisable(); });
}

void Component::Destroy() {
    // The `Ref` turns empty if something destroys the component before the frame ends.
    Scheduler::Get().AtFrameEnd([self = Ref(this)] {
        if (self) self->DestroyNow();
    });
}

void Component::DestroyNow() {
    if (std::exchange(dying_, true)) return;
    // Sleeping first makes `OnDisable` come before `OnDestroy`.
    Sleep();
    if (created_) Faults::Guard(typeid(*this), [this] { OnDestroy(); });
    Expire();
    node.Release(*this);
}

Task Component::Start(Routine routine) {
    if (!node.ActiveInHierarchy()) return {};
    return Scheduler::Get().Run(*this, std::move(routine), Job::Kind::Routine);
}

Task Component::Start(std::function<Routine()> lambda) {
    return Start(HoldAndRun(std::move(lambda)));
}

void Component::StopRoutines() {
    if (hasJobs_) Scheduler::Get().StopJobs(*this, Job::Kind::Routine);
}

Task Component::After(float seconds, std::function<void()> call) {
    return Scheduler::Get().Run(*this, CallAfter(seconds, std::move(call)), Job::Kind::DelayedCall);
}

void Component::CancelDelayedCalls() {
    if (hasJobs_) Scheduler::Get().StopJobs(*this, Job::Kind::DelayedCall);
}

void Component::WatchTransform() {
    node.watched_ = true;
}
