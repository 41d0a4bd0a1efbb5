#pragma once

#include "engine/geometry.hpp"

#include <optional>
#include <string_view>

namespace wavora {

/// The size in pixels that a PNG or JPEG file claims, found without decoding it. None for anything else.
std::optional<Size> declaredSize(std::string_view file);

} // namespace wavora
