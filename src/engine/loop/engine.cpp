/*
 * Runs the one engine of the process: the constructor claims a shared pointer, and each RunFrame
 * advances the shared clock before input, scene, scheduler, audio and prefs take their turns in a
 * fixed order. Physics goes in whole steps inside the frame, as many as game time has run ahead.
 * Destruction tells the components first, then takes down the nodes and the services.
 */
#include "engine/loop/engine.h"

#include "engine/audio/audio.h"
#include "engine/core/faults.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/time.h"
#include "engine/storage/prefs.h"
#include "engine/ui/ui.h"

namespace {

Engine* running = nullptr;

void TellEveryComponent(const std::function<void(Component&)>& call) {
    for (Component* component : Scene::FindAll<Component>()) {
        // typeid of a dereferenced null pointer throws, so the null check has to come first.
        if (component) Faults::Guard(typeid(*component), [&] { call(*component); });
    }
}

}  // namespace

Engine::Engine() {
    // A second engine that throws here never runs its destructor, so the first one keeps its
    // place.
    if (running) throw std::logic_error("the engine is already running");
    running = this;
}

Engine::~Engine() {
    TellEveryComponent([](Component& component) { component.OnApplicationQuit(); });
    Scene::Shutdown();
    Scheduler::Get().EndFrame();
    stopped();
    Assets::Clear();
    Audio::Shutdown();
    Prefs::Close();
    Physics::Shutdown();
    ui::Reset();
    Input::Reset();
    Time::TheClock() = {};
    // Cleared last, so that Get still works for handlers called during the teardown.
    running = nullptr;
}

Engine& Engine::Get() {
    if (!running) throw std::logic_error("the engine is not running");
    return *running;
}

void Engine::SetPaused(bool paused) {
    TellEveryComponent([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Engine::RunFrame() {
    Scheduler& scheduler = Scheduler::Get();
    Time::Clock& clock = Time::TheClock();
    ++clock.frame;
    clock.delta = Time::kFrame * Time::Scale();
    // At scale 0.5 a frame adds 1/120 s; at 0 game time stands still and no physics step falls
    // due.
    clock.game += static_cast<double>(Time::Scale()) / Time::kFramesPerSecond;

    Input::BeginFrame();
    Faults::Guard(typeid(Engine), frameBegun);
    Faults::Guard(typeid(ui::Control), ui::HandleInput);
    Input::LatchVirtualButtons();
    Scene::AdvanceLoad();
    scheduler.RunStarts();
    RunDueSteps();
    scheduler.RunStep(Step::Frame);
    scheduler.RunJobs();
    scheduler.RunStep(Step::LateFrame);
    scheduler.EndFrame();
    Faults::Guard(typeid(Engine), frameEnded);
    Audio::EndFrame();
    Prefs::EndFrame();
}

void Engine::RunDueSteps() {
    constexpr double kRounding = 1e-9;
    Time::Clock& clock = Time::TheClock();
    // Code run inside a physics step reads the step's length as its delta; the frame's own returns
    // after the loop.
    const float frameDelta = std::exchange(clock.delta, Time::kStep);
    // The tolerance keeps a step from slipping to the next frame when the sums land a hair short.
    while (clock.stepped + Time::kStepSeconds <= clock.game + kRounding) {
        clock.stepped += Time::kStepSeconds;
        Physics::BeginStep();
        Scheduler::Get().RunStep(Step::Physics);
        Physics::Simulate();
    }
    clock.delta = frameDelta;
    // The part of a step left over: a quarter of a step gives 0.25.
    Physics::Interpolate(static_cast<float>((clock.game - clock.stepped) / Time::kStepSeconds));
}
