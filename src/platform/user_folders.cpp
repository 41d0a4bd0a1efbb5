/*
 * Finds the user's data and state folders. The home is settled first, from HOME or else from the
 * user database; each folder then comes from its own variable, or from a fixed place under that
 * home. Paths from either source pass the same test, which lets only absolute ones through.
 */
#include "platform/user_folders.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace wavora {

namespace {

namespace fs = std::filesystem;

// An empty path fails as well, since its first character is the terminator and not a slash.
std::optional<fs::path> absolute(const char* path) {
    if (path == nullptr || *path != '/') {
        return std::nullopt;
    }
    return fs::path(path);
}

std::optional<std::string> homeInUserDatabase() {
    std::vector<char> buffer(1024);
    passwd entry{};
    passwd* found = nullptr;
    int error = 0;
    // The entry's strings go in the buffer, which grows until they fit.
    while ((error = ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found)) == ERANGE &&
           buffer.size() < (std::size_t{1} << 20)) {
        buffer.resize(buffer.size() * 2);
    }
    // A user without an entry is no error to getpwuid_r: it returns 0 and leaves the result null.
    if (error != 0 || found == nullptr || found->pw_dir == nullptr) {
        return std::nullopt;
    }
    // Copied out, because pw_dir points into the buffer, which is gone after the return.
    return std::string(found->pw_dir);
}

} // namespace

UserSurroundings systemSurroundings() {
    return {.variable = [](const char* name) -> const char* { return std::getenv(name); },
            .accountHome = homeInUserDatabase};
}

UserFolders userFolders(const UserSurroundings& surroundings) {
    std::optional<fs::path> home = absolute(surroundings.variable("HOME"));
    if (!home) {
        const std::optional<std::string> account = surroundings.accountHome();
        home = absolute(account ? account->c_str() : nullptr);
    }
    const auto folder = [&](const char* variable, const char* inHome) -> std::optional<fs::path> {
        if (auto chosen = absolute(surroundings.variable(variable))) {
            return chosen;
        }
        if (home) {
            return *home / inHome;
        }
        return std::nullopt;
    };
    return {.data = folder("XDG_DATA_HOME", ".local/share"), .state = folder("XDG_STATE_HOME", ".local/state")};
}

} // namespace wavora
