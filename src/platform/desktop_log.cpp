#include "platform/desktop_log.hpp"

#include "engine/files.hpp"
#include "engine/log_line.hpp"

#include <cerrno>
#include <fcntl.h>
#include <iostream>
#include <system_error>
#include <unistd.h>

namespace wavora {

namespace fs = std::filesystem;

namespace {

std::string systemReason() {
    return std::generic_category().message(errno);
}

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
    if (const auto unusable = Folder(folder).prepare()) {
        return '"' + shortened(folder.string()) + "\", which " + *unusable;
    }
    const std::string named = '"' + shortened(options_.file.string()) + "\", which ";
    // The last run's file is removed rather than opened: whatever stands there, a pipe say, can't make
    // the game wait, and a file that another run still writes to is left to it.
    std::error_code error;
    fs::remove(options_.file, error);
    if (error) {
        return named + "cannot be replaced: " + error.message();
    }
    file_ = ::open(options_.file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (file_ < 0) {
        return named + "cannot be written: " + systemReason();
    }
    return {};
}

void DesktopLog::put(std::string_view line, bool isOnTerminal) {
    const std::string written = loggable(line) + '\n';
    if (isOnTerminal) {
        std::cerr << written;
    }
    if (file_ < 0) {
        return;
    }
    if (kept_ + written.size() > options_.longest) {
        (void)append("The rest of this run's log is left out, as the log keeps no more than " +
                     std::to_string(options_.longest) + " bytes.\n");
        close();
    } else if (append(written)) {
        kept_ += written.size();
    } else {
        const std::string reason = systemReason();
        close();
        warn("The game's log in \"" + shortened(options_.file.string()) + "\" cannot be written: " + reason +
             ", so the rest of it is left out.");
    }
}

bool DesktopLog::append(std::string_view text) const {
    while (!text.empty()) {
        const auto written = ::write(file_, text.data(), text.size());
        if (written > 0) {
            text.remove_prefix(static_cast<std::size_t>(written));
        } else if (written == 0 || errno != EINTR) {
            return false;
        }
    }
    return true;
}

void DesktopLog::close() {
    if (file_ >= 0) {
        ::close(file_);
        file_ = -1;
    }
}

} // namespace wavora
