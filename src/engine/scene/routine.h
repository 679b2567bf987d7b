// Routines: procedures that wait. A component starts one, and the scheduler resumes it once a frame.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

/// What a routine waits for. A wait never ends in the frame in which it began.
struct Wait {
    double gameTime = 0;
    int frame = 0;
    std::function<bool()> condition;

    bool Over() const;

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiting) {
        waiting.promise().root->wait = this;
        waiting.promise().root->innermost = waiting;
    }
    void await_resume() const {}
};

Wait NextFrame();
Wait Seconds(float gameSeconds);
Wait RealSeconds(float seconds);
/// Asks `condition` once a frame.
Wait Until(std::function<bool()> condition);

/// A coroutine that does nothing until it is started or awaited. Take its parameters by value: it outlives the call.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        promise_type* root = this;  ///< The routine that was started; the rest are awaited by it.
        std::coroutine_handle<> caller;
        std::coroutine_handle<> innermost;
        const Wait* wait = nullptr;
        std::exception_ptr error;

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> done) noexcept {
                const auto caller = done.promise().caller;
                return caller ? caller : std::noop_coroutine();
            }
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    /// Runs on to the next wait, if the last one is over. False once the routine has ended.
    bool Advance();

    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller) {
        handle_.promise().root = caller.promise().root;
        handle_.promise().caller = caller;
        return handle_;
    }
    void await_resume() const {
        if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
    }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

struct Job;

/// A handle to a started routine or a delayed call. Dropping it stops nothing.
class Task {
public:
    Task() = default;
    explicit Task(std::weak_ptr<Job> job) : job_(std::move(job)) {}

    bool Running() const;
    void Stop() const;

private:
    std::weak_ptr<Job> job_;
};
