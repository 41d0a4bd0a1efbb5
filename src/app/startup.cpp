/*
 * Brings a newly built Game to its home scene and holds the texts and checks that the command line
 * needs for it. startUp runs the steps in order: stored settings, system events, the platform's
 * ways, the exit key, and then the scenes. The settings and the platform's choices are written
 * into game.global, where the later steps find them. The remaining functions are called from
 * main.cpp, before the game exists or when a save fails.
 */
#include "app/startup.hpp"

#include "app/scene_list.hpp"
#include "engine/files.hpp"
#include "engine/log_line.hpp"
#include "shell/game.hpp"

#include <algorithm>
#include <array>
#include <fmt/core.h>
#include <fmt/ranges.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <utility>

namespace wavora {

namespace {

// Without a stored object the two switches keep the values they already have. With one, a switch
// is on only if its key holds the boolean true: a missing key, 1 or "true" turns it off.
void readSettings(Game& game) {
    const nlohmann::json settings = game.loadLocalData(settingsFile, longestSettings);
    if (!settings.is_object()) {
        return;
    }
    // The key is looked for first because indexing a constant JSON object by a missing key is
    // undefined.
    const auto isOn = [&settings](const char* key) { return settings.contains(key) && settings[key] == true; };
    game.global._isKidmode = isOn("_isKidmode");
    game.global.music = isOn("_bgMusic");
    game.engine.log(fmt::format("{} {}", game.global._isKidmode, game.global.music));
}

void onSystemEvent(Game& game, SystemEvent event) {
    switch (event) {
    case SystemEvent::applicationStart: game.engine.log("applicationStart, start app"); break;
    case SystemEvent::applicationSuspend: game.engine.log("applicationSuspend, sleep app"); break;
    case SystemEvent::applicationResume:
        game.engine.log("applicationResume, resume app");
        game.engine.devices.system.hideStatusBar();
        game.banner.onResume();
        break;
    case SystemEvent::applicationExit: game.engine.log("applicationExit, exit app"); break;
    }
}

/// The simulator always runs the touch build, whatever platform it imitates.
void adaptToPlatform(Game& game) {
    // Each early return ends the choices: the simulator gets no multitouch, and "ios" gets it but
    // asks for no system bars. Every other name, "linux" included, goes on to the two requests
    // below.
    Global& global = game.global;
    System& system = game.engine.devices.system;
    if (global.environment == "simulator") {
        system.hideStatusBar();
        return;
    }
    game.engine.stage.isMultitouch = true;
    if (global.platformName == "ios") {
        system.hideStatusBar();
        game.engine.log(">>>>>>>>>======    " + global.platformName);
        return;
    }
    system.requestSystemBars(SystemBars::lowProfile);
    system.requestSystemBars(SystemBars::immersiveSticky);
    if (global.platformName == "WinPhone") {
        global.audioFolder = "audio/winphone/";
        global.audioFileType = ".ogg";
    } else if (global.platformName == "tvos") {
        global.ctrlCodeDir = ".tvos.";
        game.presetControls.load();
    }
}

/// A keyboard's Escape does for the back key of the platforms that have one.
bool isExitKey(const Global& global, const std::string& keyName) {
    // "back" counts on "android" on a device, but not on "win32" or in the simulator; "escape"
    // counts everywhere.
    const bool hasBackKey = global.environment != "simulator" && global.platformName != "win32";
    return keyName == "escape" || (keyName == "back" && hasBackKey);
}

void askToExit(Engine& engine) {
    const auto onClose = [&engine](std::optional<std::size_t> button) {
        // The number is the place in `buttons`, so 0 is "Ok" and the two have to change together.
        // An alert closed without a button gives no number, which compares unequal to 0, and the
        // game goes on.
        if (button == 0) {
            engine.devices.system.quit();
        } else {
            engine.log("resume Game");
        }
    };
    engine.alerts.show({.title = "Wavora Brimbly Drovels",
                        .message = "Do you want to exit game ?",
                        .buttons = {"Ok", "Cancel"},
                        .onClose = onClose});
}

} // namespace

// Joins all names but the last with commas and adds the last after "and", which takes a list of at
// least two.
std::string listedPlatformNames() {
    return fmt::format("{} and {}", fmt::join(platformNames.begin(), platformNames.end() - 1, ", "),
                       platformNames.back());
}

std::string refusePlatformName(const std::string& name) {
    if (std::ranges::find(platformNames, name) != platformNames.end()) {
        return "";
    }
    return fmt::format("\"{}\" is no platform that the game knows; the names are {}", shortened(name),
                       listedPlatformNames());
}

// Not a mere question: preparing the folder changes the disk.
std::string refuseDocuments(const std::string& directory) {
    const auto unfit = Folder(directory).prepare();
    return unfit ? unfit->said() : "";
}

std::function<void(const std::string& file, const std::string& reason, bool isInPlace)>
sayingTheFirstFailedSave(std::function<void(const std::string& line)> warn) {
    // Each kind once: a save whose flush alone failed tells nothing of a later one that leaves the old file.
    return [warn = std::move(warn), isSaid = std::make_shared<std::array<bool, 2>>()](
               const std::string& file, const std::string& reason, bool isInPlace) {
        // Sets the flag and tests its old value in one go. Two failures that leave the old file
        // give one line, and a later one with the content in place gives a second and last.
        if (std::exchange((*isSaid)[isInPlace ? 1 : 0], true)) {
            return;
        }
        if (isInPlace) {
            warn(fmt::format("The game has saved {}, but can't make sure that the disk keeps it: {}, so a "
                             "power cut may yet undo that save.",
                             quotedPath(file), reason));
        } else {
            warn(fmt::format("The game can't save {}: {}, so that file stays as it was until a save succeeds.",
                             quotedPath(file), reason));
        }
    };
}

void startUp(Game& game) {
    Engine& engine = game.engine;
    engine.devices.system.mixAudioWithOtherApps();
    readSettings(game);
    game.handlers.push_back(
        engine.systemEvents.listen([&game](SystemEvent event) { onSystemEvent(game, event); }));
    engine.log("logging   ======    " + game.global.platformName);
    adaptToPlatform(game);
    // Only the press counts, or the release of the same key would ask again.
    game.handlers.push_back(engine.keys.listen([&game](const KeyEvent& event) {
        if (event.phase == KeyPhase::down && isExitKey(game.global, event.keyName)) {
            askToExit(game.engine);
        }
    }));
    engine.devices.system.keepScreenAwake();
    addScenes(game);
    // Comes last, as the name has to be registered by addScenes before it can be opened.
    engine.scenes.gotoScene(game.global.scene("home"));
}

} // namespace wavora
