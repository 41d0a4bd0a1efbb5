#pragma once

#include "engine/input.hpp"

namespace wavora {

class Engine;

/// Turns pushes of a stick into presses of the keys "left", "right", "up" and "down", for a screen that
/// only listens to keys. The stick has to come to rest before each push, the first one included.
class StickToKeys {
public:
    explicit StickToKeys(Engine& engine) : engine_(engine) {}

    void onAxisEvent(const AxisEvent& event);

private:
    Engine& engine_;
    bool isWaitingForRest_ = true;
};

} // namespace wavora
