/*
 * Turns the command line into driver options and hands standard input and output to the console.
 * Errors, whether from parsing or from a command, end up in `main`, which prints one line and
 * returns 1.
 */
#include "app/startup.hpp"
#include "drive/console.hpp"
#include "engine/log_line.hpp"

#include <CLI/CLI.hpp>

#include <iostream>
#include <optional>

namespace {

int drive(int argc, char** argv) {
    wavora::DriverOptions options;
    std::pair size{800, 480};
    CLI::App app("Plays the game without a window: commands on standard input, JSON lines on standard output.");
    app.add_option("--platform", options.platformName,
                   "One of " + wavora::listedPlatformNames() + ": \"tvos\" is the TV build")
        ->check(wavora::refusePlatformName);
    app.add_option("--seed", options.seed, "Decides everything that is drawn by chance");
    std::optional<std::string> documents; // Given, if only as "", which is refused.
    app.add_option("--documents", documents, "Where the game keeps its files (default: a temporary directory)");
    app.add_flag("--online", options.isOnline, "The connectivity probe answers true");
    app.add_option("--size", size, "The screen in pixels, WxH")->delimiter('x')->check(CLI::Range(16, 8192));
    try {
        // Requests such as --help arrive as `CLI::Success` and are settled here, while real parse
        // errors pass on to `main`.
        app.parse(argc, argv);
    } catch (const CLI::Success& helpOrVersion) {
        return app.exit(helpOrVersion);
    }
    // Only now, so that an option that only asks, such as --help, makes nothing.
    if (documents) {
        // An empty answer means that the directory is accepted; otherwise it is the reason for
        // refusing.
        if (const std::string refused = wavora::refuseDocuments(*documents); !refused.empty()) {
            throw CLI::ValidationError("--documents", refused);
        }
        options.documentsDirectory = *documents;
    }

    options.screenPixels = {static_cast<double>(size.first), static_cast<double>(size.second)};
    // The log goes to standard error, so that standard output holds nothing but the trace.
    options.onLog = [](std::string_view line) { std::cerr << line << '\n'; };
    wavora::runConsole(std::move(options), std::cin, std::cout);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return drive(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "wavora-drive: " << wavora::loggable(error.what(), wavora::longestRefusal) << '\n';
        return 1;
    }
}
