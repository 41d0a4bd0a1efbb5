#pragma once

// What the fuzzing targets share. Each target hands its input to one of the game's real readers, and a
// fault is whatever the sanitizers or libFuzzer catch on the way. docs/soak.md tells how to run them.

#include "drive/driver.hpp"

#include <cstdint>

namespace wavora::fuzz {

std::string bytesOf(const std::uint8_t* data, std::size_t size);

/// Writes the file whole, quicker than a save, since nothing depends on its surviving a crash.
void put(const std::string& path, std::string_view content);

/// A directory of the process's own, which lasts as long as it does.
const std::string& scratch();
/// Replaces a file of `scratch()`, and gives its absolute path.
std::string scratchFile(const std::string& name, std::string_view content);

/// A headless game on TV whose services all have an address. It is made once, because making one takes
/// far longer than any reader, and each call empties its documents and forgets its requests, so that no
/// input sees what the one before it left. The documents then hold one real picture, "a.png", under each
/// of the prefixes "moreapps_", "moreapps_ads_" and "ads_".
Driver& freshGame();

/// The packaged picture that the service's pictures are answered with.
const std::string& pictureBytes();

} // namespace wavora::fuzz
