#pragma once

#include "engine/time.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace wavora {

// Decoded sound is always stereo, left and right in turn, at one rate.
inline constexpr int sampleRate = 44100;
inline constexpr int samplesPerFrame = 2;
using Samples = std::vector<std::int16_t>;

/// Read from the file's header. None when it is no sound file.
std::optional<Millis> soundDuration(const std::string& file);
/// Empty when it is no sound file. Any thread may call it.
Samples decodeSound(const std::string& file);
/// Without the near-silence that encoders add at both ends, which would be a gap in a loop.
std::span<const std::int16_t> trimmedForLoop(std::span<const std::int16_t> samples);

} // namespace wavora
