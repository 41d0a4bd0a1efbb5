#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace wavora {

/// Keeps a listener listening. Drop or `reset()` it to stop, also from inside the listener.
using Subscription = std::shared_ptr<void>;

/// Tells its listeners of an event, in the order in which they came.
template <typename... Arguments>
class Signal {
public:
    using Listener = std::function<void(const Arguments&...)>;

    [[nodiscard]] Subscription listen(Listener listener) {
        std::erase_if(listeners_, [](const auto& held) { return held.expired(); });
        auto subscription = std::make_shared<Listener>(std::move(listener));
        listeners_.push_back(subscription);
        return subscription;
    }

    void emit(const Arguments&... arguments) const {
        for (const auto& held : std::vector(listeners_)) {
            if (const auto listener = held.lock()) {
                (*listener)(arguments...);
            }
        }
    }

private:
    std::vector<std::weak_ptr<Listener>> listeners_;
};

} // namespace wavora
