#pragma once

#include <filesystem>
#include <string>

namespace wavora {

/// The tests are built next to the assets.
inline std::string builtAssets() {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename("assets");
}

} // namespace wavora
