/*
 * Runs component starts, the three step calls, and jobs. Enlist queues a component that has not
 * started; RunStarts, which also opens each RunStep, starts the queue by order and enlists the
 * component again, now into the lists its steps_ ask for. A job runs to its first wait at once and
 * goes on with later RunJobs passes. Ended jobs and buried objects are held until EndFrame.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

#include "engine/core/faults.h"

bool Task::Running() const {
    const auto job = job_.lock();
    return job && !job->Over();
}

void Task::Stop() const {
    // Only sets a flag, so a routine can stop itself while it is running.
    if (const auto job = job_.lock()) job->stopped = true;
}

Scheduler& Scheduler::Get() {
    static Scheduler scheduler;
    return scheduler;
}

void Scheduler::SortByOrder(std::vector<Ref<Component>>& components) {
    DropEmpty(components);
    // Stable, so components of equal order keep the order in which they were enlisted.
    std::ranges::stable_sort(components, {}, [](const Ref<Component>& component) { return component->order_; });
}

void Scheduler::Enlist(Component& component) {
    if (!component.started_) {
        unstarted_.emplace_back(component);
        return;
    }
    for (size_t step = 0; step < steps_.size(); ++step) {
        // Picks steps that are wanted but not yet listed: steps_ 101 with listed_ 001 leaves 100,
        // so only step 2 is added.
        if (!(component.steps_ & ~component.listed_ & 1 << step)) continue;
        component.listed_ |= 1 << step;
        steps_[step].components.emplace_back(component);
        steps_[step].sorted = false;
    }
}

void Scheduler::RunStarts() {
    while (!unstarted_.empty()) {
        auto batch = std::exchange(unstarted_, {});
        SortByOrder(batch);
        for (Component* component : batch) {
            // A component that is not live leaves the queue with started_ still false, and needs
            // another Enlist to start.
            if (!component || !component->live_ || std::exchange(component->started_, true)) continue;
            Enlist(*component);
            Faults::Guard(typeid(*component), [&] { component->OnStart(); });
        }
    }
}

void Scheduler::RunStep(Step step) {
    constexpr std::array kCalls{&Component::OnPhysicsStep, &Component::OnFrame, &Component::OnLateFrame};
    const auto index = static_cast<size_t>(step);
    RunStarts();

    StepList& list = steps_[index];
    std::erase_if(list.components, [&](Component* component) {
        // Without clearing the bit, a later Enlist would take the component as still listed and
        // skip it.
        if (component && !component->live_) component->listed_ &= ~(1 << index);
        return !component || !component->live_;
    });
    if (!std::exchange(list.sorted, true)) SortByOrder(list.components);

    // By index, since a step may add to the list.
    for (size_t i = 0, count = list.components.size(); i < count; ++i) {
        Component* component = list.components[i];
        // Checked again for each call, since an earlier one may have destroyed or disabled this
        // component. Those added meanwhile wait for the next run.
        if (component && component->live_) Faults::Guard(typeid(*component), [&] { (component->*kCalls[index])(); });
    }
}

void Scheduler::Advance(Job& job) {
    if (job.Over()) return;
    bool goesOn = false;
    const Component& owner = *job.owner;
    Faults::Guard(typeid(owner), [&] { goesOn = job.routine.Advance(); });
    job.stopped |= !goesOn;
}

Task Scheduler::Run(Component& owner, Routine routine, Job::Kind kind) {
    const auto job = std::make_shared<Job>(Job{owner, std::move(routine), kind});
    owner.hasJobs_ = true;
    // Listed before its first run, so StopJobs can find it even when called from inside the
    // routine.
    jobs_.push_back(job);
    Advance(*job);
    return Task(job);
}

void Scheduler::StopJobs(const Component& owner, Job::Kind kind) {
    for (const auto& job : jobs_) job->stopped |= job->kind == kind && job->owner == &owner;
}

void Scheduler::RunJobs() {
    for (size_t i = 0, count = jobs_.size(); i < count; ++i) Advance(*jobs_[i]);
}

void Scheduler::AtFrameEnd(std::function<void()> call) {
    atFrameEnd_.push_back(std::move(call));
}

void Scheduler::Bury(std::unique_ptr<Object> object) {
    graveyard_.push_back(std::move(object));
}

void Scheduler::EndFrame() {
    while (!atFrameEnd_.empty()) {
        // The list is swapped out before it is run, so a call may queue another, which still runs
        // in this frame.
        for (const auto& call : std::exchange(atFrameEnd_, {})) call();
    }
    std::erase_if(jobs_, [](const auto& job) { return job->Over(); });
    graveyard_.clear();
}
