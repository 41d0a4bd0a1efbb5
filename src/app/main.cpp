/*
 * Turns the command line into a running game. main has CLI11 fill an Options through the bindings
 * that declare sets up, then hands it to play, which settles folders and configuration, opens the
 * Desktop, builds the Game on its devices and runs the loop. A refused option, a missing asset
 * folder and a malformed configuration all travel as exceptions to main, which prints one line and
 * returns a failure code. Folders that can't be used by default are milder: sayUnfit warns of them
 * and the game plays on.
 */
#include "app/startup.hpp"
#include "engine/files.hpp"
#include "engine/log_line.hpp"
#include "platform/desktop.hpp"
#include "platform/user_folders.hpp"
#include "shell/game.hpp"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <ctime>
#include <filesystem>
#include <iostream>

namespace wavora {
namespace {

namespace fs = std::filesystem;

// Names the window and heads the --version text. The exit question in startup.cpp spells the same
// words out by itself, so a new title has to be entered there too.
constexpr const char* title = "Wavora Brimbly Drovels";

// The initial values here are what applies when an option isn't given, and an empty optional tells
// play that the player chose nothing.
struct Options {
    std::string platformName = "linux";
    bool isSimulator = false;
    std::optional<Size> window;
    std::optional<std::string> documentsDirectory; ///< Prepared once the options are read, or refused.
    std::string configFile;
    bool isVerbose = false;
};

// Reads "1280x768" as 1280, the x and 768, and then wants the text to be used up. "1280x768px" is
// refused because the second number stops before the end, and "1280" because no x follows it.
Size parseWindow(const std::string& text) {
    const auto isSensible = [](int pixels) { return 16 <= pixels && pixels <= 16384; };
    std::istringstream stream(text);
    int width = 0;
    int height = 0;
    // The order matters, as each test consumes what the next one reads on from. A number too large
    // for an int fails the extraction, and a negative one fails isSensible.
    if (!(stream >> width) || stream.get() != 'x' || !(stream >> height) || !stream.eof() ||
        !isSensible(width) || !isSensible(height)) {
        throw CLI::ValidationError("--window", "expected a size such as 1280x768, not " + shortened(text));
    }
    return {static_cast<double>(width), static_cast<double>(height)};
}

// Binds the options by reference, so `options` has to outlive the parsing. Nothing is written
// until app.parse runs, and a ValidationError thrown by a callback leaves through that call.
void declare(CLI::App& app, Options& options) {
    app.set_version_flag("--version", std::string(title) + " " WAVORA_VERSION);
    app.add_option("--platform", options.platformName,
                   fmt::format("The platform to behave as: {}. \"tvos\" is the TV build, played with keys or a "
                               "controller, and \"linux\" the default",
                               listedPlatformNames()))
        ->type_name("NAME")
        ->check(refusePlatformName);
    // Ends up as the environment "simulator", for which adaptToPlatform returns before it looks at
    // the platform's name.
    app.add_flag("--simulator", options.isSimulator, "Run as in a device simulator: always the touch build");
    app.add_option_function<std::string>(
           "--window", [&options](const std::string& text) { options.window = parseWindow(text); },
           "Play in a window of this size instead of on the full screen")
        ->type_name("WxH");
    app.add_option_function<std::string>(
           "--documents", [&options](const std::string& directory) { options.documentsDirectory = directory; },
           "Where the game keeps its files (default: ~/.local/share/wavora)")
        ->type_name("DIR");
    app.add_option("--config", options.configFile, "A configuration whose settings replace the packaged ones")
        ->type_name("FILE");
    app.add_flag("--verbose", options.isVerbose,
                 "Show the game's log on the terminal too. The last run's is kept, up to 1 MiB, in "
                 "~/.local/state/wavora/last-run.log");
}

/// Next to the executable in a build tree, and in the data directory beside its own once installed.
fs::path findAssets() {
    // The link leads to the executable itself, so the working directory the game is started from
    // makes no difference.
    const fs::path here = fs::read_symlink("/proc/self/exe").parent_path();
    // The build tree's folder is tried first. A folder counts only if it holds pictures.json, so
    // an unrelated "assets" beside the executable is passed over.
    for (const fs::path& assets : {here / "assets", here / WAVORA_INSTALLED_ASSETS}) {
        if (fs::exists(assets / "pictures.json")) {
            return assets.lexically_normal();
        }
    }
    throw std::runtime_error("the game's assets are missing from " + (here / "assets").string());
}

/// None where the user has no home.
std::optional<fs::path> defaultDocuments() {
    const std::optional<fs::path> data = userFolders().data;
    return data ? std::optional(*data / "wavora") : std::nullopt;
}

/// Folders that can't be used, said in one line for each cause: a home that is a file is one cause.
void sayUnfit(Desktop& desktop, const std::optional<fs::path>& documents,
              const std::optional<FolderFault>& files, const std::optional<fs::path>& state,
              const std::optional<FolderFault>& log) {
    // Continues a sentence that ends in "in", giving the folder and then the cause.
    const auto in = [](const FolderFault& fault) {
        return quotedPath(fault.folder) + ", which " + fault.cause;
    };
    // The cases run from the most shared cause to the least, and the first two return so that one
    // cause isn't told twice. An empty fault means that the folder was prepared or that there was
    // none to prepare, which is why the paths are passed as well.
    if (!state && !documents) {
        desktop.warn("The game finds no home folder to keep its files and its log in, so nothing is kept.");
        return;
    }
    if (files && log && files->cause == log->cause) {
        const std::string where = files->folder == log->folder
                                      ? quotedPath(files->folder)
                                      : quotedPath(files->folder) + " and " + quotedPath(log->folder);
        desktop.warn(
            fmt::format("The game can't keep its files or its log in {}, which {}, so nothing is kept.", where,
                        files->cause));
        return;
    }
    if (!state) {
        desktop.warn("The game finds no home folder to keep its log in, so it plays on without one.");
    } else if (log) {
        desktop.warn(fmt::format("The game can't keep its log in {}, so it plays on without one.", in(*log)));
    }
    if (!documents) {
        desktop.warn("The game finds no home folder to keep its files in, so nothing is kept.");
    } else if (files) {
        desktop.warn(fmt::format("The game can't keep its files in {}, so nothing is kept.", in(*files)));
    }
}

// The order is deliberate: whatever can refuse to start comes before the window opens, and the
// warnings wait for the Desktop that shows them.
void play(const Options& options) {
    const auto& chosen = options.documentsDirectory;
    // Only now, so that an option that only asks, such as --help, makes nothing.
    if (chosen) {
        // This also prepares the chosen folder, so it isn't prepared a second time below.
        if (const std::string refused = refuseDocuments(*chosen); !refused.empty()) {
            throw CLI::ValidationError("--documents", refused);
        }
    }
    const fs::path assets = findAssets();
    Config config = loadConfig(assets / "config.json");
    // The packaged configuration is the starting value for the player's own file, so a setting
    // which that file leaves out keeps its packaged value.
    if (!options.configFile.empty()) {
        config = loadConfig(options.configFile, config);
    }
    const std::optional<fs::path> documents = chosen ? std::optional<fs::path>(*chosen) : defaultDocuments();
    // Empty in three cases: a folder chosen and already accepted, no home at all, or a default
    // folder that is fit for use.
    const auto files = chosen || !documents ? std::nullopt : Folder(*documents).prepare();
    const std::optional<fs::path> state = userFolders().state;
    const auto log = state ? Folder(*state / "wavora").prepare() : std::nullopt;
    Desktop desktop({.title = title,
                     .assetsDirectory = assets,
                     .icon = "images/_Icon.png",
                     .window = options.window,
                     .log = {.file = state && !log ? *state / "wavora/last-run.log" : fs::path(),
                             .isFolderPrepared = true,
                             .isOnTerminal = options.isVerbose}});
    // A child's game still starts: it plays as ever, and the first save that fails says so.
    sayUnfit(desktop, documents, files, state, log);
    FileCalls calls;
    // The callback keeps a reference to `desktop`, which is declared before `game` and so is
    // destroyed after it.
    calls.failed = sayingTheFirstFailedSave([&desktop](const std::string& line) { desktop.warn(line); });

    // A relative folder is made absolute against the present working directory. The seed counts
    // whole seconds, so two runs started within the same second share it.
    Game game(desktop.devices(), {.engine = {.assetsDirectory = assets,
                                             .documentsDirectory = documents ? fs::absolute(*documents) : "",
                                             .seed = static_cast<std::uint64_t>(std::time(nullptr)),
                                             .fileCalls = calls},
                                  .platformName = options.platformName,
                                  .environment = options.isSimulator ? "simulator" : "device",
                                  .config = config});
    // Listening starts before startUp, which opens the home scene, so that first entry is logged
    // too.
    const Subscription logging = game.engine.scenes.entering.listen(
        [&desktop](const std::string& scene) { desktop.log("Entering " + scene); });
    startUp(game);
    desktop.run(game.engine);
}

} // namespace
} // namespace wavora

int main(int argc, char** argv) {
    CLI::App app("An under-the-sea learning game for children of two to five.", "wavora");
    try {
        wavora::Options options;
        wavora::declare(app, options);
        app.parse(argc, argv);
        wavora::play(options);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& helpOrVersion) {
        return app.exit(helpOrVersion);
    } catch (const std::exception& error) {
        // What CLI11 says of a mistyped option repeats it whole.
        std::cerr << "wavora: " << wavora::loggable(error.what(), wavora::longestRefusal) << '\n';
        return EXIT_FAILURE;
    }
}
