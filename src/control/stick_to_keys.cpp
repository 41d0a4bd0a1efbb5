/*
 * Emits one key press for a push of the stick, then ignores it until an axis reports exactly 0.
 */
#include "control/stick_to_keys.hpp"

#include "engine/engine.hpp"

#include <cmath>

namespace wavora {

namespace {

constexpr double threshold = 0.5;

std::string keyFor(const AxisEvent& event) {
    if (std::abs(event.value) <= threshold) {
        return "";
    }
    if (event.axis == "x") {
        return event.value < 0 ? "left" : "right";
    }
    return event.value < 0 ? "up" : "down";
}

} // namespace

void StickToKeys::onAxisEvent(const AxisEvent& event) {
    engine_.log("onAxisEvent");
    if ((event.axis != "x" && event.axis != "y") || (isWaitingForRest_ && event.value != 0)) {
        return;
    }
    const std::string keyName = keyFor(event);
    // A value of 0.3 gives no key and keeps the stick ready, so a following 0.7 still counts as a
    // push.
    isWaitingForRest_ = !keyName.empty();
    engine_.log("onAxisEvent " + keyName);
    if (!keyName.empty()) {
        engine_.keys.emit(KeyEvent{KeyPhase::down, keyName, event.device});
        engine_.log("DISPATCHED: " + keyName);
    }
}

} // namespace wavora
