// Who is stepped, in what order, and what waits. Used by the loop and the scene model, not by the game.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"

struct Job {
    enum class Kind { Routine, DelayedCall };

    Ref<Component> owner;
    Routine routine;
    Kind kind;
    bool stopped = false;

    bool Over() const { return stopped || !owner; }
};

class Scheduler {
public:
    static Scheduler& Get();

    /// Starts the component if it has not been, and from then on steps it for as long as it is live.
    void Enlist(Component& component);
    void RunStarts();
    void RunStep(Step step);

    Task Run(Component& owner, Routine routine, Job::Kind kind);
    void StopJobs(const Component& owner, Job::Kind kind);
    void RunJobs();

    void AtFrameEnd(std::function<void()> call);
    /// Frees a destroyed object at the end of the frame, when none of its code can still be running.
    void Bury(std::unique_ptr<Object> object);
    void EndFrame();

private:
    struct StepList {
        std::vector<Ref<Component>> components;
        bool sorted = true;
    };

    static void SortByOrder(std::vector<Ref<Component>>& components);
    static void Advance(Job& job);

    std::vector<Ref<Component>> unstarted_;
    std::array<StepList, 3> steps_;
    std::vector<std::shared_ptr<Job>> jobs_;
    std::vector<std::function<void()>> atFrameEnd_;
    std::vector<std::unique_ptr<Object>> graveyard_;
};
