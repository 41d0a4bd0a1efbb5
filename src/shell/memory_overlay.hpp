#pragma once

#include "engine/display.hpp"

namespace wavora {

class Engine;

/// A developer's aid: three red lines above every scene, with the memory in use, the texture memory
/// and the running time, measured anew on every frame. It shows for as long as it lives, and only
/// with `_DEBUG` set.
class MemoryOverlay {
public:
    explicit MemoryOverlay(Engine& engine, bool _DEBUG = false);
    ~MemoryOverlay() { group_.remove(); }

private:
    void measure() const;

    Engine& engine_;
    Ref<Group> group_;
    std::vector<Ref<Text>> lines_;
    ActionList frames_;
};

} // namespace wavora
