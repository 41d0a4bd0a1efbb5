#pragma once

#include "engine/geometry.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace wavora {

/// The size in pixels that a PNG or JPEG file claims, found without decoding it. None for anything else.
std::optional<Size> declaredSize(std::string_view file);

/// Why a PNG or JPEG file is not worth decoding, or nothing when its structure is that of an honest
/// picture of at most `longestSide` pixels a side. It reads each byte at most once and decodes
/// nothing, so a file from anyone can be asked before the decoder spends seconds on it.
std::optional<std::string> structureFault(std::string_view file, double longestSide = 2048);

} // namespace wavora
