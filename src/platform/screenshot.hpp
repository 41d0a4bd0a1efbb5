#pragma once

#include "engine/draw_list.hpp"
#include "platform/pictures.hpp"

namespace wavora {

/// Saves what the window would show as a PNG of `pictures.screenPixels()`. It needs no display.
[[nodiscard]] bool saveScreenshot(Pictures& pictures, const DrawList& list, const std::string& file);

} // namespace wavora
