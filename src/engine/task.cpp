#include "engine/task.hpp"

namespace wavora {

/// A started task. What it awaits keeps it alive.
class Task::Routine final : public Process {
public:
    explicit Routine(Handle handle) : handle_(handle) { handle.promise().routine = this; }
    ~Routine() override { destroyFrame(); }

    /// Runs the coroutine up to its next wait.
    void proceed() {
        if (!isRunning()) {
            return;
        }
        const auto keepAlive = shared_from_this();
        isExecuting_ = true;
        handle_.resume();
        isExecuting_ = false;
        if (handle_.done()) {
            finish();
        }
        if (!isRunning()) {
            destroyFrame();
        }
    }

    /// Whether the coroutine has to stop here.
    bool suspendOn(const Action& action) {
        if (!isRunning()) {
            action.cancel();
            return true;
        }
        const auto self = std::static_pointer_cast<Routine>(shared_from_this());
        const Callback cancelSelf = [self] { self->cancel(); };
        if (!action.isRunning()) {
            action.follow({.onCancel = cancelSelf});
            return !isRunning();
        }
        awaited_ = action;
        action.follow({.onFinish = [self] { self->proceed(); }, .onCancel = cancelSelf});
        return true;
    }

private:
    void release() override {
        std::exchange(awaited_, {}).cancel();
        // A task may cancel itself, say by changing the scene. Its frame then has to last until it waits.
        if (!isExecuting_) {
            destroyFrame();
        }
    }

    void destroyFrame() {
        if (handle_) {
            std::exchange(handle_, {}).destroy();
        }
    }

    Handle handle_;
    Action awaited_;
    bool isExecuting_ = false;
};

bool Task::Awaiter::await_suspend(Handle waiting) const {
    return waiting.promise().routine->suspendOn(action);
}

Task::~Task() {
    if (handle_) {
        handle_.destroy();
    }
}

Action Task::launch(ActionList* owner) {
    const auto routine = std::make_shared<Routine>(std::exchange(handle_, {}));
    if (owner != nullptr) {
        owner->add(Action(routine));
    }
    routine->proceed();
    return Action(routine);
}

} // namespace wavora
