#include "platform/desktop_launcher.hpp"

#include "engine/address.hpp"
#include "engine/files.hpp"

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

namespace wavora {

namespace {

std::string variable(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : fallback;
}

/// The folder `name` of each directory in a list with colons.
std::vector<Folder> foldersOf(const std::string& list, const std::string& name) {
    std::istringstream directories(list);
    std::vector<Folder> folders;
    for (std::string directory; std::getline(directories, directory, ':');) {
        folders.emplace_back(directory + name);
    }
    return folders;
}

/// Where the desktop keeps its entries.
std::vector<Folder> applicationFolders() {
    return foldersOf(variable("XDG_DATA_HOME", variable("HOME", "") + "/.local/share") + ':' +
                         variable("XDG_DATA_DIRS", "/usr/local/share:/usr/share"),
                     "/applications");
}

/// SDL reports success even when there is no opener to run.
bool hasOpener() {
    return std::ranges::any_of(foldersOf(variable("PATH", "/bin:/usr/bin"), ""), [](const Folder& folder) {
        return folder.contains("xdg-open") && access(folder.path("xdg-open").c_str(), X_OK) == 0;
    });
}

/// The opener runs on by itself and reports nothing, so this is found out beforehand.
bool hasHandler(const std::string& scheme) {
    return std::ranges::any_of(applicationFolders(), [&scheme](const Folder& folder) {
        const std::string handlers = folder.read("mimeinfo.cache").value_or("");
        return handlers.find("\nx-scheme-handler/" + scheme + '=') != std::string::npos;
    });
}

} // namespace

bool DesktopLauncher::openURL(const std::string& url) {
    const std::string scheme = url.substr(0, url.find(':'));
    const bool canOpen = isWebAddress(url) || (scheme != url && isAppScheme(scheme) && hasHandler(scheme));
    return canOpen && hasOpener() && SDL_OpenURL(url.c_str()) == 0;
}

void DesktopLauncher::showStorePopup(const StoreListing& app) {
    if (isWebAddress(app.webPage)) {
        openURL(app.webPage);
    }
}

bool DesktopLauncher::isInstalled(const std::string& packageName) {
    const auto hasEntry = [&](const Folder& folder) { return folder.contains(packageName + ".desktop"); };
    return isPackageName(packageName) && std::ranges::any_of(applicationFolders(), hasEntry);
}

} // namespace wavora
