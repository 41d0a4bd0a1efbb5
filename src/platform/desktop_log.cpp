/*
 * Keeps a run's lines in one file up to a limit of bytes, and echoes them to standard error where
 * asked. The descriptor carries the state: while it is -1, lines go to the terminal or nowhere,
 * whether no file was wanted, none could be opened, or it filled up or failed.
 */
#include "platform/desktop_log.hpp"

#include "engine/files.hpp"
#include "engine/log_line.hpp"

#include <cerrno>
#include <fmt/core.h>
#include <iostream>
#include <system_error>
#include <unistd.h>

namespace wavora {

namespace fs = std::filesystem;

namespace {

/// Beyond that many, a game plays on without a log: that many at once is a mistake.
constexpr int mostGamesAtOnce = 9;

} // namespace

DesktopLog::DesktopLog(DesktopLogOptions options) : options_(std::move(options)) {
    if (options_.file.empty()) {
        return;
    }
    if (const std::string unusable = open(); !unusable.empty()) {
        warn("The game can't keep its log in " + unusable + ", so it plays on without one.");
    }
}

DesktopLog::~DesktopLog() {
    close();
}

std::string DesktopLog::open() {
    const fs::path folder = options_.file.parent_path();
    const Folder state(folder);
    if (const auto unfit = options_.isFolderPrepared ? std::nullopt : state.prepare()) {
        return quotedPath(unfit->folder) + ", which " + unfit->cause;
    }
    // A game that starts while another plays leaves that one's log to it, and keeps its own beside it.
    for (int game = 1;; ++game) {
        // Each try starts from the name asked for, so the numbers don't pile up: last-run.log,
        // last-run-2.log, last-run-3.log.
        fs::path file = options_.file;
        if (game > 1) {
            file.replace_filename(
                fmt::format("{}-{}{}", file.stem().string(), game, file.extension().string()));
        }
        const OwnFile own = state.openOwn(file.filename().string());
        if (own.descriptor >= 0) {
            options_.file = file;
            file_ = own.descriptor;
            return "";
        }
        // Only this very wording leads to the next name, so it must match what `openOwn` reports.
        if (own.fault != "is another running game's") {
            return quotedPath(file.string()) + ", which " + own.fault;
        }
        if (game == mostGamesAtOnce) {
            return fmt::format("{}, where {} other running games keep theirs already",
                               quotedPath(folder.string()), mostGamesAtOnce);
        }
    }
}

void DesktopLog::put(std::string_view line, bool isOnTerminal) {
    const std::string written = loggable(line) + '\n';
    if (isOnTerminal) {
        std::cerr << written;
    }
    if (file_ < 0) {
        return;
    }
    // A line that just fills the limit still goes in. With a limit of 100 and 90 kept, one of 11
    // bytes is dropped whole, and so is every later one, however short. The note itself isn't
    // counted.
    if (kept_ + written.size() > options_.longest) {
        (void)append("The rest of this run's log is left out, as the log keeps no more than " +
                     std::to_string(options_.longest) + " bytes.\n");
        close();
    } else if (append(written)) {
        kept_ += written.size();
    } else {
        // Taken before closing, which may overwrite errno.
        const std::string reason = systemReason();
        close();
        // Comes back into `put`, which stops after the terminal because the file is closed by now.
        warn("The game's log in " + quotedPath(options_.file.string()) + " cannot be written: " + reason +
             ", so the rest of it is left out.");
    }
}

bool DesktopLog::append(std::string_view text) const {
    return writeWhole(file_, text);
}

void DesktopLog::close() {
    if (file_ >= 0) {
        ::close(file_);
        file_ = -1;
    }
}

} // namespace wavora
