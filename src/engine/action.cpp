/*
 * Takes a process from running to one final state and tells its followers about it once, whether
 * they came before the end or after it. `Action` is a handle that may be empty, and `ActionList`
 * passes calls on to the handles it holds.
 */
#include "engine/action.hpp"

#include <algorithm>
#include <utility>

namespace wavora {

void Process::follow(Follower follower) {
    if (isRunning()) {
        followers_.push_back(std::move(follower));
    } else {
        tell(follower);
    }
}

void Process::end(State state) {
    if (!isRunning()) {
        return;
    }
    // A callback may drop the last handle, which would otherwise destroy the process during the
    // loop.
    const auto keepAlive = shared_from_this();
    state_ = state;
    release();
    // The state is already final here, so a follower added by a callback is told at once and
    // doesn't alter the list being walked.
    for (const Follower& follower : std::exchange(followers_, {})) {
        tell(follower);
    }
}

void Process::tell(const Follower& follower) const {
    if (const Callback& callback = state_ == State::finished ? follower.onFinish : follower.onCancel) {
        callback();
    }
}

Action Action::never() {
    // An empty handle wouldn't do, because `follow` treats it as finished and calls `onFinish`.
    Action action(std::make_shared<Process>());
    action.cancel();
    return action;
}

Action Action::then(Callback onComplete) const {
    Action self = *this; // The callback may overwrite this very handle.
    self.follow({.onFinish = std::move(onComplete)});
    return self;
}

void Action::follow(Process::Follower follower) const {
    if (process_) {
        process_->follow(std::move(follower));
    } else if (follower.onFinish) {
        follower.onFinish();
    }
}

void Action::cancel() const {
    if (process_) {
        process_->cancel();
    }
}

void Action::pause() const {
    if (isRunning()) {
        process_->pause();
    }
}

void Action::resume() const {
    if (isRunning()) {
        process_->resume();
    }
}

Action ActionList::add(Action action) {
    std::erase_if(actions_, [](const Action& held) { return !held.isRunning(); });
    actions_.push_back(action);
    return action;
}

void ActionList::cancel() {
    // Emptied first, so that callbacks can add new actions, which this call doesn't cancel.
    for (const Action& action : std::exchange(actions_, {})) {
        action.cancel();
    }
}

void ActionList::pause() const {
    std::ranges::for_each(actions_, &Action::pause);
}

void ActionList::resume() const {
    std::ranges::for_each(actions_, &Action::resume);
}

std::size_t ActionList::runningCount() const {
    return static_cast<std::size_t>(std::ranges::count_if(actions_, &Action::isRunning));
}

} // namespace wavora
