#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace wavora {

/// A few threads that do, in order, work that would make the game miss a frame. What hasn't been
/// begun when they end is dropped.
class Workers {
public:
    /// As many as the machine's cores allow while one is left to the game.
    Workers();
    explicit Workers(unsigned count);

    void post(std::function<void()> job);

private:
    void work(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any hasJobs_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::jthread> threads_;
};

/// A value that is worked out once, by whoever comes to it first: a worker, or the one who needs it.
/// Dropping it never waits, and spares the work if that hasn't begun.
template <class Value>
class Pending {
public:
    explicit Pending(std::function<Value()> make) : state_(std::make_shared<State>()) {
        state_->make = std::move(make);
    }

    void startOn(Workers& workers) const {
        workers.post([wanted = std::weak_ptr{state_}] {
            if (const auto state = wanted.lock()) {
                state->finish();
            }
        });
    }

    bool isReady() const { return state_->isReady; }

    /// Waits for the value and moves it out.
    Value take() const {
        state_->finish();
        return std::move(state_->value);
    }

private:
    struct State {
        void finish() {
            const std::scoped_lock lock{mutex};
            if (!isReady) {
                value = make();
                isReady = true;
            }
        }

        std::function<Value()> make;
        std::mutex mutex;
        Value value;
        std::atomic<bool> isReady = false;
    };

    std::shared_ptr<State> state_;
};

} // namespace wavora
