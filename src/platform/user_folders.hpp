#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace wavora {

/// What the user's folders are found from: the environment, and the home that the user database gives.
/// `userFolders` reads the system's own; a test passes its own.
struct UserSurroundings {
    std::function<const char*(const char* name)> variable;
    std::function<std::optional<std::string>()> accountHome;
};

/// The system's environment, and its user database for the real user.
UserSurroundings systemSurroundings();

/// Where a user's files of each kind belong, by the XDG base directory rules. Each is absolute, or none at
/// all where there is no home to put it in: never the current folder.
struct UserFolders {
    std::optional<std::filesystem::path> data;  ///< $XDG_DATA_HOME, or ~/.local/share
    std::optional<std::filesystem::path> state; ///< $XDG_STATE_HOME, or ~/.local/state
};

/// A relative XDG variable is ignored, as the rules say, and so is a HOME that is unset, empty or
/// relative: the user database's home stands in for it, as the usual libraries do.
UserFolders userFolders(const UserSurroundings& surroundings = systemSurroundings());

} // namespace wavora
