#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace wavora {

struct DesktopLogOptions {
    /// The log of this run, made afresh with its folder. A game that starts while another still writes it
    /// leaves it to that one and keeps its own beside it, "last-run-2.log" say. Without one, the lines are
    /// kept nowhere.
    std::filesystem::path file;
    /// The file's folder has been prepared already, by a program that says in one line all the folders that
    /// it can't use, and so it is neither made nor probed again.
    bool isFolderPrepared = false;
    /// Every line goes to standard error as well, and not only those for the player.
    bool isOnTerminal = false;
    /// The most that the file takes of the run's lines. One note says that the rest was left out.
    std::size_t longest = 1024 * 1024;
};

/// Where a desktop program's lines go. The game's own log is kept in a file of the last run, out of the
/// player's way, and reaches the terminal only when asked; a line that the player must act on reaches
/// both. A file that can't be kept is said once, in one line, and costs the game nothing more.
class DesktopLog {
public:
    explicit DesktopLog(DesktopLogOptions options = {});
    DesktopLog(const DesktopLog&) = delete;
    DesktopLog& operator=(const DesktopLog&) = delete;
    ~DesktopLog();

    /// A line of the game's log, escaped as `loggable` does.
    void write(std::string_view line) { put(line, options_.isOnTerminal); }
    /// A line for the player: what is wrong and what follows from it.
    void warn(std::string_view line) { put(line, true); }

private:
    void put(std::string_view line, bool isOnTerminal);
    /// Nothing when the file is ready, and otherwise why not, in a few words that follow its name.
    std::string open();
    /// Whether the whole of `text` went into the file.
    bool append(std::string_view text) const;
    void close();

    DesktopLogOptions options_;
    int file_ = -1;
    std::size_t kept_ = 0;
};

} // namespace wavora
