/*
 * Runs posted jobs on a few threads that take them from one queue under one mutex, which is
 * released while a job runs so that others can be posted and begun.
 */
#include "platform/workers.hpp"

#include <algorithm>

namespace wavora {

// The library may report 0 cores when it can't tell, which gives 2 - 1 = 1 thread; 8 cores give 4
// - 1 = 3.
Workers::Workers() : Workers(std::clamp(std::thread::hardware_concurrency(), 2U, 4U) - 1) {}

Workers::Workers(unsigned count) {
    for (unsigned i = 0; i < count; ++i) {
        threads_.emplace_back([this](const std::stop_token& stop) { work(stop); });
    }
}

void Workers::post(std::function<void()> job) {
    const std::scoped_lock lock{mutex_};
    jobs_.push_back(std::move(job));
    hasJobs_.notify_one();
}

void Workers::work(const std::stop_token& stop) {
    std::unique_lock lock{mutex_};
    // The wait also returns true when a stop is asked for while jobs remain, hence the second
    // test.
    while (hasJobs_.wait(lock, stop, [this] { return !jobs_.empty(); }) && !stop.stop_requested()) {
        const std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
}

} // namespace wavora
