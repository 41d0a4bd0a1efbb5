#pragma once

#include "engine/action.hpp"

#include <coroutine>
#include <utility>

namespace wavora {

/// A sequence that reads from top to bottom: a coroutine that awaits actions and other tasks.
///
/// It does nothing until it is started or awaited, and then runs at once up to its first wait.
/// A task and what it awaits end together: cancel either and the other is cancelled too, so the
/// lines after an interrupted animation never run and nothing is left waiting.
///
/// Three rules for writing one:
/// - Parameters that are used after the first wait go by value, unless the scene owns them.
/// - A lambda that is itself a coroutine must not capture. (One that only returns a task may.)
/// - g++ 12 destroys a braced aggregate inside a `co_await` expression twice, so such option
///   structs must be trivially destructible.
class [[nodiscard]] Task {
    class Routine;

public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct Awaiter {
        Action action;

        static bool await_ready() { return false; }
        bool await_suspend(Handle waiting) const;
        static void await_resume() {}
    };

    struct promise_type {
        Routine* routine = nullptr;

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        static std::suspend_always initial_suspend() { return {}; }
        static std::suspend_always final_suspend() noexcept { return {}; }
        static void return_void() {}
        [[noreturn]] static void unhandled_exception() { throw; }

        static Awaiter await_transform(Action action) { return {std::move(action)}; }
        static Awaiter await_transform(Task task) { return {std::move(task).start()}; }
    };

    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&&) = delete;
    ~Task();

    /// Runs it as one of `owner`'s actions.
    Action start(ActionList& owner) && { return launch(&owner); }
    /// Runs it with no owner: it lives for as long as what it awaits.
    Action start() && { return launch(nullptr); }

private:
    explicit Task(Handle handle) : handle_(handle) {}
    Action launch(ActionList* owner);

    Handle handle_;
};

} // namespace wavora
