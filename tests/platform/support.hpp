#pragma once

#include <SDL.h>
#include <filesystem>
#include <string>

namespace wavora {

/// The tests are built next to the assets.
inline std::string builtAssets() {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename("assets");
}

/// A directory that is removed with all it holds.
class Scratch {
public:
    Scratch() : directory_(std::filesystem::temp_directory_path() / "wavora-XXXXXX") {
        mkdtemp(directory_.data());
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch() { std::filesystem::remove_all(directory_); }

    std::string operator/(const std::string& name) const { return directory_ + "/" + name; }

private:
    std::string directory_;
};

} // namespace wavora
