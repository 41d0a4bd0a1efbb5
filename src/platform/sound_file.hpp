#pragma once

#include "engine/devices.hpp"

#include <cstdint>
#include <span>

namespace wavora {

// Decoded sound is always stereo, left and right in turn, at one rate.
inline constexpr int sampleRate = 44100;
inline constexpr int samplesPerFrame = 2;
using Samples = std::vector<std::int16_t>;

/// Reads no more than the file's header. Null when it is no sound file.
std::shared_ptr<const Clip> readClip(const std::string& directory, const std::string& path);
/// Empty when it is no sound file. Any thread may call it.
Samples decodeSound(const std::string& file);
/// Without the near-silence that encoders add at both ends, which would be a gap in a loop.
std::span<std::int16_t> trimmedForLoop(std::span<std::int16_t> samples);

} // namespace wavora
