#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace wavora {

using Callback = std::function<void()>;

/// Something that takes time: the base of timers, animations, playing clips and tasks. It ends once,
/// by finishing or by being cancelled, and tells its followers which. Game code uses `Action`.
class Process : public std::enable_shared_from_this<Process> {
public:
    enum class State { running, finished, cancelled };

    struct Follower {
        Callback onFinish;
        Callback onCancel;
    };

    Process() = default;
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    virtual ~Process() = default;

    State state() const { return state_; }
    bool isRunning() const { return state_ == State::running; }

    /// A follower that comes after the end is told at once.
    void follow(Follower follower);
    void finish() { end(State::finished); }
    void cancel() { end(State::cancelled); }
    virtual void pause() {}
    virtual void resume() {}

private:
    /// Lets go of whatever it ran on, just before the followers are told.
    virtual void release() {}
    void end(State state);
    void tell(const Follower& follower) const;

    State state_ = State::running;
    std::vector<Follower> followers_;
};

/// A handle on a timer, an animation, a playing clip or a task, which a task can `co_await`.
/// Dropping the handle leaves the thing running. An empty handle counts as finished, and
/// every operation on one that has ended is harmless.
class Action {
public:
    Action() = default;
    explicit Action(std::shared_ptr<Process> process) : process_(std::move(process)) {}

    /// One that was cancelled before it began, so that nothing ever follows it.
    static Action never();

    bool isRunning() const { return process_ && process_->isRunning(); }

    /// Calls back when it finishes, and never if it is cancelled.
    Action then(Callback onComplete) const;
    void follow(Process::Follower follower) const;

    /// Stops it where it is. A task that awaits it ends there too.
    void cancel() const;
    /// For timers and animations.
    void pause() const;
    void resume() const;

private:
    std::shared_ptr<Process> process_;
};

/// Actions that end together: when the list is cancelled or destroyed. It forgets those that have ended.
class ActionList {
public:
    ActionList() = default;
    ActionList(const ActionList&) = delete;
    ActionList& operator=(const ActionList&) = delete;
    ~ActionList() { cancel(); }

    Action add(Action action);
    void cancel();
    void pause() const;
    void resume() const;
    std::size_t runningCount() const;

private:
    std::vector<Action> actions_;
};

} // namespace wavora
