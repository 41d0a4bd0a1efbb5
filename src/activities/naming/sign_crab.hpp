#pragma once

#include "engine/display.hpp"

namespace wavora {

/// A crab that holds up a blank sign, going through its two poses in the order of `frames` for ever.
inline Ref<Sprite> addSignCrab(Group& parent, std::vector<int> frames, Millis loopTime) {
    auto crab = parent.addSprite("images/vat/cuabang.png", {242, 217},
                                 {{.name = "active", .frames = std::move(frames), .time = loopTime}});
    crab->play();
    return crab;
}

} // namespace wavora
